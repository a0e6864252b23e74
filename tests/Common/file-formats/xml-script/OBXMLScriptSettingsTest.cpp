// The settings sections of a script document: smart type, macros, continued marks, locked pages, revisions, deleted
// text, scene-number options and tab stops, each read and written on a cursor standing on the root.
#include "tests/Common/OBScriptFixture.h"
#include "tests/Common/ScriptParagraphsFixture.h"

#include "Common/file-formats/xml-script/OBXMLDeletedTextNode.h"
#include "Common/file-formats/xml-script/OBXMLLockedPagesNode.h"
#include "Common/file-formats/xml-script/OBXMLMacrosNode.h"
#include "Common/file-formats/xml-script/OBXMLMoresAndContinueds.h"
#include "Common/file-formats/xml-script/OBXMLRevisionsNode.h"
#include "Common/file-formats/xml-script/OBXMLSceneNumberOptions.h"
#include "Common/file-formats/xml-script/OBXMLSmartTypeNode.h"
#include "Common/file-formats/xml-text/OBXMLTabStopsNode.h"
#include "Common/script-text/characters/OBCharacter.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Common/script-text/revisions/OBRevisionObject.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/xml/OBXMLFactory.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks how a script's settings are turned into XML and back, one section at a time and then
// together. Written makes a document with a bare root, runs the writers and returns the text; Read
// and ReadBack parse text and run a reader, after which the test inspects the script. Both paths
// share one XML object, whose cursor has to be on the root again when they finish. The derived
// fixtures wrap this for macros, locked pages and revisions, and the last one chains the sections
// to compare whole documents.
class OBXMLScriptSettingsTest : public OBScriptFixture {
protected:
    OBSPText& Text() { return *mScript->GetText(); }
    // A reference into the script's own storage: what a test assigns here is what the writers see,
    // and what the readers fill can be checked without another fetch.
    OBSPTextData::Stored& Data() { return Text().Data().Data(); }

    // The document that writing one or more sections under a new root gives; the cursor must end on the root.
    std::string Written(const std::function<void()>& write)
    {
        mXML->NewDocument("Ombrel");
        write();
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void and
        // this one returns the text.
        EXPECT_EQ(mXML->GetNodeName(), "Ombrel");
        return mXML->Serialise();
    }
    // Parses a root holding the sections, reads them, and checks that the cursor is back on the root.
    void Read(const std::string& sections, const std::function<void()>& read)
    {
        ReadBack("<Ombrel>" + sections + "</Ombrel>", read);
    }
    // The same with a whole document, as writing gave it.
    void ReadBack(const std::string& document, const std::function<void()>& read)
    {
        // A failed parse leaves this helper before the reader runs, but the calling test goes on
        // and checks whatever the script held before.
        ASSERT_TRUE(mXML->Parse(document)) << document;
        read();
        EXPECT_EQ(mXML->GetNodeName(), "Ombrel");
    }

    // One object serves all the documents of a test: each NewDocument or Parse starts over on it.
    // The googletest framework builds a new fixture for each test, so nothing carries over between
    // tests.
    std::unique_ptr<OBXML> mXML = OBXMLFactory::Instance()->Create();
};

// --- SmartType

TEST_F(OBXMLScriptSettingsTest, SmartTypeWritesEveryListInOrderAndReadsItBack)
{
    Data().mSmartTypeCharacters = {OBCharacter("JOHN"), OBCharacter("MARY")};
    Data().mSmartTypeExtensions = {OBNameObject("V.O.")};
    // Emptied so that the writer has a list without items, which must still give an element, here
    // <Locations/>.
    Data().mSmartTypeLocations.clear();
    Data().mSmartTypeTimesOfDay = {OBNameObject("DAY")};
    Data().mSmartTypeTransitions = {OBNameObject("CUT TO:")};
    Data().mSceneIntroSeparator = "/";
    const std::string written = Written([&] { WriteSmartType(Text(), *mXML); });
    EXPECT_THAT(written, testing::HasSubstr("<SmartType>\n    <Characters>\n      <Character>JOHN</Character>\n"
                                            "      <Character>MARY</Character>\n    </Characters>\n"
                                            "    <Extensions>\n      <Extension>V.O.</Extension>\n    </Extensions>\n"
                                            "    <SceneIntros Separator=\"/\"/>\n    <Locations/>\n"
                                            "    <TimesOfDay Separator=\" - \">\n      <TimeOfDay>DAY</TimeOfDay>\n"
                                            "    </TimesOfDay>\n    <Transitions>\n"));

    OBScript read;
    // The target starts with a location of its own. The document holds an empty Locations element,
    // so the list being empty afterwards shows that reading replaces the items and does not add to
    // them.
    read.GetText()->Data().Data().mSmartTypeLocations = {OBNameObject("PARK")};
    ReadBack(written, [&] { ReadSmartType(*read.GetText(), *mXML); });
    const auto& data = read.GetText()->Data().Data();
    ASSERT_EQ(data.mSmartTypeCharacters.size(), 2u);
    EXPECT_EQ(data.mSmartTypeCharacters[1].GetName(), "MARY");
    EXPECT_TRUE(data.mSmartTypeLocations.empty());
    EXPECT_EQ(data.mSmartTypeTransitions.at(0).GetName(), "CUT TO:");
    EXPECT_EQ(data.mSceneIntroSeparator, "/");
    // Not set by this test: " - " is the separator a script starts with, and it comes back through
    // the written attribute.
    EXPECT_EQ(data.mTimeOfDaySeparator, " - ");
}

TEST_F(OBXMLScriptSettingsTest, SmartTypeSkipsEmptyItemsKeepsRepeatsAndEmptiesWhatIsMissing)
{
    Data().mSmartTypeLocations = {OBNameObject("PARK")};
    // Three Character elements give two entries: the empty one is skipped and the second JOHN is
    // kept. Locations is missing inside a present SmartType, so the PARK set above has to go.
    Read("<SmartType><Characters><Character>JOHN</Character><Character/><Character>JOHN</Character></Characters>"
         "<SceneIntros><SceneIntro>INT.</SceneIntro></SceneIntros></SmartType>",
         [&] { ReadSmartType(Text(), *mXML); });
    ASSERT_EQ(Data().mSmartTypeCharacters.size(), 2u);
    EXPECT_EQ(Data().mSmartTypeCharacters[1].GetName(), "JOHN");
    EXPECT_TRUE(Data().mSmartTypeLocations.empty());
    EXPECT_EQ(Data().mSmartTypeSceneIntros.size(), 1u);
    // Once SmartType is present, a missing separator reads as an empty string and not as the
    // starting value. SceneIntros is here without the attribute, while TimesOfDay is missing
    // altogether, and both give the same result.
    EXPECT_EQ(Data().mSceneIntroSeparator, "");
    EXPECT_EQ(Data().mTimeOfDaySeparator, "");
}

TEST_F(OBXMLScriptSettingsTest, WithoutSmartTypeEveryListStays)
{
    Data().mSmartTypeLocations = {OBNameObject("PARK")};
    // Absence of the whole section is a different case from absence of a list within it: nothing
    // is touched, so the location stays and the separator keeps its starting ". ".
    Read("<Other/>", [&] { ReadSmartType(Text(), *mXML); });
    EXPECT_EQ(Data().mSmartTypeLocations.size(), 1u);
    EXPECT_EQ(Data().mSceneIntroSeparator, ". ");
}

// --- Macros

OBMacroObject Macro(const std::string& name, const std::string& key, const std::string& element)
{
    // The arguments are name, text, element, transition and key. The text is derived from the
    // name, so "One" gets "One text", and the transition is left empty for the tests to set.
    return OBMacroObject(name, name + " text", element, "", key);
}

class OBXMLMacrosTest : public OBXMLScriptSettingsTest {
protected:
    void SetUp() override
    {
        // The base has to be set up before mScript is used below.
        OBXMLScriptSettingsTest::SetUp();
        std::vector<OBElement> elements(2);
        elements[0].SetName("Scene Heading");
        elements[1].SetName("Action");
        // The two names matter to the expected text: a macro that names no element is written with
        // one ActivateIn for each of these, in this order.
        mScript->SetElements(std::move(elements));
    }
    std::string WrittenMacros()
    {
        return Written([&] { OBXMLMacrosNode(*mXML, Data().mMacros, Text().Elements()).WriteMacros(); });
    }
    void ReadMacros(const std::string& sections)
    {
        // The node works on the stored macro list by reference, so the result is read from
        // Data().mMacros afterwards.
        Read(sections, [&] { OBXMLMacrosNode(*mXML, Data().mMacros, Text().Elements()).ReadMacros(); });
    }
};

TEST_F(OBXMLMacrosTest, AMacroIsWrittenWithItsKeyAsTextAndAnAliasForEveryElementWhenItNamesNone)
{
    OBMacroObject aliased = Macro("Two", "1111", "Action");
    aliased.SetTransition("Scene Heading");
    aliased.SetAliasText("tw");
    // Element names in this string each end with the byte 0xFF, the last one included.
    aliased.SetActivateIn("Action\xFF");
    // Replaces the flags as a whole. Smart replace, which macro One has without being told, is
    // therefore off here and written as "No".
    aliased.SetAliasFlags(OBMacroObject::kConfirm | OBMacroObject::kMatchCase);
    // Three cases: One has a key but no element, Two has everything set, and Three has no key,
    // which is written as Shortcut "None".
    Data().mMacros = {Macro("One", "0111", ""), aliased, Macro("Three", "", "")};

    const std::string written = WrittenMacros();
    // The key "0111" is three switches for Shift, Ctrl and Alt followed by the key itself, so it
    // becomes Ctrl+Alt+1. The empty element and transition are both written as "None".
    EXPECT_THAT(written, testing::HasSubstr(
                             "<Macro Name=\"One\" Shortcut=\"Ctrl+Alt+1\" Element=\"None\" Text=\"One text\" "
                             "Transition=\"None\">\n"
                             "      <Alias Text=\"\" SmartReplace=\"Yes\" Confirm=\"No\" WordOnly=\"No\" "
                             "MatchCase=\"No\">\n"
                             "        <ActivateIn Element=\"Scene Heading\"/>\n"
                             "        <ActivateIn Element=\"Action\"/>\n"));
    // With "1111" the first switch is on too, which adds Shift: Ctrl+Shift+Alt+1. Only the element
    // listed in the macro gets an ActivateIn.
    EXPECT_THAT(written, testing::HasSubstr(
                             "<Macro Name=\"Two\" Shortcut=\"Ctrl+Shift+Alt+1\" Element=\"Action\" Text=\"Two text\" "
                             "Transition=\"Scene Heading\">\n"
                             "      <Alias Text=\"tw\" SmartReplace=\"No\" Confirm=\"Yes\" WordOnly=\"No\" "
                             "MatchCase=\"Yes\">\n"
                             "        <ActivateIn Element=\"Action\"/>\n      </Alias>"));
    EXPECT_THAT(written, testing::HasSubstr("<Macro Name=\"Three\" Shortcut=\"None\""));

    // Emptied first, so that the three macros checked below can only come from the document.
    Data().mMacros.clear();
    ReadBack(written, [&] { OBXMLMacrosNode(*mXML, Data().mMacros, Text().Elements()).ReadMacros(); });
    const auto& macros = Data().mMacros;
    ASSERT_EQ(macros.size(), 3u);
    EXPECT_EQ(macros[0].GetKey(), "0111");
    // "None" in the file turns back into an empty string, for the element here and for the
    // transition in the next check.
    EXPECT_EQ(macros[0].GetThirdString(), "");
    EXPECT_EQ(macros[0].GetFourthString(), "");
    // Macro One began with an empty list but now holds both names, since the file spells them out.
    // The literal is split because a hex escape takes in all hex digits that follow, and the A of
    // Action would be one.
    EXPECT_EQ(macros[0].GetActivateIn(), "Scene Heading\xFF" "Action\xFF");
    EXPECT_EQ(macros[1].GetKey(), "1111");
    EXPECT_EQ(macros[1].GetFourthString(), "Scene Heading");
    EXPECT_EQ(macros[1].GetAliasText(), "tw");
    EXPECT_EQ(macros[1].GetAliasFlags(), OBMacroObject::kConfirm | OBMacroObject::kMatchCase);
    EXPECT_EQ(macros[2].GetKey(), "");
    EXPECT_EQ(macros[2].GetSecondString(), "Three text");
}

TEST_F(OBXMLMacrosTest, AMacroWithoutAliasReplacesSmartlyAndMacrosWithoutMacroLeavesNone)
{
    ReadMacros("<Macros><Macro Name=\"M\" Shortcut=\"Alt+x\"/></Macros>");
    ASSERT_EQ(Data().mMacros.size(), 1u);
    // Without an Alias element the flags are smart replace alone, and the list of elements stays
    // empty instead of being filled with all names.
    EXPECT_EQ(Data().mMacros[0].GetAliasFlags(), OBMacroObject::kSmartReplace);
    // Shift and Ctrl are off and Alt is on, giving "001" before the key x.
    EXPECT_EQ(Data().mMacros[0].GetKey(), "001x");
    EXPECT_EQ(Data().mMacros[0].GetActivateIn(), "");

    // The order of the three reads matters: the macro from the first has to survive a document
    // without the section, and is then cleared by an empty Macros element.
    ReadMacros("<Other/>");
    EXPECT_EQ(Data().mMacros.size(), 1u);
    ReadMacros("<Macros/>");
    EXPECT_TRUE(Data().mMacros.empty());
}

// --- MoresAndContinueds

TEST_F(OBXMLScriptSettingsTest, WithoutMoresAndContinuedsTheSectionsDefaultsAreInstalled)
{
    // A mark that differs from the default is installed first, so the check for "(MORE)" shows
    // that a missing section overwrites the settings. Smart type, macros, locked pages and deleted
    // text keep theirs in that case.
    OBMoreContinued changed;
    changed.SetDialogueBottom("more");
    mScript->SetMoreContinued(changed);
    Read("", [&] { ReadMoresAndContinueds(*mXML, Text()); });

    const OBMoreContinued& read = Text().MoreContinued();
    EXPECT_EQ(read.DialogueBottom(), "(MORE)");
    EXPECT_EQ(read.ContinuedMarkText(), "(CONT'D)");
    EXPECT_EQ(read.SceneBottom(), "(CONTINUED)");
    EXPECT_EQ(read.SceneTop(), "CONTINUED:");
    EXPECT_EQ(read.GetFont().GetName(), "Courier Ombrel");
    EXPECT_EQ(read.GetFont().GetSize(), 12);
    EXPECT_EQ(read.GetBottomOfPage(), 1);
    EXPECT_EQ(read.GetTopOfNext(), 1);
    EXPECT_EQ(read.GetAutomaticCharacterContinueds(), 1);
    EXPECT_EQ(read.GetSceneBottomOfPage(), 0);
    EXPECT_EQ(read.GetSceneTopOfNext(), 0);
    EXPECT_EQ(read.GetNumberSceneContinueds(), 0);
}

class OBXMLMoresAndContinuedsReadTest : public ScriptParagraphsFixture {};

// A new script's continueds are automatic; a file that has them off keeps the cues it holds.
TEST_F(OBXMLMoresAndContinuedsReadTest, ReadingTheSectionLeavesTheCuesAsTheFileHoldsThem)
{
    OBMoreContinued automatic;
    automatic.SetContinuedMarkText("(CONT'D)");
    mScript->SetMoreContinued(automatic);
    // BOB speaks again after an action, and his second cue already carries the mark. This is the
    // text that changing the automatic setting could alter.
    Fill({{OBElement::kCharacter, "BOB"}, {OBElement::kAction, "Waits."}, {OBElement::kCharacter, "BOB (CONT'D)"}});
    const std::unique_ptr<OBXML> xml = OBXMLFactory::Instance()->Create();
    ASSERT_TRUE(xml->Parse(
        "<Ombrel><MoresAndContinueds><DialogueBreaks AutomaticCharacterContinueds=\"No\"/></MoresAndContinueds></Ombrel>"));
    // Read after the paragraphs are in place, so switching the setting off happens on a script
    // that has cues to lose.
    ReadMoresAndContinueds(*xml, Text());

    EXPECT_EQ(Text().MoreContinued().GetAutomaticCharacterContinueds(), 0);
    EXPECT_EQ(All(), "BOB\rWaits.\rBOB (CONT'D)");
}

TEST_F(OBXMLScriptSettingsTest, ContinuedSwitchesReadYesAndNoInAnyCaseAndKeepTheDefaultOtherwise)
{
    struct Case {
        const char* text;
        std::int32_t bottomOfPage; // default on
        std::int32_t sceneBottomOfPage; // default off
    };
    // The two switches have opposite defaults, which tells a kept default from a value read as yes
    // or no: "true" gives 1 and 0. It follows a "no" that set both to 0, so each read starts from
    // the defaults and not from the previous settings.
    for (const Case& test : {Case{"Yes", 1, 1}, Case{"No", 0, 0}, Case{"YES", 1, 1}, Case{"no", 0, 0},
                             Case{"true", 1, 0}, Case{"", 1, 0}}) {
        const std::string value = test.text;
        Read("<MoresAndContinueds><DialogueBreaks BottomOfPage=\"" + value + "\" DialogueTop=\"\"/>"
             "<SceneBreaks SceneBottomOfPage=\"" + value + "\" SceneTop=\" CONT \"/></MoresAndContinueds>",
             [&] { ReadMoresAndContinueds(*mXML, Text()); });
        EXPECT_EQ(Text().MoreContinued().GetBottomOfPage(), test.bottomOfPage) << value;
        EXPECT_EQ(Text().MoreContinued().GetSceneBottomOfPage(), test.sceneBottomOfPage) << value;
        // An empty DialogueTop counts as not given and leaves the default mark.
        EXPECT_EQ(Text().MoreContinued().ContinuedMarkText(), "(CONT'D)");
        // The surrounding spaces belong to the text and are not trimmed.
        EXPECT_EQ(Text().MoreContinued().SceneTop(), " CONT ");
    }
}

TEST_F(OBXMLScriptSettingsTest, MoresAndContinuedsIsAlwaysWrittenAndReadsBackItsMarksAndFont)
{
    // A script nobody has changed holds empty marks and has the scene switches on. That differs
    // from the defaults used in reading, where the marks have text and the scene switches are off.
    const std::string fresh = Written([&] { WriteMoresAndContinueds(*mXML, Text()); });
    EXPECT_THAT(fresh, testing::HasSubstr(
                              "<DialogueBreaks DialogueBottom=\"\" DialogueTop=\"\" BottomOfPage=\"Yes\" "
                              "TopOfNext=\"Yes\" AutomaticCharacterContinueds=\"Yes\"/>\n"
                              "    <SceneBreaks SceneBottomOfPage=\"Yes\" SceneTopOfNext=\"Yes\" "
                              "ContinuedNumber=\"Yes\" "
                              "SceneBottom=\"\" SceneTop=\"\"/>\n  </MoresAndContinueds>"));
    EXPECT_THAT(fresh, testing::HasSubstr("<MoresAndContinueds>\n    <FontSpec Font="));

    OBMoreContinued settings;
    // Starts from the reading defaults, so that the values changed below are the only ones that
    // differ from what a missing section would give.
    MakeXMLMoreContinuedDefaults(settings);

    settings.SetContinuedMarkText("(cont)");
    settings.SetSceneTopOfNext(1);
    settings.GetFont().SetSize(10);
    mScript->SetMoreContinued(settings);
    const std::string written = Written([&] { WriteMoresAndContinueds(*mXML, Text()); });
    // Puts plain settings back, so that the values checked next have to come from the document.
    mScript->SetMoreContinued(OBMoreContinued());
    ReadBack(written, [&] { ReadMoresAndContinueds(*mXML, Text()); });
    EXPECT_EQ(Text().MoreContinued().ContinuedMarkText(), "(cont)");
    EXPECT_EQ(Text().MoreContinued().GetSceneTopOfNext(), 1);
    EXPECT_EQ(Text().MoreContinued().GetSceneBottomOfPage(), 0);
    EXPECT_EQ(Text().MoreContinued().GetFont().GetSize(), 10);
}

// --- LockedPages

class OBXMLLockedPagesTest : public OBXMLScriptSettingsTest {
protected:
    // The text length is only a limit handed to the reader; the script itself needs no text of
    // that length. The runs are returned as a copy, which a later read does not change.
    std::vector<OBPageRun> ReadPages(const std::string& sections, std::int32_t textLength = 100)
    {
        Read(sections, [&] { ReadLockedPages(*mXML, Text(), textLength); });
        return Data().mLockedPageMgr.GetRuns();
    }
};

TEST_F(OBXMLLockedPagesTest, PagesAreWrittenInOrderWithTheirRevisionOnlyWhenThereIsOne)
{
    // The level index comes before the lock level here, while the file has them the other way
    // round: 1, 0 is written as LockLevel 0 and LevelIndex 1.
    OBPageRun second(40, 1, 0, "2");
    second.SetRevisionIDAtPageCreation(3);
    Data().mLockedPageMgr.SetRuns({OBPageRun(0, 0, 0, "1"), second});
    EXPECT_THAT(Written([&] { WriteLockedPages(*mXML, Text()); }),
                testing::HasSubstr("<LockedPages>\n"
                                   "    <LockedPage Position=\"0\" LockLevel=\"0\" LevelIndex=\"0\" "
                                   "PageNumber=\"1\"/>\n"
                                   "    <LockedPage Position=\"40\" LockLevel=\"0\" LevelIndex=\"1\" PageNumber=\"2\" "
                                   "RevisionIDAtPageCreation=\"3\"/>\n  </LockedPages>"));
    Data().mLockedPageMgr.SetRuns({});
    // Without pages the element is still written, and reading it clears the list. Leaving it out
    // would make a reader keep the pages it already had.
    EXPECT_THAT(Written([&] { WriteLockedPages(*mXML, Text()); }), testing::HasSubstr("<LockedPages/>"));
}

TEST_F(OBXMLLockedPagesTest, APagePastTheTextsEndIsDroppedAndOneAtItsEndKept)
{
    // With a length of 100, positions 0 and 100 are kept and 101 is dropped. A negative, missing
    // or unreadable position drops the page too, but a missing page number does not.
    const auto pages = ReadPages("<LockedPages><LockedPage Position=\"0\"/><LockedPage Position=\"100\"/>"
                                 "<LockedPage Position=\"101\"/><LockedPage Position=\"-1\"/><LockedPage/>"
                                 "<LockedPage Position=\"x\"/></LockedPages>");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].GetPosition(), 100);
    // -1 stands for no revision, which is what a page without the attribute gets.
    EXPECT_EQ(pages[1].GetRevisionIDAtPageCreation(), -1);
}

TEST_F(OBXMLLockedPagesTest, BadLevelsBecomeZeroOrMinusOne)
{
    // Each text goes into both attributes. Below -1 becomes 0, as with -5, and text that is no
    // number becomes -1, while -1 itself is accepted.
    const std::vector<std::pair<std::string, std::int32_t>> cases{{"-1", -1}, {"-5", 0}, {"", 0}, {"x", -1}, {"3", 3}};
    for (const auto& [text, level] : cases) {
        const auto pages = ReadPages("<LockedPages><LockedPage Position=\"0\" LevelIndex=\"" + text +
                                     "\" RevisionIDAtPageCreation=\"" + text + "\"/></LockedPages>");
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].GetLevelIndex(), level) << text;
        // The two attributes part only on empty text: the level index becomes 0, but the revision
        // becomes -1, meaning none.
        EXPECT_EQ(pages[0].GetRevisionIDAtPageCreation(), text.empty() ? -1 : level) << text;
    }
}

TEST_F(OBXMLLockedPagesTest, AnEmptySectionClearsThePagesAndAMissingOneKeepsThem)
{
    // Fills the list that the next two reads share. It must survive the document without the
    // section before the empty section clears it.
    ReadPages("<LockedPages><LockedPage Position=\"0\" PageNumber=\"1\"/></LockedPages>");
    EXPECT_EQ(ReadPages("<Other/>").size(), 1u);
    EXPECT_TRUE(ReadPages("<LockedPages/>").empty());
}

// --- Revisions and DeletedText

class OBXMLRevisionsTest : public OBXMLScriptSettingsTest {
protected:
    OBRevisionMgr& Revisions() { return Data().mRevisionMgr; }
    void ReadSection(const std::string& sections)
    {
        Read(sections, [&] { ReadRevisions(*mXML, Revisions()); });
    }
    std::string WrittenRevisions()
    {
        return Written([&] { WriteRevisions(*mXML, Revisions()); });
    }
};

TEST_F(OBXMLRevisionsTest, SetsWithoutAUsableIDAreDroppedAndMissingValuesDefaulted)
{
    // Of five sets two remain. The second with ID 3 loses to the first, and an ID of 0 or none at
    // all is dropped. The last has nothing but its ID and so shows the defaults.
    ReadSection("<Revisions ActiveSet=\"5\"><Revision ID=\"3\" Name=\"Blue\" Color=\"#00000000FFFF\" Style=\"Bold\" "
                "Mark=\"+\" FullRevision=\"Yes\"/><Revision ID=\"3\" Name=\"Again\"/><Revision ID=\"0\"/>"
                "<Revision/><Revision ID=\"5\"/></Revisions>");
    const auto& sets = Revisions().GetRevisions();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].GetName(), "Blue");
    EXPECT_EQ(sets[0].GetMark(), "+");
    EXPECT_TRUE(sets[0].IsFullRevision());
    EXPECT_NE(sets[0].GetStyle(), 0u);
    EXPECT_EQ(sets[1].GetName(), "Revision");
    EXPECT_EQ(sets[1].GetMark(), "*");
    EXPECT_EQ(sets[1].GetColor(), OBRevisionObject::FirstSetColor());
    // ActiveSet holds an ID, while the manager keeps an index into the sets that were kept: ID 5
    // is the second of them, hence 1.
    EXPECT_EQ(Revisions().GetCurrentRevisionIndex(), 1);
}

TEST_F(OBXMLRevisionsTest, AnEmptyNameReadsAndWritesBackEmpty)
{
    // An empty name is a value and stays empty; only a missing Name attribute gives "Revision".
    ReadSection(R"(<Revisions><Revision ID="1" Name=""/></Revisions>)");
    ASSERT_EQ(Revisions().GetRevisions().size(), 1u);
    EXPECT_EQ(Revisions().GetRevisions()[0].GetName(), "");
    EXPECT_NE(WrittenRevisions().find(R"(<Revision ID="1" Name="" )"), std::string::npos) << WrittenRevisions();
}

TEST_F(OBXMLRevisionsTest, TheMarksLocationReadsInInchesAndFallsBackTo558Points)
{
    // Inches times 72 give points, so 7.75 is 558, the same as the fallback. The case of 1 inch,
    // giving 72, is the one that shows the conversion at work.
    const std::vector<std::pair<std::string, std::int32_t>> cases{
        {" Location=\"7.75\"", 558}, {" Location=\"1\"", 72}, {"", 558}, {" Location=\"x\"", 558},
        {" Location=\"-1\"", 558}};
    for (const auto& [attribute, points] : cases) {
        // Reset to a value no case expects, so a fallback must be set by the reader and cannot be
        // left over from the round before.
        Revisions().SetLocation(0);
        ReadSection("<Revisions" + attribute + "/>");
        EXPECT_EQ(Revisions().GetLocation(), points) << attribute;
    }
}

TEST_F(OBXMLRevisionsTest, WhichRevisionsAreShownIsReadExactlyOrDerivedFromTheShowAllSwitches)
{
    // The name has to match exactly: "all" in lower case is ignored and the two switches decide,
    // here for Active. One switch set to Yes is enough for All.
    const std::vector<std::pair<std::string, OBRevisionMgr::Shown>> cases{
        {"RevisionsShown=\"Last\"", OBRevisionMgr::Shown::Last},
        {"RevisionsShown=\"all\" ShowAllSets=\"No\" ShowAllMarks=\"No\"", OBRevisionMgr::Shown::Active},
        {"ShowAllMarks=\"Yes\"", OBRevisionMgr::Shown::All}};
    for (const auto& [attributes, shown] : cases) {
        ReadSection("<Revisions " + attributes + "/>");
        EXPECT_EQ(Revisions().GetRevisionsShown(), shown) << attributes;
    }
}

TEST_F(OBXMLRevisionsTest, RevisionsWithoutSetsAreSavedWithTheDefaultSet)
{
    Revisions().AddDefaultRevision();
    // An ID unlike that of the default set, so that a leftover would show in the written text as 7
    // where 1 is expected.
    Revisions().GetRevisions()[0].SetID(7);
    ReadSection("<Revisions RevisionMode=\"Yes\"/>");
    // Reading leaves the list empty; the set named Red below appears when the section is written.
    // ActiveSet then names its ID 1.
    EXPECT_TRUE(Revisions().GetRevisions().empty());
    EXPECT_TRUE(Revisions().GetRevisionMode());
    EXPECT_THAT(WrittenRevisions(),
                testing::HasSubstr("<Revisions RevisionMode=\"Yes\" ActiveSet=\"1\" Location=\"7.75\" "
                                   "ShowAllSets=\"No\" ShowAllMarks=\"No\" RevisionsShown=\"Active\">\n"
                                   "    <Revision ID=\"1\" Name=\"Red\" Color=\"#DD6B08C206A2\" Style=\"\" Mark=\"*\" "
                                   "FullRevision=\"No\"/>\n  </Revisions>"));
}

TEST_F(OBXMLScriptSettingsTest, DeletedTextIsWrittenOnlyWithPointsAndPointsOutsideTheTextAreDropped)
{
    OBDeletionMgr& deletions = Text().DeletionMgr();
    EXPECT_THAT(Written([&] { WriteDeletedText(*mXML, deletions); }), testing::Not(testing::HasSubstr("DeletedText")));

    // A run takes its offset first and its revision second. Two revisions may have a point at the
    // same offset, and they are written in the order given.
    deletions.AssignRuns({OBDeletionRun(4, 2), OBDeletionRun(4, 1)});
    const std::string written = Written([&] { WriteDeletedText(*mXML, deletions); });
    EXPECT_THAT(written, testing::HasSubstr("<DeletedText>\n    <DeletedTextLocation RevisionID=\"2\" Offset=\"4\"/>\n"
                                            "    <DeletedTextLocation RevisionID=\"1\" Offset=\"4\"/>\n"));

    Read("<Other/>", [&] { ReadDeletedText(*mXML, deletions, 10); });
    EXPECT_EQ(deletions.GetRuns().size(), 2u);
    // With a length of 10, offset 10 is kept and 11 is dropped, as are the point without an offset
    // and the one with revision -2. Revision 0 is accepted here, unlike the ID 0 of a revision
    // set.
    Read("<DeletedText><DeletedTextLocation RevisionID=\"1\" Offset=\"10\"/>"
         "<DeletedTextLocation RevisionID=\"1\" Offset=\"11\"/><DeletedTextLocation RevisionID=\"1\"/>"
         "<DeletedTextLocation RevisionID=\"-2\" Offset=\"3\"/><DeletedTextLocation RevisionID=\"0\" Offset=\"2\"/>"
         "</DeletedText>",
         [&] { ReadDeletedText(*mXML, deletions, 10); });
    ASSERT_EQ(deletions.GetRuns().size(), 2u);
    // The points come back by offset, 2 before 10, although the file lists them the other way
    // round. The two earlier ones at offset 4 are gone.
    EXPECT_EQ(deletions.GetRuns()[0].GetOffset(), 2);
    EXPECT_EQ(deletions.GetRuns()[1].GetOffset(), 10);
}

// --- SceneNumberOptions and Tabstops

TEST_F(OBXMLScriptSettingsTest, SceneNumberOptionsAreWrittenInInchesBeforeTheirFont)
{
    // Points are divided by 72 and written with two decimals: the right location of 531 is 7.375
    // inches and becomes 7.38.
    EXPECT_THAT(Written([&] { OBWriteSceneNumberOptions(*mXML, Data().mSceneNumberMgr); }),
                testing::HasSubstr("<SceneNumberOptions ShowNumbersOnLeft=\"Yes\" ShowNumbersOnRight=\"Yes\" "
                                   "LeftLocation=\"0.75\" RightLocation=\"7.38\">\n"
                                   "    <FontSpec Font=\"Courier Ombrel\""));
}

TEST_F(OBXMLScriptSettingsTest, SceneNumberOptionsReadExactSwitchesValidLocationsAndAnInstalledFont)
{
    OBSceneNumberMgr& numbers = Data().mSceneNumberMgr;
    // Switched off so that the "Yes" read next has something to change.
    numbers.SetShowNumbersOnRight(false);
    Read("<SceneNumberOptions ShowNumbersOnLeft=\"no\" ShowNumbersOnRight=\"Yes\" LeftLocation=\"1\" "
         "RightLocation=\"-2\"><FontSpec Font=\"No Such Face\" Size=\"14\"/></SceneNumberOptions>",
         [&] { OBReadSceneNumberOptions(*mXML, numbers); });
    // These switches are matched exactly, so "no" does not switch the left numbers off, whereas
    // the continued switches accept any case.
    EXPECT_TRUE(numbers.GetShowNumbersOnLeft());
    EXPECT_TRUE(numbers.GetShowNumbersOnRight());
    EXPECT_EQ(numbers.GetLeftLocation(), 72);
    // A negative location is not taken, and 531 stays.
    EXPECT_EQ(numbers.GetRightLocation(), 531);
    // The font's name and size are judged apart: the face that is not installed is refused, but
    // its size of 14 is used.
    EXPECT_EQ(numbers.GetFontSpec().GetName(), "Courier Ombrel");
    EXPECT_EQ(numbers.GetFontSpec().GetSize(), 14);
    EXPECT_THAT(Written([&] { OBWriteSceneNumberOptions(*mXML, numbers); }),
                testing::HasSubstr("LeftLocation=\"1.00\""));
}

TEST_F(OBXMLScriptSettingsTest, TabStopsReadTheirPlaceInInchesAndOnlyKnownKinds)
{
    // Only the first two stops are usable: 1 inch gives 72 points and 2.5 give 180. The others
    // fail on a lower-case kind, a negative place and a place that is no number.
    Read("<Tabstops><Tabstop Position=\"1\" Type=\"Left\"/><Tabstop Position=\"2.5\" Type=\"Decimal\"/>"
         "<Tabstop Position=\"1\" Type=\"left\"/><Tabstop Position=\"-1\" Type=\"Right\"/>"
         "<Tabstop Position=\"x\" Type=\"Center\"/></Tabstops>",
         [&] {
             EXPECT_EQ(OBReadTabStops(*mXML), (std::vector<OBTabStop>{{72, OBTabStop::kLeft, 1},
                                                                      {180, OBTabStop::kDecimal, 1}}));
         });
    // A stop without a kind is still written, with an empty Type; 90 points give 1.25 inches.
    const std::vector<OBTabStop> tabStops{{72, OBTabStop::kCenter, 1}, {90, OBTabStop::kNone, 1}};
    EXPECT_THAT(Written([&] { OBXMLTabStopsNodeWriter(*mXML, tabStops).Write(); }),
                testing::HasSubstr("<Tabstops>\n    <Tabstop Position=\"1.00\" Type=\"Center\"/>\n"
                                   "    <Tabstop Position=\"1.25\" Type=\"\"/>\n  </Tabstops>"));
}

// --- All of them

class OBXMLScriptSettingsRoundTripTest : public OBXMLScriptSettingsTest {
protected:
    // Used both as the length of the inserted text and as the limit given to the readers. The two
    // must agree for a page or a point at the very end to be kept.
    static constexpr std::int32_t kTextLength = 120;

    std::unique_ptr<OBScript> NewScript()
    {
        auto script = std::make_unique<OBScript>();
        Insert(script->GetText()->EngineDocument(), std::string(kTextLength, 'x'));
        return script;
    }
    std::string WrittenSections(OBScript& script)
    {
        OBSPText& text = *script.GetText();
        auto& data = text.Data().Data();
        // The cursor is checked once, after all seven sections, so each writer has to return to
        // the root for the next to start there.
        return Written([&] {
            WriteSmartType(text, *mXML);
            WriteMoresAndContinueds(*mXML, text);
            WriteLockedPages(*mXML, text);
            WriteRevisions(*mXML, data.mRevisionMgr);
            WriteDeletedText(*mXML, text.DeletionMgr());
            OBXMLMacrosNode(*mXML, data.mMacros, text.Elements()).WriteMacros();
            OBWriteSceneNumberOptions(*mXML, data.mSceneNumberMgr);
        });
    }
    // Reads the document into a new script and writes that again.
    std::string Rewritten(const std::string& document)
    {
        // A new script for each reading, so a value that the document fails to carry shows up as a
        // difference in the text written next.
        const std::unique_ptr<OBScript> script = NewScript();
        OBSPText& text = *script->GetText();
        auto& data = text.Data().Data();
        ReadBack(document, [&] {
            ReadSmartType(text, *mXML);
            ReadMoresAndContinueds(*mXML, text);
            ReadLockedPages(*mXML, text, kTextLength);
            ReadRevisions(*mXML, data.mRevisionMgr);
            ReadDeletedText(*mXML, text.DeletionMgr(), kTextLength);
            OBXMLMacrosNode(*mXML, data.mMacros, text.Elements()).ReadMacros();
            OBReadSceneNumberOptions(*mXML, data.mSceneNumberMgr);
        });
        return WrittenSections(*script);
    }
};

TEST_F(OBXMLScriptSettingsRoundTripTest, FilledSectionsReadAndWriteBackByteForByte)
{
    const std::unique_ptr<OBScript> script = NewScript();
    OBSPText& text = *script->GetText();
    auto& data = text.Data().Data();
    data.mSmartTypeCharacters = {OBCharacter("JOHN")};
    // The repeated name is meant: both entries have to survive.
    data.mSmartTypeLocations = {OBNameObject("PARK"), OBNameObject("PARK")};
    data.mTimeOfDaySeparator = "--";
    OBMoreContinued marks;
    MakeXMLMoreContinuedDefaults(marks);
    marks.SetSceneTop("CONT:");
    marks.SetNumberSceneContinueds(1);
    script->SetMoreContinued(marks);
    OBPageRun added(60, 0, 1, "1A");
    added.SetRevisionIDAtPageCreation(2);
    // The last page lies exactly at the text's end and has an empty number, the furthest position
    // that reading accepts.
    data.mLockedPageMgr.SetRuns({OBPageRun(0, 0, 0, "1"), added, OBPageRun(kTextLength, 1, 0, "")});
    OBRevisionObject blue;
    blue.SetID(2);
    blue.SetName("Blue");
    blue.SetStyle(1);
    data.mRevisionMgr.AddDefaultRevision();
    data.mRevisionMgr.GetRevisions().push_back(blue);
    // An index, not an ID: the default set was added first, so 1 selects the blue set, whose ID is
    // 2.
    data.mRevisionMgr.SetCurrentRevisionIndex(1);
    data.mRevisionMgr.SetLocation(540);
    // Given by offset, the order in which reading returns them, so the second text can match the
    // first. The last point is at the end of the text.
    text.DeletionMgr().AssignRuns({OBDeletionRun(5, 2), OBDeletionRun(kTextLength, 1)});
    OBMacroObject macro = Macro("Cut", "0011", "Transition");
    macro.SetAliasText("ct");
    macro.SetActivateIn("Action\xFF");
    // Plain names no elements, so writing takes them from the script. After reading, the macro
    // holds the list itself, and the text must still be the same.
    data.mMacros = {macro, Macro("Plain", "", "")};
    data.mSceneNumberMgr.SetShowNumbersOnLeft(false);
    // 500 points are written as 6.94 inches, which is 499.68 points. Reading has to round this to
    // 500, as 499 would be written as 6.93.
    data.mSceneNumberMgr.SetRightLocation(500);

    const std::string first = WrittenSections(*script);
    const std::string second = Rewritten(first);
    EXPECT_EQ(second, first);
    // Reads and writes once more, to show that a rewritten document no longer changes. This runs
    // even if the comparison above fails.
    EXPECT_EQ(Rewritten(second), second);
}

} // namespace
