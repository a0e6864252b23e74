/*
 * Moves a text display to the next or previous script note by searching for its embedded
 * reference. A note that is found is selected and shown; with none left in that direction it beeps
 * and the selection stays. A display without a script text is ignored.
 */
#include "Common/OBScriptNoteFinder.h"

#include "Common/OBSPText.h"
#include "Common/OBScriptNote.h"
#include "Core/Common/OBFindReplace.h"
#include "Core/Common/OBSharedRangeSpecs.h"
#include "Core/Common/OBUserLiason.h"

namespace {

constexpr std::int32_t kFoundPlacement = 1;

} // namespace

void OBScriptNoteFinder::GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string&)
{
    OBSPText* text = ScriptTextOf(display);
    if (text == nullptr)
        return;
    // A search back starts at the selection's start and a search forward at its end, so with 40 to
    // 45 selected they begin at 40 and 45. The offset then holds the place found.
    const OBGenericRange<int> selection = text->RangeOf(gSelectionRangeSpec);
    std::int32_t offset = previous ? selection.mStart : selection.mEnd;
    if (text->FindEmbeddedRef(previous ? OBSearchDirection::Backward : OBSearchDirection::Forward, offset,
                              OBScriptNote::kType)
            .IsEmpty()) {
        OBUserLiason::Get().Beep(1);
        return;
    }
    ShowFound(display, {offset, offset + OBTxeText::kEmbedLength}, kFoundPlacement);
}
