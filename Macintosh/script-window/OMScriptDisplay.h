// The pane in which a screenplay is written: a text pane over the script's text that takes the script's key rules,
// tells which scenes its selection touches, switches the script's display modes, closes smart type when it is
// clicked or loses the keyboard, and redraws the page headers once after the writer pauses while revisions are
// marked.
#pragma once

#include "Common/script-pane/OBScriptDisplay.h"
#include "Core/Common/base/OBPeriodicAction.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"

#include <memory>

class OMScriptDisplay;

// Redraws its pane once, then lets its timer go.
class OBHeaderRefresher : public OBPeriodicAction {
public:
    explicit OBHeaderRefresher(OMScriptDisplay& pane) : mPane(pane) {}
    void Perform() override;

private:
    OMScriptDisplay& mPane;
};

class OMScriptDisplay : public OMTxeTextPP, public OBScriptDisplay {
public:
    static constexpr ClassIDT class_ID = FourCC("Scdi");
    // Half a second into the writer's pause.
    static constexpr std::int32_t kHeaderRefreshDelayMs = 500;

    explicit OMScriptDisplay(LStream& stream);
    OMScriptDisplay(const Drawing::Rect& frame, LCommander* superCommander, PaneIDT paneID = 0);
    ~OMScriptDisplay() override;

    // A screenplay text brings its key rules; any other text, or none, the generic ones.
    void SetPlug(OBTxeText* text) override;

    OBSPText* GetSPText() override;
    OBGenericRange<int> GetSelectionRange() override { return GetSelectionPair(); }
    OBDisplayPane& GetDisplayPane() override { return *this; }
    void SetDisplayMode(int mode) override { OBScriptDisplay::SetDisplayMode(mode); }
    int GetDisplayMode() override { return OBScriptDisplay::GetDisplayMode(); }
    bool CanUseDisplayMode(int mode) override { return OBScriptDisplay::CanUseDisplayMode(mode); }

    // A parenthetical may open with a small letter.
    std::unique_ptr<OBIgnoreUncapPolicy> NewIgnoreUncapPolicy() override;

    // Redraws the whole pane, headers included, and ends the pending refresh.
    void RefreshHeaders();

protected:
    void SelectionChanged(const OBGenericRange<int>& previous) override;
    // While revisions are marked, schedules one header refresh unless one is pending.
    void TextChanged() override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;
    // The text is checked again, since another pane may have changed what was ignored or learnt.
    void BeTarget() override;
    void DontBeTarget() override;

private:
    // The panel's focus ring shows whether this pane has the keys.
    void RefreshPanelFrame();

    std::unique_ptr<OBPeriodicActionInvoker> mHeaderRefreshInvoker;
    OBHeaderRefresher mHeaderRefresher{*this};
};
