/*
 * Drives the sheet that edits a script's voices by mouse clicks, tab changes and control values,
 * and checks what ends up in the script's cast data. The fixture fills the cast first; Open() then
 * builds the sheet over that same data, so edits can be read back through Cast() while the sheet
 * is still open. Cancel puts the earlier lists back, while OK keeps the edits, and
 * mPlatform.mModified shows whether the script was marked as changed. The sheet opens on the
 * characters panel, so tests call ShowPanel before they work on the narrator or the actors.
 */
#include "Macintosh/sheets-dialogs/OMSpeechEditSheet.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "Macintosh/script-window/OMMultiPanelView.h"
#include "tests/Common/FakeSpeechEngine.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Macintosh/SheetFixture.h"
#include "tests/Macintosh/sheets-dialogs/IDTableClick.h"

#include <memory>

namespace {

using Kind = OBQuestion::Kind;

// Each number is used both as the tab control's value and as the argument of GetPanel, so the two
// must keep the same order.
constexpr UInt16 kCharacters = 1;
constexpr UInt16 kNarrator = 2;
constexpr UInt16 kActors = 3;

// The first argument has to match an identifier in the fake engine's voice list, or the voice
// popup could not show "High" for Bo. The third and fourth are the rate and pitch that the speed
// test reads back as 3 and 4.
const OBVoiceSpec kLowVoice("id-low", "Win Low", 1, 0, 0, 2);
const OBVoiceSpec kHighVoice("id-high", "Win High", 3, 4, 0, 2);

// What the engine is handed: the text in lower case.
std::string Lower(std::string text)
{
    // The parameter is a copy, so lowering it in place leaves the caller's string alone.
    OBStringUtil::MakeLowerRange(text.begin(), text.end());
    return text;
}

// Keeps the names in order of arrival, duplicates included, so a test can prove that a
// notification came exactly once.
struct Seen : OBObserver {
    void Notify(const OBNotification& notification) override { names.push_back(notification.GetName()); }
    std::vector<std::string> names;
};

// A script cast with three actors, two characters and a narrator, and an engine of two voices that records what it
// says; the sheet's panels are switched through its tabs and its tables clicked with the mouse.
class OMSpeechEditSheetTest : public SheetFixture {
protected:
    // Row identifiers in the tests are indexes into these lists: Ann 0, Bo 1, Cy 2, and Anna 0,
    // Ghost 1. Ghost's actor "Nobody" is deliberately not in the cast, and the narrator's actor Cy
    // sits on row 2. The base class goes first because Text() relies on the document it prepares.
    void SetUp() override
    {
        SheetFixture::SetUp();
        auto& cast = Text().Data().Data();
        cast.mActors = {OBActor("Ann", kLowVoice), OBActor("Bo", kHighVoice), OBActor("Cy", kLowVoice)};
        OBCharacter anna("Anna");
        anna.SetActorName("Ann");
        OBCharacter ghost("Ghost");
        ghost.SetActorName("Nobody");
        cast.mSmartTypeCharacters = {anna, ghost};
        OBCharacter narrator(OBVoicePrefs::kNarratorName);
        narrator.SetActorName("Cy");
        cast.mVoicePrefs.SetNarrator(narrator);
        cast.mVoicePrefs.SetSkippedElements({"TRANSITION"});
    }
    // The sheet was built on the fixture's document and window, so it has to go before the base
    // class takes those down.
    void TearDown() override
    {
        mSheet.reset();
        SheetFixture::TearDown();
    }

    OMSpeechEditSheet& Open()
    {
        // The new sheet is constructed before the assignment destroys the previous one, so a
        // second Open() in a test has both alive for a moment. References into the earlier sheet
        // are dead afterwards.
        mSheet = std::make_unique<OMSpeechEditSheet>(Text(), *mDocument, *mWindow);
        return *mSheet;
    }
    void ShowPanel(UInt16 panel) { Control(*mSheet, OMSpeechEditSheet::kTabsID).SetValue(panel); }
    // Searches one panel only. The pane must exist there, since the result is dereferenced
    // unchecked; a pane of another type makes the cast throw std::bad_cast and fails the test.
    OMDataIDTable& Table(UInt16 panel, PaneIDT id)
    {
        return dynamic_cast<OMDataIDTable&>(*mSheet->GetPanels().GetPanel(panel)->FindPaneByID(id));
    }
    LControlPane& PanelControl(UInt16 panel, PaneIDT id)
    {
        return dynamic_cast<LControlPane&>(*mSheet->GetPanels().GetPanel(panel)->FindPaneByID(id));
    }
    // A press on the row of that identifier.
    static void ClickID(OMDataIDTable& table, SInt32 identifier) { ClickTableRow(table, identifier); }
    static std::string RowText(OMDataIDTable& table, SInt32 identifier)
    {
        return table.GetCellText(table.FindCellForID(identifier));
    }
    // The text goes in before the click, because the click is what tells the sheet to read the
    // field. The new name applies to the actor selected in the table.
    void Rename(const std::string& name)
    {
        PanelControl(kActors, FourCC("NAME")).SetDescriptor(name);
        PanelControl(kActors, FourCC("NAME")).SimulateHotSpotClick();
    }
    std::vector<std::string> ActorNames()
    {
        std::vector<std::string> names;
        for (const OBActor& actor : Cast().mActors)
            names.push_back(actor.GetName());
        return names;
    }
    // A live reference into the script's data, not a snapshot. A test that needs the earlier state
    // has to copy it before editing.
    OBSPTextData::Stored& Cast() { return Text().Data().Data(); }

    // Declared before mSheet, so it is also destroyed after it. Resetting it in mid-test takes the
    // engine away from a sheet that is already open.
    std::unique_ptr<FakeSpeechEngine> mEngine =
        std::make_unique<FakeSpeechEngine>(std::vector<FakeVoice>{{"id-high", "High", 2, 30}, {"id-low", "Low", 1, 50}});
    std::unique_ptr<OMSpeechEditSheet> mSheet;
};

} // namespace

TEST_F(OMSpeechEditSheetTest, CancelAfterEditingEveryListRestoresThemExactlyAndLeavesTheScriptUnchanged)
{
    // Plain auto makes real copies here; references would follow the edits and make the later
    // comparison meaningless.
    const auto actors = Cast().mActors;
    const auto characters = Cast().mSmartTypeCharacters;
    Seen seen;
    OBNotificationCenter::Instance().AddObserver(&seen, "Editing Voices", nullptr);
    Open();
    // The observer lives on this stack frame, so it must not stay registered past the test.
    // Removing it here also limits the record to what opening the sheet sends.
    OBNotificationCenter::Instance().RemoveObserver(&seen, "");
    EXPECT_EQ(seen.names, std::vector<std::string>{"Editing Voices"});

    // Anna is selected when the sheet opens, so pressing Bo's row gives her that actor without a
    // click on her own row.
    ClickID(Table(kCharacters, FourCC("ACTB")), 1);
    ASSERT_EQ(Cast().mSmartTypeCharacters[0].ActorName(), "Bo");
    ShowPanel(kNarrator);
    ClickID(Table(kNarrator, FourCC("NVTB")), 0);
    ClickID(Table(kNarrator, FourCC("NETB")), 0);
    ShowPanel(kActors);
    ASSERT_EQ(Cast().mVoicePrefs.GetNarrator().ActorName(), "Ann") << "leaving the panel stored the narrator";
    Rename("Anne");
    Click(*mSheet, FourCC("NEWW"));
    ClickID(Table(kActors, FourCC("TABL")), 1);
    // The answer is queued before the click, because the alert is asked and answered while the
    // click is still being handled.
    mUser.Then(Kind::Alert, OBAnswer::kOK);
    Click(*mSheet, OMSpeechEditSheet::kDeleteID);
    // Ann was renamed in place, the new actor was appended with the cast's size, 3, as its number,
    // and then Bo on row 1 was deleted, which moved Cy up.
    ASSERT_EQ(ActorNames(), (std::vector<std::string>{"Anne", "Cy", "Actor 3"}));

    Click(*mSheet, msg_Cancel);
    EXPECT_FALSE(mSheet->IsOpen());
    // An assertion rather than an expectation, since the loop below indexes the cast by the old
    // size and would run past the end of a shorter one.
    ASSERT_EQ(Cast().mActors.size(), actors.size());
    for (std::size_t index = 0; index < actors.size(); ++index) {
        EXPECT_EQ(Cast().mActors[index].GetName(), actors[index].GetName());
        EXPECT_EQ(Cast().mActors[index].GetVoiceSpec(), actors[index].GetVoiceSpec());
    }
    EXPECT_EQ(Cast().mSmartTypeCharacters[0].ActorName(), "Ann");
    EXPECT_EQ(Cast().mSmartTypeCharacters[1].ActorName(), "Nobody");
    EXPECT_EQ(Cast().mVoicePrefs.GetNarrator().ActorName(), "Cy");
    EXPECT_EQ(Cast().mVoicePrefs.GetSkippedElements(), std::set<std::string>{"TRANSITION"});
    EXPECT_FALSE(mPlatform.mModified);
}

// The first half moves the narrator from Cy to Bo and checks that his own name is kept. The second
// half reopens the sheet with Bo selected and clears the row, which counts as a change and stores
// an empty actor name.
TEST_F(OMSpeechEditSheetTest, OKOnTheNarratorPanelStoresTheSelectedActorOrNoneAndMarksTheScriptChanged)
{
    Open();
    ShowPanel(kNarrator);
    EXPECT_EQ(Table(kNarrator, FourCC("NVTB")).GetSelectedID(), 2) << "the narrator's actor";
    ClickID(Table(kNarrator, FourCC("NVTB")), 1);
    Click(*mSheet, msg_OK);
    EXPECT_EQ(Cast().mVoicePrefs.GetNarrator().GetName(), "Narrator");
    EXPECT_EQ(Cast().mVoicePrefs.GetNarrator().ActorName(), "Bo");
    EXPECT_TRUE(mPlatform.mModified);

    // Cleared so that the last check can only be met by the second OK.
    mPlatform.mModified = false;
    Open();
    ShowPanel(kNarrator);
    Table(kNarrator, FourCC("NVTB")).UnselectAllCells();
    Click(*mSheet, msg_OK);
    EXPECT_EQ(Cast().mVoicePrefs.GetNarrator().ActorName(), "");
    EXPECT_TRUE(mPlatform.mModified);
}

// Here no row is selected from the start, because the stored actor matches nobody in the cast. An
// empty selection the user did not cause must not overwrite the name, unlike the cleared row in
// the test above.
TEST_F(OMSpeechEditSheetTest, ANarratorActorOutsideTheCastSurvivesOKWithNoRowChosen)
{
    OBCharacter narrator(OBVoicePrefs::kNarratorName);
    narrator.SetActorName(OBVoicePrefs::kDefaultNarratorActor);
    Cast().mVoicePrefs.SetNarrator(narrator);
    Open();
    ShowPanel(kNarrator);
    EXPECT_EQ(Table(kNarrator, FourCC("NVTB")).GetSelectedID(), -1);
    Click(*mSheet, msg_OK);
    EXPECT_EQ(Cast().mVoicePrefs.GetNarrator().ActorName(), OBVoicePrefs::kDefaultNarratorActor);
    EXPECT_FALSE(mPlatform.mModified);
}

// Leaving the narrator panel stores the narrator even if nobody touched it, so storing an equal
// value must not count as a change.
TEST_F(OMSpeechEditSheetTest, OKWithNothingChangedLeavesTheScriptUnmarked)
{
    Open();
    ShowPanel(kNarrator);
    ShowPanel(kActors);
    Click(*mSheet, msg_OK);
    EXPECT_FALSE(mPlatform.mModified);
}

TEST_F(OMSpeechEditSheetTest, EveryoneWhoSpeaksIsCastEvenIfSmartTypeNeverLearnedTheName)
{
    SetScriptParagraphs(mDocument->GetScript(), {{OBElement::kCharacter, "Nurse (CONT'D)"},
                                                 {OBElement::kDialogue, "Hold still."},
                                                 {OBElement::kCharacter, "ANNA"},
                                                 {OBElement::kDialogue, "Ow."}});
    // Cleared after the paragraphs are put in, so that the final check covers only opening the
    // sheet and pressing OK.
    mPlatform.mModified = false;
    Open();
    // Shown as the cue element shows names, in capitals.
    OMDataIDTable& characters = Table(kCharacters, FourCC("CHTB"));
    EXPECT_EQ(RowText(characters, 0), "ANNA");
    EXPECT_EQ(RowText(characters, 1), "GHOST");
    // The cue "Nurse (CONT'D)" is cast without its extension and appended after the known names.
    // "ANNA" matches the stored "Anna" despite the case, which gives three entries and not four.
    EXPECT_EQ(RowText(characters, 2), "NURSE");
    EXPECT_EQ(Cast().mSmartTypeCharacters.size(), 3u) << "Anna is listed once";
    EXPECT_EQ(Cast().mSmartTypeCharacters[0].ActorName(), "Ann");
    Click(*mSheet, msg_OK);
    EXPECT_FALSE(mPlatform.mModified);
}

TEST_F(OMSpeechEditSheetTest, AClickOnACheckedElementUnchecksItAndOKSkipsItsCapitalisedName)
{
    Open();
    ShowPanel(kNarrator);
    OMDataIDTable& elements = Table(kNarrator, FourCC("NETB"));
    const auto& list = Text().Elements().GetElements();
    // Row identifiers are indexes into the element list, so both are looked up by name. The -1
    // stays if a name is missing, and the assertions stop the test before it could be cast to a
    // huge index.
    SInt32 action = -1;
    SInt32 transition = -1;
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (list[index].GetName() == "Action")
            action = static_cast<SInt32>(index);
        if (list[index].GetName() == "Transition")
            transition = static_cast<SInt32>(index);
    }
    ASSERT_GE(action, 0);
    ASSERT_GE(transition, 0);
    // A checked row shows the display name with this byte appended; an element in the skipped set
    // shows the name alone.
    EXPECT_EQ(RowText(elements, action), list[static_cast<std::size_t>(action)].GetDisplayName() + "\xC3");
    EXPECT_EQ(RowText(elements, transition), list[static_cast<std::size_t>(transition)].GetDisplayName());
    ClickID(elements, action);
    EXPECT_EQ(RowText(elements, action), list[static_cast<std::size_t>(action)].GetDisplayName());
    Click(*mSheet, msg_OK);
    // "TRANSITION" was already skipped in SetUp; unchecking adds the other name in capitals
    // without dropping it.
    EXPECT_EQ(Cast().mVoicePrefs.GetSkippedElements(), (std::set<std::string>{"ACTION", "TRANSITION"}));
}

// Both casts hold twelve actors: "Player 0" to "Player 10" and the last name. The size suggests
// "Actor 12", which is free in the first case; in the second it is taken, so the number moves on
// to 13.
TEST_F(OMSpeechEditSheetTest, ANewActorIsNamedAfterTheCastsSizeOrTheNextFreeNumber)
{
    struct Case {
        std::string lastName;
        std::string expected;
    };
    for (const Case& test : {Case{"Player", "Actor 12"}, Case{"Actor 12", "Actor 13"}}) {
        // A reference to the script's own vector, so back() finds the actor the sheet adds even if
        // the storage moves.
        auto& actors = Cast().mActors;
        actors.clear();
        for (int number = 0; number < 11; ++number)
            actors.emplace_back("Player " + std::to_string(number), kLowVoice);
        actors.emplace_back(test.lastName, kLowVoice);
        Open();
        ShowPanel(kActors);
        Click(*mSheet, FourCC("NEWW"));
        EXPECT_EQ(actors.back().GetName(), test.expected);
        std::vector<OBActor> defaults;
        OBActor::MakeDefaultActors(defaults);
        EXPECT_EQ(actors.back().GetVoiceSpec(), defaults.front().GetVoiceSpec());
        // Identifiers count from zero, so the thirteenth actor has 12.
        EXPECT_EQ(Table(kActors, FourCC("TABL")).GetSelectedID(), 12) << "the new actor is selected";
        EXPECT_EQ(PanelControl(kActors, FourCC("NAME")).GetDescriptor(), test.expected);
        Click(*mSheet, msg_Cancel);
    }
}

TEST_F(OMSpeechEditSheetTest, WithoutAnEngineANewActorTakesTheDefaultVoice)
{
    Open();
    ShowPanel(kActors);
    // The engine goes only after the panel is shown, so the New button itself has to cope without
    // one.
    mEngine.reset();
    Click(*mSheet, FourCC("NEWW"));
    EXPECT_EQ(Cast().mActors.back().GetName(), "Actor 3");
    EXPECT_EQ(Cast().mActors.back().GetVoiceSpec(), OBVoiceSpec());
}

TEST_F(OMSpeechEditSheetTest, AnotherSpeedSpeaksThePreviewAtOnceAndEmptiesTheWindowsVoice)
{
    Open();
    ShowPanel(kActors);
    ClickID(Table(kActors, FourCC("TABL")), 1);
    auto& speed = dynamic_cast<LPopupButton&>(PanelControl(kActors, FourCC("SPED")));
    EXPECT_EQ(speed.GetMenuItemText(speed.GetValue()), "Fast") << "Bo's rate step 3";
    EXPECT_EQ(dynamic_cast<LPopupButton&>(PanelControl(kActors, FourCC("VOIC"))).GetMenuItemText(
                  PanelControl(kActors, FourCC("VOIC")).GetValue()),
              "High");
    // Menu items count from one and rate steps from zero, so the first item stores rate 0.
    speed.ChooseItem(1);
    const OBVoiceSpec& stored = Cast().mActors[1].GetVoiceSpec();
    EXPECT_EQ(stored.mRate, 0);
    EXPECT_EQ(stored.mPitch, 4);
    EXPECT_EQ(stored.mMacVoice, "id-high");
    EXPECT_EQ(stored.mWinVoice, "");
    // Asserted first because the next lines index the list; exactly one entry also shows that
    // selecting Bo spoke nothing.
    ASSERT_EQ(mEngine->Imp().mSpoken.size(), 1u);
    EXPECT_EQ(mEngine->Imp().mSpoken[0].text, Lower(OBOmbrelString(82) + "High"));
    EXPECT_EQ(mEngine->Imp().mSpoken[0].spec.mRate, 0);
    EXPECT_EQ(mEngine->Imp().mSpoken[0].callback, nullptr);
}

// Selecting Ghost finds no row for "Nobody", so the selection is cleared and the preview is
// disabled. The last check shows that merely looking at a character does not overwrite its actor.
TEST_F(OMSpeechEditSheetTest, ACharacterWhoseActorMatchesNoneClearsTheActorSelection)
{
    Open();
    OMDataIDTable& actors = Table(kCharacters, FourCC("ACTB"));
    EXPECT_EQ(actors.GetSelectedID(), 0) << "Anna's actor";
    EXPECT_TRUE(PanelControl(kCharacters, FourCC("PREV")).IsEnabled());
    ClickID(Table(kCharacters, FourCC("CHTB")), 1);
    EXPECT_EQ(actors.GetSelectedID(), -1);
    EXPECT_FALSE(PanelControl(kCharacters, FourCC("PREV")).IsEnabled());
    EXPECT_EQ(Cast().mSmartTypeCharacters[1].ActorName(), "Nobody");
}

TEST_F(OMSpeechEditSheetTest, AnAllCapsCharacterElementShowsTheNamesInCapitalsAndStoresThemUnchanged)
{
    OBElement* character = Text().Elements().GetCharacter();
    ASSERT_NE(character, nullptr);
    character->GetFontSpec().SetStyle(character->GetFontSpec().GetStyle() | OBFontStyle::AllCaps);
    Open();
    EXPECT_EQ(RowText(Table(kCharacters, FourCC("CHTB")), 0), "ANNA");
    character->GetFontSpec().SetStyle(character->GetFontSpec().GetStyle() & ~OBFontStyle::AllCaps);
    // The same open sheet now gives the name as stored, so the capitals are applied when the row's
    // text is asked for and not when the list is filled.
    EXPECT_EQ(RowText(Table(kCharacters, FourCC("CHTB")), 0), "Anna");
    EXPECT_EQ(Cast().mSmartTypeCharacters[0].GetName(), "Anna");
}

TEST_F(OMSpeechEditSheetTest, ARenameToNothingTheSameOrAnothersNameBeepsAndChangesNothing)
{
    Open();
    ShowPanel(kActors);
    for (const std::string name : {"", "Ann", "Bo"}) {
        // The counter keeps running across the loop, so each name is measured against a fresh
        // start value.
        const int beeps = mUser.Beeps();
        Rename(name);
        EXPECT_EQ(mUser.Beeps(), beeps + 1) << '"' << name << '"';
        EXPECT_EQ(ActorNames(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    }
    // An acceptable name after three refusals shows that they left the selection and the field
    // usable.
    Rename("Di");
    EXPECT_EQ(ActorNames(), (std::vector<std::string>{"Di", "Bo", "Cy"}));
    EXPECT_EQ(RowText(Table(kActors, FourCC("TABL")), 0), "Di");
}

TEST_F(OMSpeechEditSheetTest, DeleteAsksAndOnlyOKDeletes)
{
    Open();
    ShowPanel(kActors);
    ClickID(Table(kActors, FourCC("TABL")), 2);
    mUser.Then(Kind::Alert, OBAnswer::kCancel);
    Click(*mSheet, OMSpeechEditSheet::kDeleteID);
    EXPECT_EQ(mUser.LastAsked().mMessage, OBOmbrelString(381));
    EXPECT_EQ(ActorNames(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    mUser.Then(Kind::Alert, OBAnswer::kOK);
    Click(*mSheet, OMSpeechEditSheet::kDeleteID);
    EXPECT_EQ(ActorNames(), (std::vector<std::string>{"Ann", "Bo"}));
    // The deleted actor held the last row, so the selection cannot stay at 2; it goes to the first
    // actor and the name field follows.
    EXPECT_EQ(Table(kActors, FourCC("TABL")).GetSelectedID(), 0);
    EXPECT_EQ(PanelControl(kActors, FourCC("NAME")).GetDescriptor(), "Ann");
}
