/*
 * Steps from the selection to the nearest script note by searching the text for embedded
 * references of the note type, then shows the one found.
 */
#include "Common/script-pane/finders/OBScriptNoteFinder.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Core/Common/text-services/OBFindReplace.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/questions/OBUserLiason.h"

namespace {

constexpr std::int32_t kNoteFoundPlacement = 1;

} // namespace

void OBScriptNoteFinder::GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string&)
{
    OBSPText* text = ScriptTextOf(display);
    if (text == nullptr)
        return;
    const OBGenericRange<int> selection = text->RangeOf(gSelectionRangeSpec);
    // The offset goes in as the place to search from and is read again below as the place of the
    // note found.
    std::int32_t offset = previous ? selection.mStart : selection.mEnd;
    if (text->FindEmbeddedRef(previous ? OBSearchDirection::Backward : OBSearchDirection::Forward, offset,
                              OBScriptNote::kType)
            .IsEmpty()) {
        OBUserLiason::Get().Beep(1);
        return;
    }
    ShowFound(display, {offset, offset + OBTxeText::kEmbedLength}, kNoteFoundPlacement);
}
