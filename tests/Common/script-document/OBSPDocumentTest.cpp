/*
 * Exercises a screenplay document through its public calls and through the stored data behind its
 * text: what a new document starts with, and how locking, output, undo, element lists and hints
 * behave. The tests share a fixture that supplies the document and a fake platform, whose modified
 * flag shows whether something asked to be saved. Tests that type or edit usually run
 * OBTimeHandler::Dispatch before they look at the result, because some effects arrive only when
 * waiting handlers run. Small helpers turn a text into strings, so that a whole state can be
 * compared at once.
 */
#include "Common/rich-text/OBRTText.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "TxeText/Common/embedded/OBEmbeddedRef.h"
#include "tests/Common/RecordingDelegate.h"
#include "tests/Common/SPDocumentFixture.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Paragraphs(OBTxeText& text)
{
    // Starting with one empty string makes an empty text count as one empty paragraph. A return
    // opens the next entry, so "A\r\rB" gives "A", "" and "B", and a final return leaves an empty
    // last entry.
    std::vector<std::string> paragraphs{""};
    for (const char character : text.GetText(OBDocumentRangeSpec(), false, false))
        if (character == '\r')
            paragraphs.emplace_back();
        else
            paragraphs.back() += character;
    return paragraphs;
}

std::string All(OBTxeText& text)
{
    return text.GetText(OBDocumentRangeSpec(), false, false);
}

// Each paragraph's element type and characters, and the columns of the dual dialogue it holds.
std::string Outline(OBSPText& text)
{
    std::string outline;
    // A paragraph's range takes in its return, so its end is the start of the next one. The loop
    // stops at the text's length, so an empty last paragraph gets no line, and an empty text gives
    // an empty outline.
    for (std::int32_t start = 0; start < text.TextLength(); start = text.ParagraphRangeAt(start).mEnd) {
        outline += std::to_string(text.ElementTypeAt(OBRangeSpec(start))) + " " +
                   text.GetText(OBRangeSpec(text.ParagraphWithoutReturn(start)), false, false) + "\n";
        if (text.EmbeddedRefAt(start).Type() == OBEmbeddedDualDialogue::kType) {
            // The item number has meaning only together with the type, hence the check before the
            // reference is opened as a dual dialogue.
            const OBEmbeddedDualDialogue dual(&text, text.EmbeddedRefAt(start).Item());
            outline += "  " + All(dual.GetLeftText()) + " | " + All(dual.GetRightText()) + "\n";
        }
    }
    return outline;
}

class OBSPDocumentTest : public SPDocumentFixture {
protected:
    OBSPText& Text() { return *mDocument->GetSPText(); }
    // This is a reference to the live data, so a test that changes it changes the document itself,
    // without passing through the undoable commands.
    OBSPTextData::Stored& Stored() { return Text().Data().Data(); }
    OBScriptNoteMgr& Notes() { return Stored().mScriptNoteMgr; }
};

TEST_F(OBSPDocumentTest, ANewScriptIsOneEmptySceneHeadingWithTheDefaultElements)
{
    EXPECT_EQ(Text().TextLength(), 0);
    // Position 0 is asked for although the text has no characters: an empty text still has one
    // paragraph, and that paragraph has an element.
    EXPECT_EQ(mDocument->GetScript().GetElementTypeOfParagraph(OBTextPosition(0)), OBElement::kSceneHeading);
    EXPECT_EQ(mDocument->GetScript().GetElements().GetElements().size(), 9u);
    const auto& listed = OBDocument::GetDocumentList();
    // The search compares addresses, so it shows that this very document is listed, not merely
    // some document.
    EXPECT_NE(std::find(listed.begin(), listed.end(), mDocument.get()), listed.end());
    EXPECT_FALSE(mPlatform.IsModified());
    EXPECT_FALSE(mDocument->CanUndo()) << "making the defaults is nothing to undo";
}

TEST_F(OBSPDocumentTest, ANewTitlePageNamesTheProjectOnParagraphFourInTwentyFourPointsCentred)
{
    OBRTText& page = mDocument->GetTitlePage();
    const std::vector<std::string> paragraphs = Paragraphs(page);
    // The count must be fatal: the lines below index up to 32, which would run past the end of a
    // shorter vector.
    ASSERT_EQ(paragraphs.size(), 33u);
    EXPECT_EQ(paragraphs[4], "(Name of Project)");
    EXPECT_EQ(paragraphs[5], "by");
    EXPECT_EQ(paragraphs[6], "(Name of First Writer)");
    EXPECT_EQ(paragraphs[11], "(Based on, If Any)");
    EXPECT_EQ(paragraphs[23], "Current Revisions by");
    EXPECT_EQ(paragraphs[32], "Phone");

    // Four empty paragraphs come first.
    const OBRangeSpec project(4, 4 + 17);
    const OBFontDesc font = page.GetFontDesc(project);
    EXPECT_EQ(font.GetSize(), 24);
    EXPECT_EQ(font.GetName(), "Courier");
    const OBParagraphDesc paragraph = page.GetParagraphDesc(project);
    EXPECT_EQ(paragraph.GetAlignment(), OBAlignment::Center);
    EXPECT_EQ(paragraph.GetLeftIndent(), 72);
    // The last five characters are the word "Phone", the text of paragraph 32, so this checks that
    // the size of 24 does not reach the end of the page.
    EXPECT_EQ(page.GetFontDesc(OBRangeSpec(page.TextLength() - 5, page.TextLength())).GetSize(), 14);
    // Filling in the page must leave the insertion point at its start, not after the last text put
    // in.
    EXPECT_EQ(page.RangeOf(OBSelectionRangeSpec()), (OBGenericRange<int>{0, 0}));
}

TEST_F(OBSPDocumentTest, ANewScriptHasItsNotesRevisionsMacrosMarksAndSmartTypeLists)
{
    // Entries 18 and 19 are read below, so a shorter list has to stop the test here.
    ASSERT_EQ(Stored().mMacros.size(), 20u);
    const OBMacroObject& first = Stored().mMacros.front();
    // Gathering the five strings in a vector makes a failure print them all together, which shows
    // at once if two of them changed places.
    EXPECT_EQ((std::vector<std::string>{first.GetName(), first.GetSecondString(), first.GetThirdString(),
                                        first.GetFourthString(), first.GetKey()}),
              (std::vector<std::string>{"INT", "INT. ", "Scene Heading", "", "0111"}));
    EXPECT_EQ(Stored().mMacros[18].GetName(), "FBLACK");
    EXPECT_EQ(Stored().mMacros[19].GetKey(), "1110");

    const auto& sets = Stored().mRevisionMgr.GetRevisions();
    ASSERT_EQ(sets.size(), 4u);
    // Each component runs to 65535, so the four sets are red, blue, green and yellow, in this
    // order.
    const std::vector<OBColor> colors{{65535, 0, 0}, {0, 0, 65535}, {0, 65535, 0}, {65535, 65535, 0}};
    for (std::size_t index = 0; index < sets.size(); ++index) {
        // IDs count from 1 and positions from 0: the set at index 0 has ID 1, and the one at index
        // 3 has ID 4. The current revision below is given as a position, not as an ID.
        EXPECT_EQ(sets[index].GetID(), static_cast<std::int32_t>(index + 1));
        EXPECT_EQ(sets[index].GetColor(), colors[index]) << index;
        EXPECT_EQ(sets[index].GetMark(), "*");
    }
    EXPECT_EQ(sets[0].GetName(), "Red Revision");
    EXPECT_EQ(Stored().mRevisionMgr.GetCurrentRevisionIndex(), 0);

    std::string markers;
    for (const OBNoteMarker& definition : Notes().GetDefinitions())
        markers += definition.Marker();
    // The order counts as well as the content, since the next lines reach the definitions by
    // position: index 1 is the "?" named "Question", and index 2 is the "*" with ID 3.
    EXPECT_EQ(markers, "!?*");
    EXPECT_EQ(Notes().GetDefinitions()[2].GetID(), 3);
    EXPECT_EQ(Notes().GetDefinitions()[1].GetName(), "Question");

    const OBMoreContinued& marks = mDocument->GetScript().GetMoreContinued();
    EXPECT_EQ((std::vector<std::string>{marks.MarkText(0), marks.MarkText(1), marks.MarkText(2),
                                        marks.MarkText(3)}),
              (std::vector<std::string>{"(MORE)", "(CONT'D)", "(CONTINUED)", "CONTINUED:"}));

    EXPECT_EQ(Stored().mSmartTypeTransitions.size(), 9u);
    EXPECT_EQ(Stored().mSmartTypeSceneIntros.back().GetName(), "I/E");
    EXPECT_EQ(Stored().mSmartTypeTimesOfDay.back().GetName(), "The Next Day");
    EXPECT_EQ(Stored().mSmartTypeExtensions.front().GetName(), "(V.O.)");
    EXPECT_TRUE(Stored().mSmartTypeCharacters.empty());
    EXPECT_TRUE(Stored().mSmartTypeLocations.empty());
}

TEST_F(OBSPDocumentTest, LockingRefusesEditsInBothTexts)
{
    mDocument->SetFlagOnTexts(true);
    EXPECT_TRUE(mDocument->IsLocked());
    // The casts give both entries the same pointer type, without which the braced list has no
    // single element type for the loop to deduce.
    for (OBTxeText* text : {static_cast<OBTxeText*>(&Text()), static_cast<OBTxeText*>(&mDocument->GetTitlePage())}) {
        const std::int32_t length = text->TextLength();
        OBKeyEvent key(false, false, false, OBClock::Time{}, OBKey('x', 0));
        text->HandleKey(key);
        // Running the waiting handlers before the length is compared also catches a key that was
        // put aside at first and inserted later.
        OBTimeHandler::Dispatch();
        EXPECT_EQ(text->TextLength(), length);
        EXPECT_TRUE(text->IsLocked());
    }
    mDocument->SetFlagOnTexts(false);
    EXPECT_FALSE(Text().IsLocked());
    EXPECT_FALSE(mDocument->GetTitlePage().IsLocked());
}

TEST_F(OBSPDocumentTest, NameListsHoldEachSmartTypeNameInThreeSpellings)
{
    Text().SpellIgnoreLists().mIgnoredWords = {"Ombrel"};
    // The names are put straight into the stored lists, one in capitals and one in mixed case, so
    // the expected spellings must come from conversion and not from the way a name was entered.
    Stored().mSmartTypeCharacters.emplace_back("BOB SMITH");
    Stored().mSmartTypeLocations.emplace_back("Kitchen");
    const std::set<std::string> words = mDocument->GetNameLists();
    for (const char* word : {"Ombrel", "BOB SMITH", "Bob Smith", "Kitchen", "KITCHEN", "kitchen", "(Subtitle)",
                             "Fade To Black.", "FADE TO BLACK.", "fade to black.", "INT"})
        EXPECT_TRUE(words.count(word)) << word;
    // Capitalising works on every word of a name: "BOB SMITH" yields "Bob Smith", and a form with
    // only the first word raised must not get in.
    EXPECT_FALSE(words.count("Bob smith"));
}

TEST_F(OBSPDocumentTest, OutputHidesWhatIsShownAndPutsItBack)
{
    mDocument->BeginOutput();
    EXPECT_TRUE(Notes().AreScriptNotesHidden());
    EXPECT_TRUE(Notes().AreOmittedScenesHidden());
    mDocument->EndOutput();
    EXPECT_FALSE(Notes().AreScriptNotesHidden());
    EXPECT_FALSE(Notes().AreOmittedScenesHidden());
    EXPECT_FALSE(mPlatform.IsModified()) << "printing or exporting leaves nothing to save";

    // The second half starts with both kinds already hidden. EndOutput has to restore the earlier
    // state, so simply showing everything again would pass the first half and fail here.
    Notes().SetScriptNotesHidden(true);
    Notes().SetOmittedScenesHidden(true);
    mDocument->BeginOutput();
    mDocument->EndOutput();
    EXPECT_TRUE(Notes().AreScriptNotesHidden());
    EXPECT_TRUE(Notes().AreOmittedScenesHidden());
    EXPECT_FALSE(mPlatform.IsModified());
}

TEST_F(OBSPDocumentTest, HidingNotesAmongOtherObjectsSetsOnlyTheirFlag)
{
    Text().InsertString("Say it.", OBRangeSpec(0));
    // The references are placed inside the words, at the very start and at the very end, so the
    // change of flag has to cope with notes at both edges and with an omitted scene among them.
    Text().InsertEmbeddedRef(OBEmbeddedRef(OBSPCommandHndlr::kScriptNotes, 0, 0), 3);
    Text().InsertEmbeddedRef(OBEmbeddedRef(OBSPCommandHndlr::kOmittedScenes, 0, 0), 0);
    Text().InsertEmbeddedRef(OBEmbeddedRef(OBSPCommandHndlr::kScriptNotes, 0, 0), Text().TextLength());
    const std::int32_t length = Text().TextLength();

    mDocument->SetNotesHidden(true, OBSPCommandHndlr::kScriptNotes);
    EXPECT_TRUE(Notes().AreScriptNotesHidden());
    EXPECT_FALSE(Notes().AreOmittedScenesHidden());
    // Omitted scenes are already shown, so this call asks for the state they are in. The two flags
    // are independent, and the notes hidden above are not touched by it.
    mDocument->SetNotesHidden(false, OBSPCommandHndlr::kOmittedScenes);
    EXPECT_FALSE(Notes().AreOmittedScenesHidden());
    EXPECT_EQ(Text().TextLength(), length) << "hiding changes no character";
    EXPECT_FALSE(mPlatform.IsModified()) << "only the toggle marks the document";
}

TEST_F(OBSPDocumentTest, TypingInTheScreenplayTextMarksTheDocumentModified)
{
    Text().TypeText("INT");
    OBTimeHandler::Dispatch();
    EXPECT_TRUE(mPlatform.IsModified());
    EXPECT_TRUE(mDocument->CanUndo());
}

TEST_F(OBSPDocumentTest, TheScreenplayTextsChangesMarkTheDocumentOnceItObservesThem)
{
    const OBTextInterface* sender = mDocument->GetSPTextInterface();
    // The notification is posted by hand with the text interface as its sender, which tests the
    // observing alone. The same post is ignored before ObserveTexts and marks the document after
    // it.
    OBNotificationCenter::Instance().Post(kDocModified, sender);
    EXPECT_FALSE(mPlatform.IsModified());
    mDocument->ObserveTexts();
    OBNotificationCenter::Instance().Post(kDocModified, sender);
    EXPECT_TRUE(mPlatform.IsModified());
}

TEST_F(OBSPDocumentTest, InstalledElementsAreCompletedWithTheCommonTypesTheyLack)
{
    OBElementList elements;
    OBElement shot;
    shot.SetName("Shot");
    elements.GetElements().push_back(shot);
    mDocument->InstallElements(elements);
    OBElementList& installed = mDocument->GetScript().GetElements();
    EXPECT_EQ(installed.GetElements().front().GetName(), "Shot");
    // The one element given stays first and seven common types are added behind it, which makes
    // eight. A list that already held some of those types would grow by less.
    EXPECT_EQ(installed.GetElements().size(), 8u);
    EXPECT_NE(installed.GetTransition(), nullptr);
    EXPECT_NE(installed.GetGeneral(), nullptr);
}

TEST_F(OBSPDocumentTest, ElementsReadFromAFileAreCompletedWithTheCommonTypesTheyLack)
{
    OBElement shot;
    shot.SetName("Shot");
    mDocument->GetScript().SetElements({shot});
    OBMemObject memory;
    {
        // The block ends the output stream before an input stream is opened on the same memory.
        OBODataStream out(memory);
        mDocument->Write(out);
    }
    // The platform is declared before the document that points to it, so it is destroyed after it.
    FakePlatformDocument platform;
    OBSPDocument read(&platform);
    OBIDataStream in(memory);
    read.Read(in);
    OBElementList& elements = read.GetScript().GetElements();
    EXPECT_EQ(elements.GetElements().front().GetName(), "Shot");
    EXPECT_EQ(elements.GetElements().size(), 8u);
    EXPECT_NE(elements.GetDialogue(), nullptr);
}

TEST_F(OBSPDocumentTest, DualDialogueOutForOutputComesBackWithTheTextItsUndoAndItsModifiedMarkAsTheyWere)
{
    // With one return between paragraphs the starts are Rain. 0, ANN 6, Go. 10, BOB 14, No. 18,
    // Out. 22, CY 27, DI 30 and Hm. 33. The offsets used further down come from this table. CY has
    // no dialogue of its own, which gives a dual dialogue with a column holding just a name.
    const std::vector<std::pair<std::int32_t, std::string>> script{
        {OBElement::kAction, "Rain."},   {OBElement::kCharacter, "ANN"}, {OBElement::kDialogue, "Go."},
        {OBElement::kCharacter, "BOB"},  {OBElement::kDialogue, "No."},  {OBElement::kAction, "Out."},
        {OBElement::kCharacter, "CY"},   {OBElement::kCharacter, "DI"},  {OBElement::kDialogue, "Hm."}};
    std::string characters;
    for (const auto& [type, text] : script)
        characters += (characters.empty() ? "" : "\r") + text;
    Text().InsertString(characters, OBRangeSpec(0));
    std::int32_t start = 0;
    for (const auto& [type, text] : script) {
        mDocument->GetScript().SetElementOfRange(*Text().Elements().FindByType(type), OBRangeSpec(start), true);
        // The added 1 steps over the return: "Rain." has 5 characters, so ANN starts at 6.
        start += static_cast<std::int32_t>(text.size()) + 1;
    }
    const std::string paragraphs = All(Text());
    // The later pair is converted first. Converting at 6 shortens the text before CY, so 27 would
    // no longer be the start of that paragraph if the order were reversed.
    ASSERT_TRUE(OBEmbeddedDualDialogue::MakeFromCharacter(Text(), 27));
    ASSERT_TRUE(OBEmbeddedDualDialogue::MakeFromCharacter(Text(), 6));
    ASSERT_EQ(All(Text()), "Rain.\r[]\rOut.\r[]");
    mDocument->ObserveTexts();
    Text().SetSelectionRange(OBRangeSpec(9, 12), 0);
    // Work still waiting from the edits above is run off before the flag is cleared. Otherwise it
    // could set the flag later, and the check after output would blame the output for it.
    OBTimeHandler::Dispatch();
    mPlatform.SetModified(false);
    const std::string before = Outline(Text());
    // Taking the dual dialogues apart is nobody's edit: a collaboration delegate that refuses all is not asked.
    RecordingDelegate refusing(0);
    Text().SetDelegate(&refusing);

    Text().BeginDualDialogueOutput();
    // The second call is made while the dual dialogues are already apart. It must change nothing
    // and must not nest, since a single End puts everything back.
    Text().BeginDualDialogueOutput();
    EXPECT_EQ(All(Text()), paragraphs);
    // Offsets 14 and 30 are BOB and DI, the second speaker of each pair, so the right-hand columns
    // too come back as paragraphs with their own element.
    EXPECT_EQ(Text().ElementTypeAt(OBRangeSpec(14)), OBElement::kCharacter);
    EXPECT_EQ(Text().ElementTypeAt(OBRangeSpec(30)), OBElement::kCharacter);
    Text().EndDualDialogueOutput();
    EXPECT_TRUE(refusing.mNames.empty());
    // The delegate is a local object while the text lives on in the fixture, so it is taken off
    // before it goes out of scope, and before the undo below.
    Text().SetDelegate(nullptr);
    OBTimeHandler::Dispatch();

    EXPECT_EQ(Outline(Text()), before);
    EXPECT_EQ(Text().RangeOf(OBSelectionRangeSpec()), (OBGenericRange<int>{9, 12}));
    EXPECT_FALSE(mPlatform.IsModified());
    EXPECT_FALSE(mDocument->CanRedo());
    // The conversion at 6 was made last, so undo opens that one and leaves the pair at the end
    // joined. Had output added steps of its own to the undo list, one of them would be taken back
    // instead.
    mDocument->Undo();
    EXPECT_EQ(All(Text()), "Rain.\rANN\rGo.\rBOB\rNo.\rOut.\r[]")
        << "the last edit before output is the one undone";
}

TEST_F(OBSPDocumentTest, TheImportSetReplacesTheElementsOfAText)
{
    OBSPDocument::BuildDefaultElements(Text());
    OBElementList& elements = mDocument->GetScript().GetElements();
    // Ten elements, where a new document has nine, show that the list was replaced and not left as
    // it was.
    EXPECT_EQ(elements.GetElements().size(), 10u);
    EXPECT_EQ(elements.GetAction()->GetParagraphSpec().GetRightIndent(), 360);
}

TEST_F(OBSPDocumentTest, HintsNameTheElementsTabAndReturnLeadTo)
{
    EXPECT_EQ(mDocument->GetElementHint(), " Tab: Action") << "Return makes nothing in an empty paragraph";
    Text().InsertString("INT. HOUSE", OBRangeSpec(0));
    Text().SetSelection(OBRangeSpec(3), 0);
    EXPECT_EQ(mDocument->GetElementHint(), " Tab: Action, Return: Action");
    // Tab and Return act on the paragraph of an insertion point, so a selection of several
    // characters gets the general advice instead of a hint.
    Text().SetSelection(OBRangeSpec(0, 3), 0);
    EXPECT_EQ(mDocument->GetElementHint(), "Place the insertion point in a paragraph to see what Tab and Return do.");

    // Only the first 27 characters are compared, so the text stops in the middle of "Scene
    // Heading", and the entries after it are free to change.
    EXPECT_EQ(mDocument->GetElementShortcutsText().substr(0, 27), "[0] General [1] Scene Headi");
    EXPECT_EQ(mDocument->GetMacroShortcutsText(true, true, true).substr(0, 30), "[1] CUTTO [2] FADEIN [3] FADEO");
    EXPECT_EQ(mDocument->GetMacroShortcutsText(true, false, false), "");
}

// Sets no page up: a document made while it is installed fails half-way.
class FailingPrintFactory : public OBPrintFactory {
public:
    // Throwing here, during the construction of a document, lets the test reach a point where part
    // of the document exists already.
    std::unique_ptr<OBPrintAreaImp> NewPrintAreaImp() override { throw std::runtime_error("no printing"); }
    std::shared_ptr<OBPrintSpecImp> NewDefaultPrintSpec() override { return nullptr; }
};

TEST_F(OBSPDocumentTest, AConstructionThatFailsLeavesNoDocumentListed)
{
    const std::vector<OBDocument*> before = OBDocument::GetDocumentList();
    {
        // The set-aside must come before the failing factory is made, and its end restores the
        // earlier one for the tests that follow. The new object is not kept in a variable, because
        // constructing it is what installs it.
        const StSingletonSetAside<OBPrintFactory> printing;
        new FailingPrintFactory;
        FakePlatformDocument platform;
        EXPECT_THROW(OBSPDocument document(&platform), std::runtime_error);
    }
    // When a constructor throws, the destructor of that class does not run, so an entry made in
    // the list has to be withdrawn in another way. An entry left behind would point to an object
    // that no longer exists.
    EXPECT_EQ(OBDocument::GetDocumentList(), before);
}

} // namespace
