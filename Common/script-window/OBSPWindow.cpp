/*
 * Reacts to three notifications once StartObserving has registered the window: a changed script
 * refreshes the inactive panel, and a scene drop or a chosen card moves a script panel to the
 * scene. The handlers look the panels up in the split view at each call and keep no pointers to
 * them, so the panels may be rearranged between notifications.
 */
#include "Common/script-window/OBSPWindow.h"

#include "Common/scene-panes/OBPaneNavigator.h"
#include "Common/scene-panes/OBIndexCardPane.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/split-view/OBSplitView.h"
#include "Common/split-view/OBView.h"

OBSPWindow::~OBSPWindow()
{
    // The center was given this raw pointer, so it has to be withdrawn before the window is gone.
    OBNotificationCenter::Instance().RemoveObserver(this, "");
}

OBScript& OBSPWindow::GetScript()
{
    return GetSPDocument()->GetScript();
}

void OBSPWindow::StartObserving()
{
    OBNotificationCenter& center = OBNotificationCenter::Instance();
    center.AddObserver(this, kScriptChanged, &GetScript());
    // No sender is named for the scene notifications, so their handlers check for themselves that
    // it is one of this window's panes.
    center.AddObserver(this, kDragAndDropScene, nullptr);
    center.AddObserver(this, kGotToScene, nullptr);
}

void OBSPWindow::ShowScriptPanel()
{
    const OBSPText& text = *GetSPDocument()->GetSPText();
    int mode = kSpeedMode;
    if (text.IsPageLayoutOn())
        mode = text.IsPageView() ? kPageMode : kNormalMode;
    mSplitView->SetPanel(OBPanel::kFirst, OBView::kScriptPanel, mode);
}

void OBSPWindow::Notify(const OBNotification& notification)
{
    const std::string name = notification.GetName();
    if (name == kScriptChanged)
        RefreshInactivePanel();
    else if (name == kDragAndDropScene)
        FollowSceneDrop(notification.GetSender());
    else if (name == kGotToScene)
        GoToScene(notification.GetSender());
}

void OBSPWindow::GoToScene(const void* sender)
{
    if (!mSplitView->IsSplit())
        return;
    OBView* active = mSplitView->GetActivePanel();
    OBView* inactive = mSplitView->GetInactivePanel();
    if (active == nullptr || inactive == nullptr || inactive->GetPanelType() != OBView::kScriptPanel)
        return;
    OBDisplayPane* pane = active->GetDisplayPane();
    auto* cards = dynamic_cast<OBIndexCardPane*>(pane);
    // The sender is compared with the OBDisplayPane pointer, not with cards, whose address as a
    // derived type may differ under multiple inheritance.
    if (cards == nullptr || sender != static_cast<const void*>(pane))
        return;
    // Choosing with no card selected leads nowhere.
    const std::int32_t scene = cards->GetFirstSelectedIndex();
    if (scene < 0)
        return;
    MakePaneNavigator(inactive->GetDisplayPane())->GoToScene(scene);
    mSplitView->SetActivePanel(inactive);
}

void OBSPWindow::FollowSceneDrop(const void* sender)
{
    OBScenePane* scenes = nullptr;
    OBDisplayPane* script = nullptr;
    for (OBView* panel : {mSplitView->GetFirstPanel(), mSplitView->GetSecondPanel()}) {
        OBDisplayPane* pane = panel != nullptr ? panel->GetDisplayPane() : nullptr;
        // The sending pane is never taken for the script panel as well, and a sender that is no
        // scene pane leaves scenes null, so nothing moves.
        if (pane != nullptr && sender == static_cast<const void*>(pane))
            scenes = dynamic_cast<OBScenePane*>(pane);
        else if (pane != nullptr && panel->GetPanelType() == OBView::kScriptPanel)
            script = pane;
    }
    if (scenes != nullptr && script != nullptr)
        MakePaneNavigator(script)->GoToScene(scenes->CurrentSceneIndex());
}

void OBSPWindow::RefreshInactivePanel()
{
    OBView* inactive = mSplitView->GetInactivePanel();
    if (!inactive)
        return;
    const auto isScript = [](OBView* panel) { return panel && panel->GetPanelType() == OBView::kScriptPanel; };
    // Any other pairing refreshes whichever panel is inactive, which is the script panel itself
    // when the cards are active.
    if (isScript(mSplitView->GetFirstPanel()) && isScript(mSplitView->GetSecondPanel()))
        return;
    inactive->Refresh();
}

bool OBSPWindow::IsOwnPane(const void* sender) const
{
    for (OBView* panel : {mSplitView->GetFirstPanel(), mSplitView->GetSecondPanel()})
        if (panel && sender == static_cast<const void*>(panel->GetDisplayPane()))
            return true;
    return false;
}
