/*
 * Execute does its work in Switch, which measures the caret's offset from the top before and after
 * the mode changes and scrolls the text by the difference. IsCurrent serves both as the menu check
 * mark and as the test that skips a needless switch.
 */
#include "Common/script-pane/OBChangeDisplayModeCommand.h"

#include "Common/collaboration/OBCollabFactory.h"
#include "TxeText/Common/editing/OBTextDisplay.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/StHideSelection.h"

namespace {

constexpr double kUnscaled = 1000.0;

} // namespace

bool OBChangeDisplayModeCommand::IsCurrent()
{
    return mDisplay.GetDisplayMode() == mMode;
}

bool OBChangeDisplayModeCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(!OBCollabFactory::IsSessionActive() && mDisplay.CanUseDisplayMode(mMode));
    target.SetChecked(IsCurrent());
    return true;
}

bool OBChangeDisplayModeCommand::Execute()
{
    if (!IsCurrent() && mDisplay.GetTxeText() != nullptr)
        Switch();
    return true;
}

void OBChangeDisplayModeCommand::Switch()
{
    OBTxeText& text = *mDisplay.GetTxeText();
    const StHideSelection hidden(text);
    // Both guards last until the method returns and are destroyed in reverse order, this one
    // before the hidden selection.
    const OBTextUpdateGuard bracket(text, 1);
    const int before = mDisplay.CaretTopOffset();
    mDisplay.SetDisplayMode(mMode);
    OBNotificationCenter::Instance().Post(kChangeDisplayMode, static_cast<OBDisplayPane*>(&mDisplay));
    // This may scroll, so the second offset is measured after it.
    mDisplay.SelectAndReveal(0, gSelectionRangeSpec);
    const int after = mDisplay.CaretTopOffset();
    // The offsets are the device's, the scroll the text's.
    const double zoom = text.ScaleThousandths() / kUnscaled;
    // At a scale of 2000 the zoom is 2: a caret that stood at 300 and is now at 100 needs a scroll
    // of (300 - 100) / 2 = 100.
    text.ScrollByPixels(0, static_cast<int>((before - after) / zoom));
    mDisplay.RevealSelection();
    mDisplay.Refresh();
}

bool OBDisabledChangeDisplayModeCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(false);
    target.SetChecked(IsCurrent());
    return true;
}
