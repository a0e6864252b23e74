// A lightweight pane of the framework: a frame inside its super view, drawn into its window's port
// with its own local coordinates and clip, and clicked through the window.
#pragma once

#include "Core/Common/graphics/OBPaintSurface.h"
#include "platform/drawing/DrawingPort.h"
#include "platform/toolbox/Events.h"

#include <memory>
#include <vector>

class LAttachment;
class LView;
class LWindow;

using PaneIDT = SInt32;

// A click as a pane's attachments see it.
struct SMouseDownEvent {
    EventRecord macEvent;
    Drawing::Point whereLocal;
};

// Which edges of a pane keep their distance to the same edges of its super view when that resizes.
struct SBooleanRect {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

class LPane : public OBSurfacePane {
public:
    // The frame is in the super view's local coordinates; local (0, 0) is the frame's top-left.
    explicit LPane(const Drawing::Rect& frame, PaneIDT paneID = 0);
    ~LPane() override;
    LPane(const LPane&) = delete;
    LPane& operator=(const LPane&) = delete;

    PaneIDT GetPaneID() const { return mPaneID; }
    void SetPaneID(PaneIDT paneID) { mPaneID = paneID; }
    SInt32 GetUserCon() const { return mUserCon; }
    void SetUserCon(SInt32 userCon) { mUserCon = userCon; }

    LView* GetSuperView() const { return mSuperView; }
    virtual LWindow* GetWindow() const;
    const Drawing::Rect& GetFrame() const { return mFrame; }
    // Refreshes both the old and the new place.
    void SetFrame(const Drawing::Rect& frame);
    Drawing::Rect CalcPortFrameRect() const;
    // The top-left stays; the frame grows by the deltas (shrinks for negative ones).
    virtual void ResizeFrameBy(int widthDelta, int heightDelta, bool refresh);
    void MoveBy(int horizontalDelta, int verticalDelta, bool refresh);
    void SetFrameBinding(const SBooleanRect& binding) { mBinding = binding; }
    // The super view grew by the deltas: bound edges follow it.
    void AdaptToSuperFrameSize(int widthDelta, int heightDelta, bool refresh);

    // A pane shows only while it and every view above it are visible.
    virtual void Show();
    virtual void Hide();
    bool IsVisible() const;
    // Panes that are widgets follow through PlaceChanged.
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    bool IsEnabled() const { return mEnabled; }

    // Called once the pane and every pane made with it from the same description are in place; the pane's own
    // attachments then hear msg_DrawOrPrint.
    void FinishCreate();
    // An attachment its description gave the pane, kept for the pane's life.
    void AdoptAttachment(std::unique_ptr<LAttachment> attachment);
    // Panes that are widgets follow their place and visibility through this.
    virtual void PlaceChanged() {}

    bool PointIsInFrame(Drawing::Point portPoint) const;
    // The mouse moved over the pane without a button down; `localPoint` in the pane's coordinates.
    virtual void AdjustMouseSelf(Drawing::Point /*localPoint*/) {}
    // The window draws the pane again at its next update.
    void Refresh() const;

    // Draws the pane, clipped to its frame and to `portClip`, with the port put back afterwards.
    virtual void Draw(Drawing::Port& port, const Drawing::Region& portClip);
    // Whether drawing paints every pixel of the frame, so that nothing need be erased under the pane first.
    virtual bool FillsFrame() const { return false; }
    // Sets the window's port as Draw does, for drawing outside an update.
    void FocusPort() const;
    // `portPoint` is where the click hit, in port coordinates; disabled panes ignore clicks. A pane that takes
    // attachments lets them see the click first.
    virtual void Click(const EventRecord& event, Drawing::Point portPoint);

    OBGenericPoint<int> PortToLocal(const OBGenericPoint<int>& point) const override;
    OBGenericPoint<int> LocalToPort(const OBGenericPoint<int>& point) const override;
    OBGenericPoint<int> GlobalToPort(const OBGenericPoint<int>& point) const override;
    OBGenericPoint<int> PortToGlobal(const OBGenericPoint<int>& point) const override;

protected:
    // The port's origin is the pane's local (0, 0) and its clip the visible part of the frame.
    virtual void DrawSelf(Drawing::Port& /*port*/) {}
    virtual void ClickSelf(const EventRecord& /*event*/, Drawing::Point /*localPoint*/) {}
    virtual void FinishCreateSelf() {}
    // The pane's window became the active one.
    virtual void ActivateSelf() {}
    // The part of `portClip` inside the frame, in port coordinates.
    Drawing::Region ClipToFrame(const Drawing::Region& portClip) const;

private:
    friend class LView;

    void SetEnabled(bool enabled)
    {
        mEnabled = enabled;
        PlaceChanged();
    }

    // The old and the new place are refreshed when asked.
    void PlaceFrame(const Drawing::Rect& frame, bool refresh);
    // Origin at the pane's local (0, 0); `portClip` limited to the frame.
    void FocusPortOn(Drawing::Port& port, const Drawing::Region& portClip) const;

    Drawing::Rect mFrame;
    SBooleanRect mBinding;
    PaneIDT mPaneID;
    SInt32 mUserCon = 0;
    LView* mSuperView = nullptr;
    std::vector<std::unique_ptr<LAttachment>> mAdopted;
    bool mVisible = true;
    bool mEnabled = true;
};
