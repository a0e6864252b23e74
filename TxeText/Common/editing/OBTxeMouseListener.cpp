/*
 * Translates mouse events into the engine's click tracking, one phase each for press, movement and
 * release, and warns the text before each tracked phase. The three handlers share mActionRan: a
 * press sets it when it runs an embedded object's action, movement is ignored while it is set, and
 * release clears it. They therefore rely on arriving in the order press, movement, release.
 */
#include "TxeText/Common/editing/OBTxeMouseListener.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSentenceRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeModes.h"

namespace {

constexpr std::uint32_t kShiftFlag = 0x1;
constexpr std::uint32_t kDoubleClickFlag = 0x2;
constexpr std::uint32_t kTripleClickFlag = 0x4;
constexpr std::uint32_t kCommandFlag = 0x200;

} // namespace

std::uint32_t OBTxeMouseListener::ClickModifiers(const OBMouseEvent& event)
{
    std::uint32_t modifiers = 0;
    if (event.IsShiftDown())
        modifiers |= kShiftFlag;
    if (event.IsCommandDown())
        modifiers |= kCommandFlag;
    // The two click flags exclude each other: a count of 2 sets only the double flag, and 3 or
    // more only the triple one.
    if (event.GetClickCount() == 2)
        modifiers |= kDoubleClickFlag;
    else if (event.GetClickCount() > 2)
        modifiers |= kTripleClickFlag;
    return modifiers;
}

bool OBTxeMouseListener::MouseDown(const OBMouseEvent& event)
{
    mText.NotifyWillChange();
    // One left from a press that never ran it is stale.
    if (mText.TakePendingMouseAction())
        mActionRan = true;
    mText.TrackClick(event.GetLocation(), kTxeMouseDown, ClickModifiers(event));
    mText.MouseHook(event);
    // Asked for only after the click is tracked and the hook has run, since an action armed by
    // this press does not exist earlier. Taking it out of the text gives this block ownership, so
    // it is destroyed once performed.
    if (const std::unique_ptr<OBMouseAction> action = mText.TakePendingMouseAction()) {
        mActionRan = true;
        action->Perform(event);
    }
    return true;
}

void OBTxeMouseListener::MouseDragged(const OBMouseEvent& event)
{
    if (mActionRan)
        return;
    mText.NotifyWillChange();
    mText.TrackClick(event.GetLocation(), kTxeMouseStillDown, ClickModifiers(event) | OBTxeText::kClickDragging);
}

void OBTxeMouseListener::MouseUp(const OBMouseEvent& event)
{
    mText.NotifyWillChange();
    mText.TrackClick(event.GetLocation(), kTxeMouseUp, ClickModifiers(event));
    // Read after the engine has finished the click, so both adjustments below judge the final
    // selection. They cannot both apply, as one needs it empty and the other not. For example, a
    // triple click that selected 10 to 25 with the mark at 24 ends as 10 to 24.
    const OBGenericRange<int> selection = mText.RangeOf(gSelectionRangeSpec);
    if (event.IsCommandDown() && selection.IsEmpty())
        mText.SetSelection(gSelectionSentenceSpec, 1);
    // A triple click takes the line without its paragraph mark, so that typing over it keeps the paragraph.
    if (event.GetClickCount() > 2 && !selection.IsEmpty() && mText.CharAt(selection.mEnd - 1) == '\r')
        mText.SetSelection(OBRangeSpec(selection.mStart, selection.mEnd - 1), 1);
    mActionRan = false;
}
