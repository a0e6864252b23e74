// The locked pages of a script: locking, unlocking, relocking and their breaks and labels. These commands clear the
// undo history instead of recording a step.
#include "Common/script-document/commands/OBSPCommandHndlr.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/questions/OBUserLiason.h"
#include "Core/Common/graphics/OBWaitCursor.h"

namespace {

constexpr std::int32_t kUnlockAddedMessage = 6;
constexpr std::int32_t kUnlockAllMessage = 7;
constexpr std::int32_t kRemoveBreakMessage = 8;
constexpr std::int32_t kAddBreakMessage = 9;
constexpr std::int32_t kMoveMessage = 10;
constexpr std::int32_t kRelockMessage = 11;
constexpr std::int32_t kRevisionModeMessage = 243;
constexpr std::int32_t kRevisionModeExplanation = 244;
constexpr std::int32_t kRelockedNotice = 245;
constexpr std::int32_t kPageLabelTitle = 137;
constexpr std::int32_t kPageLabelPrompt = 247;

OBLockedPageMgr& LockedPages(OBSPText& text)
{
    return text.Data().Data().mLockedPageMgr;
}

} // namespace

void OBSPCommandHndlr::LockPages()
{
    OBSPText& text = Text();
    // Read before locking, because afterwards the pages are locked in either case and a first lock
    // could not be told from a repeated one.
    const bool wereLocked = HasLockedPages();
    ClearUndo();
    LockedPages(text).LockPages();
    // Locking again only gives a notice. A first lock asks about revision mode only while that
    // mode is off, so the toggle here can only turn it on.
    if (wereLocked)
        Notice(kRelockedNotice);
    else if (!text.Data().Data().mRevisionMgr.GetRevisionMode() &&
             Confirm(kRevisionModeMessage, kRevisionModeExplanation))
        ToggleRevisionMode();
    // The selection collapses to a caret at its start.
    text.SetSelection(OBRangeSpec(text.RangeOf(gSelectionRangeSpec).mStart), 1);
    MarkModified();
}

void OBSPCommandHndlr::UnlockPages(UnlockScope scope)
{
    // The question comes before anything is touched, so a refusal leaves the pages, the undo
    // history and the modified state as they were.
    if (!Confirm(scope == UnlockScope::All ? kUnlockAllMessage : kUnlockAddedMessage))
        return;
    OBSPText& text = Text();
    {
        const OBWaitCursor wait;
        LockedPages(text).Unlock(scope == UnlockScope::All ? OBLockedPageMgr::UnlockScope::All
                                                          : OBLockedPageMgr::UnlockScope::AddedPages);
        // Page breaks can move anywhere in the script once pages are unlocked, so the whole text
        // is invalidated, still under the wait cursor.
        text.InvalidateRange(gDocumentRangeSpec);
    }
    ClearUndo();
    MarkModified();
}

void OBSPCommandHndlr::RelockFromSelection()
{
    // The locked pages are tested first, so a script without them returns without asking a
    // question that has no meaning there.
    if (!HasLockedPages() || !Confirm(kRelockMessage))
        return;
    OBSPText& text = Text();
    LockedPages(text).RenumberFrom(text.RangeOf(gSelectionRangeSpec).mStart);
    ClearUndo();
    MarkModified();
}

void OBSPCommandHndlr::MoveLockedPageToParagraph(const OBLockedPageMgr::RelockChooser& chooser)
{
    if (!HasLockedPages() || !Confirm(kMoveMessage))
        return;
    OBSPText& text = Text();
    // The page is to begin at a paragraph, so a selection that starts in the middle of one is
    // taken back to the paragraph's start.
    const std::int32_t paragraph = text.ParagraphWithoutReturn(text.RangeOf(gSelectionRangeSpec).mStart).mStart;
    // Only a real move clears the undo history and marks the document modified. A refusal beeps,
    // and a cancelled chooser ends quietly, since the user already knows.
    switch (LockedPages(text).Relock(paragraph, chooser)) {
    case OBLockedPageMgr::RelockResult::Moved:
        ClearUndo();
        MarkModified();
        return;
    case OBLockedPageMgr::RelockResult::RefusedFirstPage: OBUserLiason::Get().Beep(1); return;
    case OBLockedPageMgr::RelockResult::Cancelled: return;
    }
}

void OBSPCommandHndlr::EditLockedBreak(LockedBreak change)
{
    if (!HasLockedPages() || !Confirm(change == LockedBreak::Add ? kAddBreakMessage : kRemoveBreakMessage))
        return;
    OBSPText& text = Text();
    const std::int32_t start = text.RangeOf(gSelectionRangeSpec).mStart;
    if (change == LockedBreak::Add) {
        // Only the start of the selection counts for both changes; its length plays no part. A
        // refused removal returns before MarkModified, so it does not leave the document marked as
        // changed.
        LockedPages(text).AddPageAt(start);
    } else if (!LockedPages(text).RemovePageAt(start)) {
        // The first page always stays.
        OBUserLiason::Get().Beep(1);
        return;
    }
    MarkModified();
}

void OBSPCommandHndlr::EditPageLabel()
{
    if (!HasLockedPages())
        return;
    const std::optional<std::string> entered =
        AskText(OBStringResource(kPageLabelTitle).GetString(), OBOmbrelString(kPageLabelPrompt), {});
    // Only cancelling stops here. The prompt starts out empty, and an empty entry that is
    // confirmed still goes on to SetLabelAt.
    if (!entered)
        return;
    OBSPText& text = Text();
    LockedPages(text).SetLabelAt(text.RangeOf(gSelectionRangeSpec).mStart, *entered);
    // A changed label needs more than the modified mark: DidChangeMarks also notifies the text and
    // the listeners to scene numbers.
    DidChangeMarks();
}
