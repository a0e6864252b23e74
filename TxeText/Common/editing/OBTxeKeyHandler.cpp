/*
 * Hands a key to the text engine as one typed character, then brings the view and the observers up
 * to date. The text is warned before the engine runs and told of the change only after the caret
 * is settled, so observers that read the selection find the new one.
 */
#include "TxeText/Common/editing/OBTxeKeyHandler.h"

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeModes.h"

namespace {

constexpr std::uint32_t kShiftBit = 0x1;
constexpr std::uint32_t kCommandBit = 0x200;
constexpr std::uint32_t kSelectionMoved = 2;

} // namespace

bool OBTxeKeyHandler::Handle()
{
    std::uint32_t modifiers = 0;
    if (mEvent.IsShiftDown())
        modifiers |= kShiftBit;
    if (mEvent.IsCommandDown())
        modifiers |= kCommandBit;
    // The engine takes bytes with a length, here 1, so only the low eight bits of the character go
    // through.
    const auto character = static_cast<std::uint8_t>(mEvent.GetKey().GetCharacter());
    mText.NotifyWillChange();
    txeInsertTyped(mText.EngineDocument(), &character, 1, -1, kTxeInputTyped, modifiers,
                   mText.EffectiveDrawMode(kTxeDrawDefault));
    mText.RevealAnchor();
    // A Shift move can leave a range selected, and then there is no caret to show.
    if (mText.RangeOf(gSelectionRangeSpec).IsEmpty())
        mText.ShowCaret();
    mText.NotifyChanged(kSelectionMoved, false);
    OBNotificationCenter::Instance().Post(kSelectionChanged, static_cast<const OBTextInterface*>(&mText));
    return true;
}
