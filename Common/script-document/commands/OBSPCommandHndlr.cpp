/*
 * Carries out the commands on script notes, omitted scenes and revision marks, and holds the
 * helpers that the class's other commands share. A command reaches the text through GetSPDocument,
 * which must not return null, and changes the managers kept in the text's data. Edits that belong
 * to one undo step are made within a StUndoGroup, and the commands mark the document modified once
 * their change is made. Hiding and showing goes through SetNotesHidden, which also renews the
 * layout.
 */
#include "Common/script-document/commands/OBSPCommandHndlr.h"

#include "Common/collaboration/OBCollabFactory.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBFindReplace.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"

namespace {

constexpr std::int32_t kRevisionUndoName = 1011;
constexpr std::int32_t kInsertUndoName = 16;
// Where a scene range starts when there is no such scene.
constexpr std::int32_t kNoOffset = 0x7FFFFFFF;

bool IsHidden(const OBScriptNoteMgr& notes, std::int32_t kind)
{
    // Any kind other than kScriptNotes counts as omitted scenes, here and in SetHidden, so a new
    // kind needs its own branch in both.
    return kind == OBSPCommandHndlr::kScriptNotes ? notes.AreScriptNotesHidden() : notes.AreOmittedScenesHidden();
}

void SetHidden(OBScriptNoteMgr& notes, std::int32_t kind, bool hidden)
{
    if (kind == OBSPCommandHndlr::kScriptNotes)
        notes.SetScriptNotesHidden(hidden);
    else
        notes.SetOmittedScenesHidden(hidden);
}

} // namespace

bool OBSPCommandHndlr::Confirm(std::int32_t message, std::int32_t explanation)
{
    // The alert answers 2 for the confirming button; any other answer is a refusal.
    return OBShowAlert(OBOmbrelString(message), OBOmbrelString(explanation), 2, OBDialogTypeCaution) == 2;
}

void OBSPCommandHndlr::Notice(std::int32_t message)
{
    OBShowAlert(OBOmbrelString(message), {}, 0, OBDialogTypeNote);
}

std::optional<std::string> OBSPCommandHndlr::AskText(const std::string& title, const std::string& prompt,
                                                     const std::string& preset)
{
    const OBAskTextResult result = OBAskForText(prompt, title, preset, "OK", Filter(Filter::kPlainText, -1));
    // Cancelling gives no value, while an empty text that was entered is still an answer; callers
    // must test the optional and not the string.
    if (result.IsCancelled())
        return std::nullopt;
    return result.mText;
}

OBSPText& OBSPCommandHndlr::Text()
{
    return *GetSPDocument()->GetSPText();
}

void OBSPCommandHndlr::MarkModified()
{
    GetSPDocument()->SetModified(true);
}

void OBSPCommandHndlr::ClearUndo()
{
    GetSPDocument()->Clear();
}

void OBSPCommandHndlr::DidChangeMarks()
{
    constexpr std::uint32_t kContentChanged = 1;
    OBSPText& text = Text();
    text.NotifyChanged(kContentChanged, false);
    MarkModified();
    const OBTextInterface* sender = &text;
    OBNotificationCenter::Instance().Post(kSceneNumbersChanged, sender);
}

bool OBSPCommandHndlr::IsEditable()
{
    OBSPDocument& document = *GetSPDocument();
    return !document.IsLocked() && !OBCollabFactory::IsSessionDocument(document);
}

bool OBSPCommandHndlr::HasLockedPages()
{
    return Text().Data().Data().mLockedPageMgr.HasLockedPages();
}

// ---- Hidden objects and script notes

void OBSPCommandHndlr::SetNotesHidden(bool hidden, std::int32_t kind)
{
    OBSPText& text = Text();
    OBScriptNoteMgr& notes = text.Data().Data().mScriptNoteMgr;
    if (IsHidden(notes, kind) == hidden)
        return;
    // The flag changes before the layout below, which would otherwise still work from the old
    // state.
    SetHidden(notes, kind, hidden);
    std::int32_t first = -1;
    std::int32_t last = -1;
    // FindEmbeddedRef moves the offset to the object it finds, and adding 2 steps past that
    // object. With objects at 10 and 40 the searches start at 0, 12 and 42, which leaves first at
    // 10 and last at 40; the text from 10 to 42 is then invalidated and laid out through 42.
    for (std::int32_t offset = 0; !text.FindEmbeddedRef(OBSearchDirection::Forward, offset, kind).IsEmpty();
         offset += 2) {
        if (first == -1)
            first = offset;
        last = offset;
    }
    if (first == -1)
        return;
    text.InvalidateRange(OBRangeSpec(first, last + 2));
    text.LayOutThrough(OBRangeSpec(last + 2));
}

void OBSPCommandHndlr::ToggleOmittedScenesHidden()
{
    SetNotesHidden(!Text().Data().Data().mScriptNoteMgr.AreOmittedScenesHidden(), kOmittedScenes);
    MarkModified();
}

void OBSPCommandHndlr::ToggleScriptNotesHidden()
{
    SetNotesHidden(!Text().Data().Data().mScriptNoteMgr.AreScriptNotesHidden(), kScriptNotes);
    MarkModified();
}

void OBSPCommandHndlr::InsertScriptNote()
{
    OBSPText& text = Text();
    text.ScrollToSelectionStart();
    // Notes are shown first, so that the new one does not go in hidden. This happens before the
    // undo group opens and is no part of it.
    SetNotesHidden(false, kScriptNotes);
    const StUndoGroup group(text, kInsertUndoName);
    text.Data().Data().mScriptNoteMgr.InsertNote(text, OBScriptNoteMgr::NoteWindow::Open);
    MarkModified();
}

// ---- Revisions

void OBSPCommandHndlr::SetRevisionOnSelection(std::int32_t revisionID)
{
    OBSPText& text = Text();
    // A selection that already has this stamp is left alone, so no needless change is made to the
    // text.
    if (text.RevisionStampOf(gSelectionRangeSpec) == revisionID)
        return;
    text.SetRevisionStamp(revisionID, gSelectionRangeSpec);
}

void OBSPCommandHndlr::MarkRevised()
{
    OBSPText& text = Text();
    text.ScrollToSelectionStart();
    const StUndoGroup group(text, kRevisionUndoName);
    SetRevisionOnSelection(text.Data().Data().mRevisionMgr.CurrentRevision()->GetID());
    MarkModified();
}

void OBSPCommandHndlr::ClearRevised()
{
    OBSPText& text = Text();
    // Declared before the undo group and so destroyed after it: the text update ends only when the
    // undo step is complete.
    const OBTextUpdateGuard update(text, 1);
    text.ScrollToSelectionStart();
    const StUndoGroup group(text, kRevisionUndoName);
    // Stamp 0 stands for no revision. The deletion marks are kept apart from the stamps and are
    // removed separately below.
    SetRevisionOnSelection(0);
    const OBGenericRange<int> selection = text.RangeOf(gSelectionRangeSpec);
    text.DeletionMgr().RemoveRunsInRange(-1, {selection.mStart, selection.mEnd});
    MarkModified();
}

void OBSPCommandHndlr::ToggleRevisionMode()
{
    OBRevisionMgr& revisions = Text().Data().Data().mRevisionMgr;
    revisions.SetRevisionMode(!revisions.GetRevisionMode());
    Text().ReapplyCaret();
    MarkModified();
}

// ---- Omitted scenes

void OBSPCommandHndlr::ToggleOmitScene()
{
    OBSPText& text = Text();
    OBScript& script = text.Script();
    // The scene index and range below come from the scene list, which must match the text before
    // either is read.
    script.UpdateSceneListNow();
    const OBGenericRange<int> scene = script.GetScene(script.SceneIndexAtSelection()).Range();
    if (scene.mStart == kNoOffset || scene.IsEmpty())
        return;
    // The search starts at the scene's start but does not stop at its end, so the offset found is
    // compared with mEnd. For a scene from 100 to 180 and an omitted one at 250, the search finds
    // 250, which is not below 180: the scene is omitted, and the one at 250 is left alone.
    std::int32_t found = scene.mStart;
    const bool omitted = !text.FindEmbeddedRef(OBSearchDirection::Forward, found, kOmittedScenes).IsEmpty() &&
                         found < scene.mEnd;
    // Omitted scenes are shown before another is added, so that what replaces the scene can be
    // seen.
    if (!omitted)
        SetNotesHidden(false, kOmittedScenes);
    {
        const StUndoGroup group(text, kInsertUndoName);
        if (omitted)
            text.RestoreOmittedScene(found);
        else
            text.OmitScene(scene);
    }
    // Either edit changes which scenes the text holds and where they start, so the list is told
    // after the undo group has closed.
    script.SceneListChanged();
    MarkModified();
}
