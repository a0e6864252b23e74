/*
 * Runs the document's commands the way a user would and looks at what they leave behind: text,
 * elements, marks, page locks, undo steps and the modified flag. A test fills the script with
 * paragraphs, sets the selection, queues the answers to the coming questions in the responder and
 * then calls the command on the document. The queue has to be loaded before the command runs,
 * since the command asks while it works. Filling ends by clearing the document's history and its
 * modified flag, so whatever is found afterwards is the work of the command under test.
 */
#include "Common/script-document/commands/OBSPCommandHndlr.h"

#include "Common/elements/OBElement.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/notes/OBScriptNoteWindowFactory.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/ScriptedResponder.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Kind = OBQuestion::Kind;
using Handler = OBSPCommandHndlr;

// The answer of a user who types the text and confirms; a cancelled prompt is given as
// OBAnswer::kCancel instead.
OBAnswer Entered(const std::string& text)
{
    OBAnswer answer;
    answer.mChoice = OBAnswer::kOK;
    answer.mText = text;
    return answer;
}

// A note window on no screen.
class OffscreenNoteWindow : public OBScriptNoteWindow {
protected:
    void ShowWindow() override {}
    OBGenericRect<int> GetWindowRect() const override { return {}; }
    void SetWindowRect(const OBGenericRect<int>&) override {}
    bool IsCoveredByPalette(const OBGenericRect<int>&) const override { return false; }
};

// Makes a new window for each request and hands over its ownership, so a note can open in a test
// without a real window.
class OffscreenNoteWindows : public OBScriptNoteWindowFactory {
public:
    std::unique_ptr<OBScriptNoteWindow> MakeNoteWindow() override { return std::make_unique<OffscreenNoteWindow>(); }
};

class OBSPCommandHndlrTest : public SPDocumentFixture {
protected:
    using Paragraphs = std::vector<std::pair<std::int32_t, std::string>>;

    OBSPText& Text() { return *mDocument->GetSPText(); }
    // The stored managers of scene numbers, notes and revisions, read directly so that a result is
    // checked without going through another command.
    OBSPTextData::Stored& Stored() { return Text().Data().Data(); }
    std::string All() { return Text().GetText(gDocumentRangeSpec, false, false); }
    const OBElement& Element(std::int32_t type) { return *mDocument->GetScript().GetElements().FindByType(type); }
    // The paragraphs with their elements, in place of the text; answers where each starts.
    std::vector<std::int32_t> Fill(const Paragraphs& paragraphs)
    {
        std::string all;
        std::vector<std::int32_t> starts;
        for (const auto& paragraph : paragraphs) {
            starts.push_back(static_cast<std::int32_t>(all.size()));
            all += paragraph.second + "\r";
        }
        // Takes off the return after the last paragraph, which would otherwise add an empty one:
        // "A" and "B" become "A\rB" with starts 0 and 2. At least one paragraph must be given, as
        // an empty string has nothing to pop.
        all.pop_back();
        Text().InsertText(all, gDocumentRangeSpec, false, false);
        // Elements are set only once the whole text is in, because the starts are offsets into the
        // finished text.
        for (std::size_t index = 0; index < paragraphs.size(); ++index)
            mDocument->GetScript().SetElementOfRange(Element(paragraphs[index].first), OBRangeSpec(starts[index]),
                                                     true);
        // Drops the steps made by filling, so that undoing in a test ends at the filled script.
        mDocument->Clear();
        // Filling changes the document too; from here on the flag tells of the command alone.
        mPlatform.mModified = false;
        return starts;
    }
    void Select(std::int32_t start, std::int32_t end) { Text().SetSelection(OBRangeSpec(start, end), 0); }

    // Plays the user: gives the queued answers in order, and keeps the questions asked and the
    // beeps for the test to count.
    ScriptedResponder mResponder;
};

TEST_F(OBSPCommandHndlrTest, ACharacterExtensionReplacesTheOthersAndGoesWhenToggledAgain)
{
    struct Case {
        const char* cue;
        std::int32_t command;
        const char* result;
    };
    // The first row loses both old extensions and gains one. In the second the same extension is
    // already there, so it goes together with the space before it. The fourth drops the trailing
    // tab and spaces before adding its own, and the last shows that a lower-case extension is
    // recognised and replaced by the upper-case one.
    const Case cases[] = {
        {"BOB (O.S.) (CONT'D)", kCmdToggleVoiceOver, "BOB (V.O.)"},
        {"BOB (V.O.)", kCmdToggleVoiceOver, "BOB"},
        {"BOB (V.O.)", kCmdToggleContinued, "BOB (CONT'D)"},
        {"BOB \t ", kCmdToggleOffScreenLower, "BOB (o.s.)"},
        {"BOB (v.o.)  ", kCmdToggleOffScreen, "BOB (O.S.)"},
    };
    for (const Case& row : cases) {
        Fill({{OBElement::kCharacter, row.cue}});
        // A bare caret inside the name is enough; the extension still goes to the end of the cue.
        Select(2, 2);
        mDocument->ToggleCharacterExtension(mDocument->CharacterExtensionOf(row.command));
        EXPECT_EQ(All(), row.result) << row.cue;
        EXPECT_TRUE(mPlatform.mModified);
    }
}

TEST_F(OBSPCommandHndlrTest, ReapplyingElementsRestoresTheFormatsOfTheSelectedParagraphsOnly)
{
    const auto at = Fill({{OBElement::kAction, "Before."},
                          {OBElement::kCharacter, "BOB"},
                          {OBElement::kDialogue, "Hello."},
                          {OBElement::kAction, "After."}});
    OBParagraphDesc moved;
    moved.SetLeftIndent(300);
    // All four paragraphs get an indent of 300, so a restored paragraph can be told from one left
    // alone.
    Text().SetParagraphDesc(moved, gDocumentRangeSpec);
    // The starts are 0, 8, 12 and 19, so this selects 9 to 14: part of the cue and part of the
    // dialogue. Both must be restored whole although neither is selected whole.
    Select(at[1] + 1, at[2] + 2);

    mDocument->ReapplyElements(Handler::OptionKey::Up);

    const auto indent = [this](std::int32_t offset) {
        return Text().GetParagraphDesc(OBRangeSpec(offset)).GetLeftIndent();
    };
    EXPECT_EQ(indent(at[1]), Element(OBElement::kCharacter).GetParagraphSpec().GetLeftIndent());
    EXPECT_EQ(indent(at[2]), Element(OBElement::kDialogue).GetParagraphSpec().GetLeftIndent());
    // The neighbours on both sides keep the indent of 300, which shows that the command stops at
    // the paragraphs the selection touches.
    EXPECT_EQ(indent(at[0]), 300);
    EXPECT_EQ(indent(at[3]), 300);
    EXPECT_TRUE(mPlatform.mModified);
}

TEST_F(OBSPCommandHndlrTest, EditingTheNextLabelWithNoneAfterTheSelectionBeepsAndChangesNothing)
{
    Fill({{OBElement::kSceneHeading, "INT. ROOM"}, {OBElement::kAction, "Waits."}});
    Select(0, 0);
    mDocument->EditLabel(Handler::LabelTarget::Next);
    EXPECT_EQ(mResponder.Beeps(), 1);
    // The search for a label comes before the prompt, so a user with nothing to edit is never
    // asked for text.
    EXPECT_TRUE(mResponder.Asked().empty());
    EXPECT_FALSE(mPlatform.mModified);
}

TEST_F(OBSPCommandHndlrTest, ALabelIsEditedAtTheSelectionAndTheNextLabelledParagraphIsFoundAndSelected)
{
    const auto at = Fill({{OBElement::kSceneHeading, "INT. ROOM"}, {OBElement::kAction, "Waits."},
                          {OBElement::kAction, "Leaves."}});
    // The first edit labels "Leaves." at offset 17; the second starts from the top and has to pass
    // two paragraphs without labels to reach it.
    Select(at[2], at[2]);
    mResponder.Then(Kind::Text, Entered("A"));
    mDocument->EditLabel(Handler::LabelTarget::Current);
    Select(0, 0);
    mResponder.Then(Kind::Text, Entered("B"));
    mDocument->EditLabel(Handler::LabelTarget::Next);

    // The second prompt opened with the label already there, so it was the labelled paragraph that
    // was found.
    EXPECT_EQ(mResponder.LastAsked().mText, "A");
    // The selection is now the paragraph without a return: 17 to 24, the seven characters of
    // "Leaves.".
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec), (OBGenericRange<int>{at[2], at[2] + 7}));
    EXPECT_EQ(Stored().mSceneNumberMgr.GetParagraphMark(OBParagraphMarkKind::Label, OBTextPosition(at[2])), "B");
    EXPECT_TRUE(mPlatform.mModified);
}

TEST_F(OBSPCommandHndlrTest, ACancelledSceneNumberPromptChangesNothing)
{
    Fill({{OBElement::kSceneHeading, "INT. ROOM"}});
    // Answers are used up in order: the first prompt is cancelled, the second gets "12A". The flag
    // is read between the two, so a change made by the cancelled prompt would show.
    mResponder.Then(Kind::Text, OBAnswer::kCancel).Then(Kind::Text, Entered("12A"));
    mDocument->EditSceneNumber();
    EXPECT_FALSE(mPlatform.mModified);
    mDocument->EditSceneNumber();
    EXPECT_EQ(Stored().mSceneNumberMgr.GetParagraphMark(OBParagraphMarkKind::Number, OBTextPosition(0)), "12A");
    EXPECT_TRUE(mPlatform.mModified);
}

// A summary given to scene 2, then "3A" to scene 3: the first undo takes back the number alone, and tells the
// navigator; the second the summary.
TEST_F(OBSPCommandHndlrTest, ASceneNumberIsAnUndoStepOfItsOwnAfterASummary)
{
    const auto at = Fill({{OBElement::kSceneHeading, "INT. ONE"}, {OBElement::kSceneHeading, "INT. TWO"},
                          {OBElement::kSceneHeading, "INT. THREE"}, {OBElement::kAction, "Waits."}});
    OBScript& script = mDocument->GetScript();
    // Scenes are fetched by index below, so the list must match the filled text first. Indexes
    // count from 0: GetScene(1) is "INT. TWO".
    script.UpdateSceneListNow();
    const auto summary = [&] { return script.GetScene(1).SceneSummary(); };
    const auto number = [&] { return script.GetScene(2).SceneNumberText(); };
    ASSERT_TRUE(script.EditSceneSummary(script.GetScene(1), "Mara tells Daniel."));
    // The caret stands in the action under the third heading, so the number goes to scene 3.
    Select(at[3] + 2, at[3] + 2);
    // Two equal answers: the first makes an undo step, the second must not. A step made by the
    // second would still be left after the two undos below, and CanUndo would answer true.
    mResponder.Then(Kind::Text, Entered("3A")).Then(Kind::Text, Entered("3A"));
    mDocument->EditSceneNumber();
    ASSERT_EQ(number(), "3A");
    EXPECT_EQ(mDocument->TopUndo()->GetName(), OBStringResource(132).GetString());
    // The same number again is no step.
    mDocument->EditSceneNumber();

    // Starts listening only after the edits, so the single post counted below is the one sent by
    // the undo.
    NotificationRecorder told({kSceneNumbersChanged});
    mDocument->Undo();
    EXPECT_EQ(number(), "");
    EXPECT_EQ(summary(), "Mara tells Daniel.");
    EXPECT_EQ(told.Posts().size(), 1u);
    mDocument->Undo();
    EXPECT_EQ(summary(), "");
    EXPECT_FALSE(mDocument->CanUndo());
    // Redo runs in the order of the edits, the summary first and then the number, so both are back
    // after two.
    mDocument->Redo();
    mDocument->Redo();
    EXPECT_EQ(summary(), "Mara tells Daniel.");
    EXPECT_EQ(number(), "3A");
}

TEST_F(OBSPCommandHndlrTest, ASceneNumberEditedFromInsideASceneNumbersItsHeadingAndNoOtherParagraph)
{
    const auto at = Fill({{OBElement::kAction, "Before."}, {OBElement::kSceneHeading, "INT. ROOM"},
                          {OBElement::kAction, "Waits."}});
    const auto number = [&](std::int32_t offset) {
        return Stored().mSceneNumberMgr.GetParagraphMark(OBParagraphMarkKind::Number, OBTextPosition(offset));
    };
    // Offset 20, two characters into "Waits."; the number has to land on the heading at 8, not on
    // the paragraph with the caret.
    Select(at[2] + 2, at[2] + 2);
    mResponder.Then(Kind::Text, Entered("2"));
    mDocument->EditSceneNumber();
    EXPECT_EQ(number(at[1]), "2");
    EXPECT_EQ(number(at[2]), "");

    // Before the first heading there is no scene to number.
    Select(1, 1);
    mDocument->EditSceneNumber();
    // Still the one question of the first edit: a caret in "Before." leads to a beep and no
    // prompt.
    EXPECT_EQ(mResponder.Asked().size(), 1u);
    EXPECT_EQ(mResponder.Beeps(), 1);
    EXPECT_EQ(number(at[0]), "");
}

TEST_F(OBSPCommandHndlrTest, OmittingASceneKeepsItsHeadingAsTheLabelAndRestoringAsksNothing)
{
    const auto at = Fill({{OBElement::kSceneHeading, "INT. ONE"}, {OBElement::kAction, "First."},
                          {OBElement::kSceneHeading, "INT. TWO"}, {OBElement::kAction, "Second."}});
    const std::string before = All();
    // Hiding is switched on first to show that omitting a scene switches it off again.
    Stored().mScriptNoteMgr.SetOmittedScenesHidden(true);
    Select(at[1] + 2, at[1] + 2);

    mDocument->ToggleOmitScene();
    EXPECT_FALSE(Stored().mScriptNoteMgr.AreOmittedScenesHidden());
    // Scene one's two paragraphs now read as the single paragraph "OMITTED", and scene two is as
    // it was.
    EXPECT_EQ(Text().GetText(gDocumentRangeSpec, false, true), "OMITTED\rINT. TWO\rSecond.");
    EXPECT_TRUE(mPlatform.mModified);

    // The caret is at the start, where the omitted scene stands, so the same command now restores
    // it.
    Select(0, 0);
    mDocument->ToggleOmitScene();
    EXPECT_EQ(All(), before);
    // Equal text would not show a lost element, so the restored action paragraph is checked for
    // its own.
    EXPECT_EQ(Text().ElementTypeAt(OBRangeSpec(at[1])), OBElement::kAction);
    EXPECT_TRUE(mResponder.Asked().empty());
}

TEST_F(OBSPCommandHndlrTest, LockingPagesTheFirstTimeOffersRevisionModeAndDecliningStillLocks)
{
    Fill({{OBElement::kSceneHeading, "INT. ROOM"}, {OBElement::kAction, "Waits."}});
    mResponder.Then(Kind::Alert, OBAnswer::kCancel);
    mDocument->LockPages();
    EXPECT_TRUE(mDocument->HasLockedPages());
    EXPECT_FALSE(Stored().mRevisionMgr.GetRevisionMode());

    // Locking again tells that the pages were locked again and asks nothing.
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    mDocument->LockPages();
    // The count covers both alerts, the offer of revision mode and the later notice. Confirming
    // the notice must not be taken as accepting the offer, so revision mode stays off.
    EXPECT_EQ(mResponder.Asked().size(), 2u);
    EXPECT_FALSE(Stored().mRevisionMgr.GetRevisionMode());
}

TEST_F(OBSPCommandHndlrTest, ACancelledUnlockKeepsTheUndoHistoryAndTheDocumentUnmodified)
{
    Fill({{OBElement::kSceneHeading, "INT. ROOM"}});
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    mDocument->LockPages();
    mPlatform.mModified = false;
    // Typing gives the history a step to lose; the flag is reset after it, so only the unlock can
    // set it.
    Text().TypeText("X");
    mPlatform.mModified = false;
    ASSERT_TRUE(mDocument->CanUndo());

    mResponder.Then(Kind::Alert, OBAnswer::kCancel);
    mDocument->UnlockPages(Handler::UnlockScope::All);
    EXPECT_TRUE(mDocument->HasLockedPages());
    EXPECT_TRUE(mDocument->CanUndo());
    EXPECT_FALSE(mPlatform.mModified);

    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    mDocument->UnlockPages(Handler::UnlockScope::All);
    EXPECT_FALSE(mDocument->HasLockedPages());
    // A confirmed unlock empties the history, so the typing before it can no longer be undone.
    EXPECT_FALSE(mDocument->CanUndo());
    EXPECT_TRUE(mPlatform.mModified);
}

TEST_F(OBSPCommandHndlrTest, TheLockedPageCommandsWaitForLockedPagesAndTheirQuestion)
{
    Fill({{OBElement::kSceneHeading, "INT. ROOM"}});
    // With no locked pages the three commands must return before asking or changing anything.
    mDocument->RelockFromSelection();
    mDocument->EditLockedBreak(Handler::LockedBreak::Add);
    mDocument->EditPageLabel();
    EXPECT_TRUE(mResponder.Asked().empty());
    EXPECT_FALSE(mPlatform.mModified);

    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    mDocument->LockPages();
    mPlatform.mModified = false;
    // Once pages are locked, adding a break asks first, and a cancelled question leaves the
    // document unmodified.
    mResponder.Then(Kind::Alert, OBAnswer::kCancel);
    mDocument->EditLockedBreak(Handler::LockedBreak::Add);
    EXPECT_FALSE(mPlatform.mModified);
}

TEST_F(OBSPCommandHndlrTest, MarkingRevisedStampsTheSelectionAndClearingRemovesTheStamp)
{
    Fill({{OBElement::kAction, "Changed text."}});
    Select(0, 7);
    mDocument->MarkRevised();
    // The stamp on the text is the ID of the current revision; 0 stands for text with no revision,
    // as the check after clearing shows.
    const std::int32_t current = Stored().mRevisionMgr.CurrentRevision()->GetID();
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(0, 7)), current);
    mDocument->ClearRevised();
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(0, 7)), 0);
    mDocument->ToggleRevisionMode();
    EXPECT_TRUE(Stored().mRevisionMgr.GetRevisionMode());
}

TEST_F(OBSPCommandHndlrTest, AnInsertedScriptNoteOpensForItsText)
{
    // Has to exist before the note is inserted, since the command opens the note's window at once.
    OffscreenNoteWindows windows;
    Fill({{OBElement::kAction, "Text."}});
    Select(2, 2);
    mDocument->InsertScriptNote();
    EXPECT_TRUE(Stored().mScriptNoteMgr.HasNoteWindow());
    // Closes the window while its factory is still alive; the factory is a local and goes at the
    // end of the test.
    Stored().mScriptNoteMgr.CloseNoteWindow();
}

} // namespace
