/*
 * Hides or shows script notes or omitted scenes across a script. The switch in the note manager
 * changes first, and then the stretch of text holding such objects is laid out again, so that the
 * layout sees the new state.
 */
#include "Common/OBSPCommandHndlr.h"

#include "Common/OBSPDocument.h"
#include "Common/OBSPText.h"
#include "Core/Common/OBFindReplace.h"
#include "Core/Common/OBRangeSpec.h"

namespace {

bool IsHidden(const OBScriptNoteMgr& notes, std::int32_t kind)
{
    // A kind other than script notes is taken as omitted scenes, here and in SetHidden.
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

void OBSPCommandHndlr::SetNotesHidden(bool hidden, std::int32_t kind)
{
    OBSPText& text = *GetSPDocument()->GetSPText();
    OBScriptNoteMgr& notes = text.Data().Data().mScriptNoteMgr;
    // Spares the text a new layout when the state would not change.
    if (IsHidden(notes, kind) == hidden)
        return;
    SetHidden(notes, kind, hidden);
    std::int32_t first = -1;
    std::int32_t last = -1;
    // The search moves offset to the object it finds, and the step of 2 passes over that object's
    // two characters. Objects at 10 and 40 give first 10 and last 40, so the range below is 10 to
    // 42.
    for (std::int32_t offset = 0; !text.FindEmbeddedRef(OBSearchDirection::Forward, offset, kind).IsEmpty();
         offset += 2) {
        if (first == -1)
            first = offset;
        last = offset;
    }
    // No such object means nothing to lay out, but the switch stays set for objects added later.
    if (first == -1)
        return;
    text.InvalidateRange(OBRangeSpec(first, last + 2));
    text.LayOutThrough(OBRangeSpec(last + 2));
}

void OBSPCommandHndlr::ToggleOmittedScenesHidden()
{
    OBSPDocument& document = *GetSPDocument();
    SetNotesHidden(!document.GetSPText()->Data().Data().mScriptNoteMgr.AreOmittedScenesHidden(), kOmittedScenes);
    // SetNotesHidden does not mark the document itself, so the command does.
    document.SetModified(true);
}
