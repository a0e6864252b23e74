// The split view's geometry: where the panels and the splitter band lie, how the band follows the mouse and the
// view's size, and how the band is drawn.
#include "Macintosh/script-window/OMSplitView.h"

#include "Core/Common/base/OBException.h"
#include "Macintosh/script-window/OMSplitterDragTracker.h"
#include "Macintosh/script-window/OMView.h"
#include "platform/toolbox/Appearance.h"
#include "platform/toolbox/Cursors.h"
#include "platform/framework/LWindow.h"

#include <algorithm>
#include <cmath>

namespace {

// Taken from OBSplitView so that drawing, hit testing and panel placement all use one thickness.
constexpr int kBand = OBSplitView::kSplitterThickness;
// No panel may be smaller along the split axis.
constexpr int kMinPanelSize = 0;

using Drawing::Color;

constexpr Color Gray(std::uint16_t level)
{
    return {level, level, level};
}

// The dimple in the middle of the band, row by row from the top, each row from the left.
constexpr Color kGrip[5][5] = {
    {Gray(0xC5C5), Gray(0xC3C3), Gray(0xDEDE), Gray(0xCECE), Gray(0xC7C7)},
    {Gray(0xADAD), {0xB4B4, 0xB4B4, 0x9292}, Gray(0xE2E2), Gray(0xE3E3), Gray(0xCECE)},
    {Gray(0x7171), {0x9191, 0x9292, 0x9292}, {0xB4B4, 0xB5B5, 0xB4B4}, Gray(0xC2C2), {0xB7B7, 0xB7B7, 0xB6B6}},
    {Gray(0xA4A4), Gray(0x6666), Gray(0x7F7F), Gray(0x8888), Gray(0xADAD)},
    {Gray(0xC5C5), Gray(0xA5A5), Gray(0x7070), Gray(0xA5A5), Gray(0xC5C5)},
};

int NonNegative(int extent)
{
    return std::max(0, extent);
}

} // namespace

// Space left around each panel for its focus ring, 0 unless kInsetForFocusRing is set. The outset
// starts at 0, so that is also the answer if the theme call stores nothing.
int OMSplitView::GetPanelInset() const
{
    if ((mSplitFlags & kInsetForFocusRing) == 0)
        return 0;
    SInt32 outset = 0;
    GetThemeMetric(kThemeMetricFocusRectOutset, &outset);
    return outset;
}

// The whole frame along the split axis, band included. A position equal to the extent therefore
// puts the band just past the far edge and leaves the second panel no room.
int OMSplitView::GetSplitExtent() const
{
    return mSplitMode == kSideBySide ? GetFrame().Width() : GetFrame().Height();
}

// Positive positions stand as they are, 0 means the middle, and negative ones count back from the
// far edge. With an extent of 400, 0 gives 200 and -100 gives 300. The result is not limited here:
// -500 would give -100, which ClampPosition rejects.
int OMSplitView::NormalizePosition(int position) const
{
    if (position > 0)
        return position;
    if (position == 0)
        return GetSplitExtent() / 2;
    return GetSplitExtent() + position;
}

// A position outside 0 to the extent throws instead of being limited, so callers must bring it
// into range first. With a minimum panel size of 0, every position in that range comes back
// unchanged, whatever snap says.
int OMSplitView::ClampPosition(int position, bool snap) const
{
    const int extent = GetSplitExtent();
    if (position < 0 || position > extent)
        throw OBAssert(1202, "Macintosh/OMSplitView");
    if (mFirstPanel && kMinPanelSize > position)
        position = snap ? 0 : kMinPanelSize;
    if (mSecondPanel && position > extent - kMinPanelSize)
        position = snap ? extent : extent - kMinPanelSize;
    return position;
}

void OMSplitView::SetSplitterPosition(std::int16_t position, bool layout)
{
    // A stored position may come from a larger window.
    const int within = std::clamp<int>(position, 0, GetSplitExtent());
    // Limited beforehand, so ClampPosition cannot throw: a stored 500 in a view 300 wide becomes
    // 300.
    mSplitterPosition = static_cast<std::int16_t>(mSecondPanel ? ClampPosition(within, false) : within);
    if (layout)
        LayoutPanels(true);
}

// Unlike SetSplitterPosition, this does not limit the position first, so it must already lie
// within the extent. Drag positions do, because PositionOfLocalPoint makes them.
void OMSplitView::TakePosition(int position)
{
    mSplitterPosition = static_cast<std::int16_t>(mSecondPanel ? ClampPosition(position, false) : position);
    LayoutPanels(true);
}

// mSplitterPosition is the band's near edge: the first panel ends there and the second starts
// kBand further on, each drawn in by the inset. A lone first panel gets the whole view. Rectangles
// are given as top, left, bottom, right, and may come out inverted near an edge, which PlacePanel
// evens out.
void OMSplitView::LayoutPanels(bool refresh)
{
    const int inset = GetPanelInset();
    const int width = GetFrame().Width();
    const int height = GetFrame().Height();
    const int p = mSplitterPosition;
    if (mFirstPanel && !mSecondPanel) {
        PlacePanel(*mFirstPanel, {inset, inset, height - inset, width - inset});
    } else if (mFirstPanel && mSecondPanel && mSplitMode == kSideBySide) {
        PlacePanel(*mFirstPanel, {inset, inset, height - inset, p - inset});
        PlacePanel(*mSecondPanel, {inset, p + kBand + inset, height - inset, width - inset});
    } else if (mFirstPanel && mSecondPanel) {
        PlacePanel(*mFirstPanel, {inset, inset, p - inset, width - inset});
        PlacePanel(*mSecondPanel, {p + kBand + inset, inset, height - inset, width - inset});
    }
    if (refresh)
        Refresh();
    // Panels that moved leave old pixels behind, so the next DrawSelf paints the background white
    // once.
    mErasePending = true;
}

// Works by differences from the panel's present frame. A target running from 50 to 40 has a width
// of -10 and is placed with width 0. Neither step redraws, as LayoutPanels refreshes the whole
// view afterwards.
void OMSplitView::PlacePanel(OMView& panel, const Drawing::Rect& frame)
{
    const Drawing::Rect& now = panel.GetFrame();
    panel.MoveBy(frame.left - now.left, frame.top - now.top, false);
    panel.ResizeFrameBy(NonNegative(frame.Width()) - now.Width(), NonNegative(frame.Height()) - now.Height(), false);
}

// Keeps the split in proportion as the view changes size. The old extent has to be read before the
// base class resizes the frame, and the base is told not to refresh because LayoutPanels does so
// once the panels fit.
void OMSplitView::ResizeFrameBy(int widthDelta, int heightDelta, bool refresh)
{
    const int oldExtent = GetSplitExtent();
    LView::ResizeFrameBy(widthDelta, heightDelta, false);
    const int extent = GetSplitExtent();
    // The old extent is the divisor below, so a view that had no size keeps its position.
    if (mSecondPanel && oldExtent > 0) {
        // Position 100 of 400 becomes 150 when the view grows to 600. The fraction is dropped:
        // position 1 of 400 shrunk to 200 gives 0.5, hence 0, and that collapses the first panel
        // below.
        const int scaled = static_cast<int>(std::trunc(static_cast<double>(mSplitterPosition) * extent / oldExtent));
        // A position that scaling leaves alone, such as 0, must not set off another collapse.
        if (scaled != mSplitterPosition) {
            const int snapped = ClampPosition(scaled, mSnapToEdges);
            if (snapped == 0)
                CollapsePanel(OBPanel::kFirst);
            else if (snapped == extent)
                CollapsePanel(OBPanel::kSecond);
            else
                mSplitterPosition = static_cast<std::int16_t>(ClampPosition(snapped, false));
        }
    }
    LayoutPanels(refresh);
}

// A negative position stands for the current one. The rectangle reaches one pixel past the view at
// both ends of the band, so the end lines of its outline fall outside the view and only the two
// long edges show.
Drawing::Rect OMSplitView::GetSplitterRect(int position) const
{
    const int p = position < 0 ? mSplitterPosition : position;
    const int width = GetFrame().Width();
    const int height = GetFrame().Height();
    if (mSplitMode == kSideBySide)
        return {-1, p, height + 1, p + kBand};
    return {p, -1, p + kBand, width + 1};
}

// Without a second panel there is no band to hit. The right and bottom edges are exclusive,
// matching where the second panel begins.
bool OMSplitView::IsInSplitter(Drawing::Point localPoint) const
{
    const Drawing::Rect band = GetSplitterRect();
    return mSecondPanel && localPoint.h >= band.left && localPoint.h < band.right && localPoint.v >= band.top &&
           localPoint.v < band.bottom;
}

int OMSplitView::PositionOfLocalPoint(Drawing::Point localPoint) const
{
    // The band stays whole inside the view.
    const int h = std::clamp(localPoint.h, 0, std::max(0, GetFrame().Width() - kBand));
    // The inner maximum keeps the upper bound at 0 in a view thinner than the band, since
    // std::clamp needs its bounds in order.
    const int v = std::clamp(localPoint.v, 0, std::max(0, GetFrame().Height() - kBand));
    return mSplitMode == kSideBySide ? h : v;
}

WindowRef OMSplitView::GetTrackingPort()
{
    LWindow* window = GetWindow();
    return window ? window->GetMacWindow() : nullptr;
}

std::int16_t OMSplitView::PositionFromPoint(std::int32_t horizontal, std::int32_t vertical)
{
    const OBGenericPoint<int> local = PortToLocal({horizontal, vertical});
    return static_cast<std::int16_t>(PositionOfLocalPoint({local.mX, local.mY}));
}

// Called by the tracker from inside its loop, after it has stored the new position, so
// GetCurrentPosition and newPosition agree here. The window is drawn at once because control does
// not return to the event loop until the button comes up.
void OMSplitView::MoveSplitter(std::int16_t oldPosition, std::int16_t newPosition)
{
    if (oldPosition == newPosition)
        return;
    TakePosition(mTracker->GetCurrentPosition());
    DrawNow();
}

void OMSplitView::DrawNow()
{
    if (LWindow* window = GetWindow()) {
        window->DrawPanes();
        window->ShowPort();
    }
}

void OMSplitView::ClickSelf(const EventRecord& /*event*/, Drawing::Point localPoint)
{
    if (!IsInSplitter(localPoint))
        return;
    FocusPort();
    // Returns only when the drag is over. The drag starts from the clicked point, not from the
    // stored position, so the call below is what applies a click without any move.
    mTracker->StartDrag(static_cast<std::int16_t>(PositionOfLocalPoint(localPoint)));
    TakePosition(mTracker->GetCurrentPosition());
}

// Selects the panel under the mouse before the base class handles the click. Points in the band
// are left out, so comparing with the band's near edge is enough to tell the panels apart. The
// refresh redraws both focus frames.
void OMSplitView::Click(const EventRecord& event, Drawing::Point portPoint)
{
    const OBGenericPoint<int> local = PortToLocal({portPoint.h, portPoint.v});
    if (IsSplit() && !IsInSplitter({local.mX, local.mY})) {
        const int along = mSplitMode == kSideBySide ? local.mX : local.mY;
        OMView* clicked = along < mSplitterPosition ? mFirstPanel : mSecondPanel;
        if (clicked != GetActivePanelView()) {
            SelectPanel(clicked);
            Refresh();
        }
    }
    LView::Click(event, portPoint);
}

void OMSplitView::AdjustMouseSelf(Drawing::Point localPoint)
{
    if (IsInSplitter(localPoint))
        SetThemeCursor(mSplitMode == kSideBySide ? kThemeResizeLeftRightCursor : kThemeResizeUpDownCursor);
    else
        SetArrowCursor();
}

void OMSplitView::DrawSelf(Drawing::Port& port)
{
    if (mErasePending) {
        const Drawing::PortState saved = port.GetState();
        port.SetForeColor(Drawing::kWhite);
        port.PaintRect({0, 0, GetFrame().Height(), GetFrame().Width()});
        port.SetState(saved);
        mErasePending = false;
    }
    // Focus frames reach outside their panels, so the band is drawn after them and covers any part
    // that runs into it.
    DrawPanelFrames();
    // Unsplit, the single panel's frame lies where the band would.
    if (mSecondPanel && (mSplitFlags & kNoSplitterBand) == 0)
        DrawSplitter(port);
}

void OMSplitView::DrawPanelFrames()
{
    for (OMView* panel : {mFirstPanel, mSecondPanel})
        if (panel)
            panel->DrawFocusFrame();
}

void OMSplitView::DrawSplitter(Drawing::Port& port) const
{
    const Drawing::PortState saved = port.GetState();
    port.PenNormal();
    const Drawing::Rect band = GetSplitterRect();
    port.SetForeColor(Gray(0xAAAA));
    port.FrameRect(band);
    const Drawing::Rect inside{band.top + 1, band.left + 1, band.bottom - 1, band.right - 1};
    port.SetForeColor(Gray(0xC8C8));
    port.PaintRect(inside);
    DrawGrip(port, band);
    port.SetState(saved);
}

// Paints the 5 by 5 dimple one pixel at a time, with row 2, column 2 on the band's centre. A
// centre at 104 puts the columns at 102 to 106.
void OMSplitView::DrawGrip(Drawing::Port& port, const Drawing::Rect& band)
{
    const int centreH = band.left + band.Width() / 2;
    const int centreV = band.top + band.Height() / 2;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column) {
            const int h = centreH + column - 2;
            const int v = centreV + row - 2;
            port.SetForeColor(kGrip[row][column]);
            port.PaintRect({v, h, v + 1, h + 1});
        }
}
