/*
 * Carries out format menu items by handing each stored value to a short-lived OBTxeCmdHandler
 * through Apply, which leaves undo and selection to the handler. Scaling goes to the text
 * directly, since it changes the view and not the format.
 */
#include "TxeText/Common/commands/OBTxeCommand.h"

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"

OBTxeCommand::OBTxeCommand(OBTextInterface* text) : mText(dynamic_cast<OBTxeText*>(text))
{
}

bool OBFontMenuCommand::Execute()
{
    return Apply([this](OBTxeCmdHandler& handler) { handler.SetFontName(mFontName); });
}

bool OBFontSizeMenuCommand::Execute()
{
    const std::int32_t size = OBStringUtil::StringToInt(mSize);
    // Item text without a usable number gives no positive size, and the command then answers false
    // before any handler is made.
    return size > 0 && Apply([size](OBTxeCmdHandler& handler) { handler.SetFontSize(size); });
}

bool OBSpaceBeforeMenuCommand::Execute()
{
    return Apply([this](OBTxeCmdHandler& handler) { handler.SetSpaceBefore(mLines); });
}

bool OBColorMenuCommand::Execute()
{
    return Apply([this](OBTxeCmdHandler& handler) { handler.SetTextColor(mColor); });
}

bool OBHiliteColorMenuCommand::Execute()
{
    return Apply([this](OBTxeCmdHandler& handler) { handler.SetHighlightColor(mColor); });
}

bool OBScalingMenuCommand::Execute()
{
    if (mText == nullptr)
        return false;
    // The writer zooms to look at what they type: a caret in view before stays in view after.
    const OBGenericRange<int> selection = mText->RangeOf(gSelectionRangeSpec);
    // Must be worked out before the scale changes, because the visible offsets move with the zoom.
    // Only the selection's start is tested, so a long selection may run out of view.
    const bool caretShown =
        selection.mStart >= mText->TopVisibleOffset() && selection.mStart <= mText->BottomVisibleOffset();
    mText->SetScaleThousandths(mScale);
    mText->RecenterPages();
    if (caretShown)
        mText->ScrollToRange(1, selection);
    mText->InvalidateAll();
    OBNotificationCenter::Instance().Post(kCheckMaxScrollChanged, static_cast<OBTextInterface*>(mText));
    return true;
}
