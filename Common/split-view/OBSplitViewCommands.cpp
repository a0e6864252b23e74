/*
 * Carries out the split view's menu commands and reports their state to the menu. Each command
 * holds a reference to the view and the value it stands for; Execute changes the view and then
 * posts a notification, while UpdateStatus compares the view's present state with that value. The
 * disabled flag is fixed at construction and is read only by UpdateStatus.
 */
#include "Common/split-view/OBSplitViewCommands.h"

#include "Common/split-view/OBSplitView.h"
#include "Common/split-view/OBView.h"
#include "Core/Common/base/OBNotificationCenter.h"

namespace {

void PostSplitViewChanged(OBSplitView& splitView)
{
    // The cast passes the address of the view's OBSubject part, which can differ from the view's
    // own address if it has several bases.
    OBNotificationCenter::Instance().Post(kSplitViewChanged, static_cast<const OBSubject*>(&splitView));
}

} // namespace

OBChangePanelTypeCommand::OBChangePanelTypeCommand(OBSplitView& splitView, int panelType, int displayMode,
                                                   bool disabled)
    : mSplitView(splitView), mPanelType(panelType), mDisplayMode(displayMode), mDisabled(disabled)
{
}

bool OBChangePanelTypeCommand::IsShown()
{
    // With no active panel nothing counts as shown, so the item stays unchecked.
    OBView* active = mSplitView.GetActivePanel();
    return active && active->GetPanelType() == mPanelType && GetPanelDisplayMode(*active) == mDisplayMode;
}

bool OBChangePanelTypeCommand::Execute()
{
    if (IsShown())
        return true;
    // The change comes before the notification, so that observers who look at the view find the
    // new arrangement.
    mSplitView.SetPanel(mSplitView.GetActivePanelIndex(), mPanelType, mDisplayMode);
    PostSplitViewChanged(mSplitView);
    return true;
}

bool OBChangePanelTypeCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(!mDisabled);
    target.SetChecked(IsShown());
    return true;
}

OBSplitViewCommand::OBSplitViewCommand(OBSplitView& splitView, std::int16_t splitMode, bool disabled)
    : mSplitView(splitView), mSplitMode(splitMode), mDisabled(disabled)
{
}

bool OBSplitViewCommand::Execute()
{
    // Choosing the present mode again succeeds without a notification.
    if (mSplitView.GetSplitMode() == mSplitMode)
        return true;
    mSplitView.SetSplitMode(mSplitMode);
    PostSplitViewChanged(mSplitView);
    return true;
}

bool OBSplitViewCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(!mDisabled);
    target.SetChecked(mSplitView.GetSplitMode() == mSplitMode);
    return true;
}

OBSwapPanelsCommand::OBSwapPanelsCommand(OBSplitView& splitView, bool disabled)
    : mSplitView(splitView), mDisabled(disabled)
{
}

bool OBSwapPanelsCommand::Execute()
{
    mSplitView.SwapPanels();
    PostSplitViewChanged(mSplitView);
    return true;
}

bool OBSwapPanelsCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(mSplitView.IsSplit() && !mDisabled);
    target.SetChecked(false);
    return true;
}
