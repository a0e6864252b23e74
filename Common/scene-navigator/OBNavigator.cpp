/*
 * Owns the navigator palette and turns two notifications into scene moves. The single instance
 * registers for both names when it is made, and Notify picks the handler by name. Both handlers
 * look up the panes at that moment through the display manager, keep none of them, and do nothing
 * when a needed pane is absent.
 */
#include "Common/scene-navigator/OBNavigator.h"

#include "Common/scene-navigator/OBNavigateSceneMessage.h"
#include "Common/scene-navigator/OBNavigatorWindow.h"
#include "Common/scene-navigator/OBNavigatorWindowFactory.h"
#include "Common/scene-panes/OBPaneNavigator.h"
#include "Common/scene-panes/OBScenePane.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/split-view/OBSplitView.h"
#include "Common/split-view/OBView.h"
#include "Core/Common/base/OBPalette.h"
#include "Core/Common/prefs/OBPreference.h"

OBNavigator& OBNavigator::Instance()
{
    static OBNavigator navigator;
    return navigator;
}

OBNavigator::OBNavigator()
{
    MakeWindow();
    OBNotificationCenter& center = OBNotificationCenter::Instance();
    center.AddObserver(this, kSceneDoubleClick, nullptr);
    center.AddObserver(this, kNavigateScene, nullptr);
}

OBNavigator::~OBNavigator()
{
    OBNotificationCenter::Instance().RemoveObserver(this, std::string());
    DestroyWindow();
}

void OBNavigator::MakeWindow()
{
    // An existing window is kept; Install runs in either case, with null when there is no window
    // to install.
    if (OBNavigatorWindowFactory* factory = OBNavigatorWindowFactory::Instance(); factory != nullptr && !mWindow)
        mWindow = factory->Create();
    OBPalette::Install(OBPalette::Kind::Navigator, mWindow.get());
}

void OBNavigator::ShowAtStart()
{
    // A program started again in the same process, as tests do, gets a new palette.
    MakeWindow();
    // Starts as true, so the palette is shown if the preference call leaves the value as it is.
    bool visible = true;
    OBPreference().GetBool("Navigator Visible", visible);
    if (visible && mWindow)
        mWindow->Show();
}

void OBNavigator::DestroyWindow()
{
    // Taken out of OBPalette before it is deleted, so that no pointer to a dead window stays
    // there.
    OBPalette::Install(OBPalette::Kind::Navigator, nullptr);
    mWindow.reset();
}

void OBNavigator::Notify(const OBNotification& notification)
{
    const std::string name = notification.GetName();
    if (name == kNavigateScene)
        NavigateToScene(notification);
    else if (name == kSceneDoubleClick)
        OpenSceneInOtherPanel();
}

void OBNavigator::NavigateToScene(const OBNotification& notification)
{
    OBDisplayMgr* displays = OBDisplayMgr::Instance();
    OBDisplayPane* pane = displays != nullptr ? displays->GetActiveDisplayPane() : nullptr;
    // A notification without a message, or with one of another type, gives null here and is
    // ignored below.
    const auto* message = dynamic_cast<const OBNavigateSceneMessage*>(notification.GetMessage());
    if (pane == nullptr || message == nullptr)
        return;
    MakePaneNavigator(pane)->GoToScene(message->GetSceneIndex());
    // The click was in the palette: the document window becomes the active one again and takes the keys.
    pane->ActivateWindow();
}

void OBNavigator::OpenSceneInOtherPanel()
{
    OBDisplayMgr* displays = OBDisplayMgr::Instance();
    if (displays == nullptr)
        return;
    auto* pane = dynamic_cast<OBScenePane*>(displays->GetActiveDisplayPane());
    OBSplitView* split = displays->GetActiveSplitView();
    if (pane == nullptr || split == nullptr || !split->IsSplit())
        return;
    // Read from the source pane before the active panel changes; -1 means there is no scene to
    // open. With index 4 selected, the other panel becomes active and its navigator goes to index
    // 4.
    const std::int32_t scene = pane->GetFirstSelectedIndex();
    OBView* other = split->GetInactivePanel();
    if (scene == -1 || other == nullptr || other->GetDisplayPane() == nullptr)
        return;
    const std::shared_ptr<OBPaneNavigator> navigator = MakePaneNavigator(other->GetDisplayPane());
    split->SetActivePanel(other);
    navigator->GoToScene(scene);
}
