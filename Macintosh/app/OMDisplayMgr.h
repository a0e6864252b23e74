// Finds the front document window in the window list, whatever dialogs or palettes lie above it, and turns the
// windows' repeated activations into one "Active Document Changed" whenever the active document really changes.
#pragma once

#include "Common/script-pane/OBDisplayMgr.h"
#include "Core/Common/base/OBNotificationCenter.h"

class OMDocument;
class OMDocumentWindow;

class OMDisplayMgr : public OBDisplayMgr, public OBObserver {
public:
    // Windows of these pane IDs are document windows: scripts, rich texts and title pages.
    static constexpr int kScriptWindowID = 1000;
    static constexpr int kRichTextWindowID = 4500;
    static constexpr int kTitlePageWindowID = 4600;

    OMDisplayMgr() = default;
    ~OMDisplayMgr() noexcept override;

    // A script window's active panel's pane, else the front document window's text pane.
    OBDisplayPane* GetActiveDisplayPane() override;
    OBTextDisplay* GetActiveDisplay() override;
    OBDocument* GetActiveDocument() override;
    // That of the front document window when it is a script window.
    OBSplitView* GetActiveSplitView() override;
    void StartObserving() override;
    void Notify(const OBNotification& notification) override;

    // The first visible document window from the front; null when there is none.
    static OMDocumentWindow* GetFrontDocumentWindow();
    static OMDocument* GetFrontMacDocument();

private:
    // Only compared with the document of the next window activated, never used to reach it.
    const OBDocument* mActiveDocument = nullptr;
};
