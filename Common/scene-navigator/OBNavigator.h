// The scene navigator of the program: its palette, and the two requests it serves for the other panes: going to
// a scene in the active pane, and opening a scene double-clicked in a scene pane in the other half of a split window.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"

#include <memory>

class OBNavigatorWindow;

class OBNavigator : public OBObserver {
public:
    // Made on first use with its palette, from the installed factory.
    static OBNavigator& Instance();

    ~OBNavigator() override;
    OBNavigator(const OBNavigator&) = delete;
    OBNavigator& operator=(const OBNavigator&) = delete;

    // Null once destroyed, or without a factory.
    OBNavigatorWindow* GetNavigatorWindow() const { return mWindow.get(); }
    // Shows the palette unless it was hidden when the program last ran.
    void ShowAtStart();
    void DestroyWindow();

    void Notify(const OBNotification& notification) override;

private:
    OBNavigator();
    void MakeWindow();

    void NavigateToScene(const OBNotification& notification);
    void OpenSceneInOtherPanel();

    std::unique_ptr<OBNavigatorWindow> mWindow;
};
