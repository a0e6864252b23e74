// The platform-neutral part of a script's window: it opens the window on a script panel in the mode the text's
// layout suits, keeps an index-card or outline panel in step with the script beside it, and shows scenes dropped in
// its scene panel in its script panel. Rearranging the panels changes nothing of the script: the arrangement is
// saved with the script's next save.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"

class OBScript;
class OBSPDocument;
class OBSplitView;

class OBSPWindow : public OBObserver {
public:
    OBSPWindow() = default;
    ~OBSPWindow() override;
    OBSPWindow(const OBSPWindow&) = delete;
    OBSPWindow& operator=(const OBSPWindow&) = delete;

    // Null when the window's document is no script.
    virtual OBSPDocument* GetSPDocument() = 0;
    OBScript& GetScript();
    // Null until the platform window has made it.
    OBSplitView* GetSplitView() const { return mSplitView; }

    // Once the split view and the document are in place; the window hears nothing before.
    void StartObserving();
    // The first panel becomes a script panel: speed view for a text not laid out in pages, else page or normal view
    // as the text's page view flag says.
    void ShowScriptPanel();
    // Display modes of a script panel.
    static constexpr int kPageMode = 0;
    static constexpr int kSpeedMode = 1;
    static constexpr int kNormalMode = 2;

    void Notify(const OBNotification& notification) override;

protected:
    void SetSplitView(OBSplitView* splitView) { mSplitView = splitView; }
    // Whether the sender is the display pane of one of this window's panels.
    bool IsOwnPane(const void* sender) const;

private:
    // A panel beside the script shows the new scene list; two script panels already show it.
    void RefreshInactivePanel();
    // The script panel beside the scene pane that sent the drop goes to the first dropped scene.
    void FollowSceneDrop(const void* sender);
    // A card chosen in the active panel: the script panel beside it goes to the card's scene and takes the keys.
    void GoToScene(const void* sender);

    OBSplitView* mSplitView = nullptr;
};
