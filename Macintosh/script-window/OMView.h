// The base of every panel view that a split view can hold: a framework view that the platform-neutral code reaches
// as an OBView, with the operations every panel answers and the frame that marks the panel the user works in.
#pragma once

#include "Common/split-view/OBView.h"
#include "Core/Common/values/OBColor.h"
#include "platform/framework/LView.h"
#include "platform/framework/URegistrar.h"

#include <cstdint>
#include <string_view>

class LCommander;

class OMView : public LView, public OBView {
public:
    explicit OMView(LStream& stream);
    explicit OMView(const Drawing::Rect& frame, PaneIDT paneID = 0);

    // The display pane as a commander; null when there is none or it is no commander.
    virtual LCommander* GetTargetCommander();
    // Brings the view's labels and pop-ups up to date with its pane.
    virtual void UpdateControls() {}
    virtual void EndEditing() {}
    virtual void CommitEditing() {}
    virtual void SetRulerVisible(bool /*shown*/) {}
    virtual bool IsTargeted();
    // The view's commander was the last of its super-commander's to have the keys: it has them, or gets them back
    // when its window does.
    bool HadTheKeysLast();
    virtual void ActivatePane() {}
    virtual void SyncScrollFrom(OMView& /*other*/) {}
    virtual void RefreshScrollBars() {}
    virtual void WillTakeFocus() {}
    // The split view has put the view in place and shows it.
    virtual void PanelInstalled() {}

    // Makes the view's commander the target and posts "Pane Activated" for its display pane; nothing when it has no
    // commander or that is the target already.
    void TakeFocus();
    // Into the window's port, around the frame and outside it: a ring in the desktop's highlight colour while the
    // view is targeted, else five gray outlines from the frame's own border outwards.
    void DrawFocusFrame();
    // The ring or outlines drawn again at the next update, as the view's pane gains or loses the keys.
    void RefreshFocusFrame();

    void Refresh() override { LPane::Refresh(); }
};

// A colour menu's name of one of the sixteen standard colours, compared exactly; any other name asks the user,
// starting from black, and gives (-1, -1, -1) when the user cancels.
OBColor ColorFromName(std::string_view name);
// A zoom item's percentage ("150") snapped to the scale, in thousandths, that the text draws at; text that holds
// no number gives the smallest.
std::int32_t ZoomFromText(std::string_view text);
