/*
 * Gives a pane its place, visibility, drawing and clicks, all worked out from a frame kept in the
 * super view's coordinates. Port coordinates are found on demand by walking up the super views, so
 * moving a view moves its contents without touching their frames. Changes of place go through
 * PlaceFrame, which invalidates the window and calls PlaceChanged. Drawing and clicks both turn
 * port coordinates into local ones before the pane's own DrawSelf or ClickSelf runs.
 */
#include "platform/framework/LPane.h"

#include "platform/framework/LAttachment.h"
#include "platform/framework/LView.h"
#include "platform/framework/LWindow.h"

namespace {

// The content region's corner is where port (0, 0) lies on the screen: with content at (200, 150),
// global (230, 170) is port (30, 20).
OBGenericPoint<int> WindowOrigin(const LWindow& window)
{
    Rect bounds;
    GetWindowBounds(window.GetMacWindow(), kWindowContentRgn, &bounds);
    return {bounds.left, bounds.top};
}

} // namespace

LPane::LPane(const Drawing::Rect& frame, PaneIDT paneID) : mFrame(frame), mPaneID(paneID) {}

LPane::~LPane() = default;

void LPane::FinishCreate()
{
    // The pane finishes itself first, so its attachments meet a completed pane.
    FinishCreateSelf();
    for (const std::unique_ptr<LAttachment>& attachment : mAdopted)
        attachment->Execute(msg_DrawOrPrint, this);
}

void LPane::AdoptAttachment(std::unique_ptr<LAttachment> attachment)
{
    mAdopted.push_back(std::move(attachment));
}

LWindow* LPane::GetWindow() const
{
    return mSuperView ? mSuperView->GetWindow() : nullptr;
}

void LPane::SetFrame(const Drawing::Rect& frame)
{
    PlaceFrame(frame, true);
}

// Refresh reads mFrame, so it must run once before the change for the old area and once after for
// the new one.
void LPane::PlaceFrame(const Drawing::Rect& frame, bool refresh)
{
    if (refresh)
        Refresh();
    mFrame = frame;
    PlaceChanged();
    if (refresh)
        Refresh();
}

// Each super view adds its own top-left: a frame from 5 to 25 across, in a view whose left is 100
// in the port, gives 105 to 125.
Drawing::Rect LPane::CalcPortFrameRect() const
{
    Drawing::Rect rect = mFrame;
    for (const LPane* view = mSuperView; view; view = view->mSuperView) {
        rect.left += view->mFrame.left;
        rect.right += view->mFrame.left;
        rect.top += view->mFrame.top;
        rect.bottom += view->mFrame.top;
    }
    return rect;
}

void LPane::ResizeFrameBy(int widthDelta, int heightDelta, bool refresh)
{
    PlaceFrame({mFrame.top, mFrame.left, mFrame.bottom + heightDelta, mFrame.right + widthDelta}, refresh);
}

void LPane::MoveBy(int horizontalDelta, int verticalDelta, bool refresh)
{
    PlaceFrame({mFrame.top + verticalDelta, mFrame.left + horizontalDelta, mFrame.bottom + verticalDelta,
                mFrame.right + horizontalDelta},
               refresh);
}

// With a frame from 10 to 50 across and a super view 20 wider, binding only the right edge gives
// 30 to 70, binding both gives 10 to 70, and any other binding leaves it alone.
void LPane::AdaptToSuperFrameSize(int widthDelta, int heightDelta, bool refresh)
{
    // An edge bound at both sides stretches; bound only at the far side, the pane moves.
    const int moveH = mBinding.right && !mBinding.left ? widthDelta : 0;
    const int moveV = mBinding.bottom && !mBinding.top ? heightDelta : 0;
    const int growH = mBinding.right && mBinding.left ? widthDelta : 0;
    const int growV = mBinding.bottom && mBinding.top ? heightDelta : 0;
    if (moveH != 0 || moveV != 0)
        MoveBy(moveH, moveV, refresh);
    if (growH != 0 || growV != 0)
        ResizeFrameBy(growH, growV, refresh);
}

void LPane::Show()
{
    // Set before Refresh, which does nothing for an invisible pane.
    mVisible = true;
    PlaceChanged();
    Refresh();
}

void LPane::Hide()
{
    // Must come before the flag is cleared, or the area the pane leaves would not be invalidated.
    Refresh();
    mVisible = false;
    PlaceChanged();
}

bool LPane::IsVisible() const
{
    return mVisible && (!mSuperView || mSuperView->IsVisible());
}

// The right and bottom edges are outside, so a point on the border of two adjoining panes belongs
// to just one.
bool LPane::PointIsInFrame(Drawing::Point portPoint) const
{
    const Drawing::Rect frame = CalcPortFrameRect();
    return portPoint.h >= frame.left && portPoint.h < frame.right && portPoint.v >= frame.top &&
           portPoint.v < frame.bottom;
}

void LPane::Refresh() const
{
    if (LWindow* window = GetWindow(); window && IsVisible()) {
        const Drawing::Rect frame = CalcPortFrameRect();
        window->InvalidateRect(OBGenericRect<int>(frame.left, frame.top, frame.right, frame.bottom));
    }
}

Drawing::Region LPane::ClipToFrame(const Drawing::Region& portClip) const
{
    Drawing::Region clip(CalcPortFrameRect());
    clip.Intersect(portClip);
    return clip;
}

void LPane::Draw(Drawing::Port& port, const Drawing::Region& portClip)
{
    if (!mVisible)
        return;
    // An empty clip returns before the port is touched, so there is no state to put back.
    Drawing::Region clip = ClipToFrame(portClip);
    if (clip.IsEmpty())
        return;
    const Drawing::PortState saved = port.GetState();
    FocusPortOn(port, clip);
    DrawSelf(port);
    port.SetState(saved);
}

// Starts from the whole port's bounds and leaves the port focused; without a window or port it
// does nothing.
void LPane::FocusPort() const
{
    if (LWindow* window = GetWindow(); window && window->GetPort())
        FocusPortOn(*window->GetPort(), ClipToFrame(Drawing::Region(window->GetPort()->GetPortBounds())));
}

void LPane::FocusPortOn(Drawing::Port& port, const Drawing::Region& portClip) const
{
    const Drawing::Rect frame = CalcPortFrameRect();
    Drawing::Region clip = portClip;
    // The clip comes in port coordinates and must shift with the origin: for a frame at left 100,
    // a clip edge at 110 becomes local 10.
    clip.Offset(-frame.left, -frame.top);
    port.SetOrigin({-frame.left, -frame.top});
    port.SetClip(clip);
}

void LPane::Click(const EventRecord& event, Drawing::Point portPoint)
{
    if (!mEnabled)
        return;
    const Drawing::Rect frame = CalcPortFrameRect();
    SMouseDownEvent click{event, {portPoint.h - frame.left, portPoint.v - frame.top}};
    // Attachments get a pointer to the click, so their changes to it reach ClickSelf; a false
    // result ends the click here.
    if (auto* host = dynamic_cast<LAttachable*>(this); host && !host->ExecuteAttachments(msg_Click, &click))
        return;
    ClickSelf(click.macEvent, click.whereLocal);
}

OBGenericPoint<int> LPane::PortToLocal(const OBGenericPoint<int>& point) const
{
    const Drawing::Rect frame = CalcPortFrameRect();
    return point - OBGenericPoint<int>(frame.left, frame.top);
}

OBGenericPoint<int> LPane::LocalToPort(const OBGenericPoint<int>& point) const
{
    const Drawing::Rect frame = CalcPortFrameRect();
    return point + OBGenericPoint<int>(frame.left, frame.top);
}

OBGenericPoint<int> LPane::GlobalToPort(const OBGenericPoint<int>& point) const
{
    const LWindow* window = GetWindow();
    return window ? point - WindowOrigin(*window) : point;
}

OBGenericPoint<int> LPane::PortToGlobal(const OBGenericPoint<int>& point) const
{
    const LWindow* window = GetWindow();
    return window ? point + WindowOrigin(*window) : point;
}
