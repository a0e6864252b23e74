// The view of a ruler above a text pane: it places the ruler's model in a window, draws its scale and markers
// scrolled with the text, and follows a press on it through the run loop until the button comes up.
//
// Ruler coordinates have their zero at the left edge of the client's page area; the origin is where that edge lies
// in the view.
#pragma once

#include "TxeText/Common/ruler/OBRuler.h"
#include "platform/framework/LView.h"
#include "platform/framework/URegistrar.h"

#include <memory>

class OBGraphics;
class OMMouseTracker;

class OMRuler : public LView, public OBRuler {
public:
    static constexpr ClassIDT class_ID = FourCC("RulR");

    explicit OMRuler(LStream& stream);
    explicit OMRuler(const Drawing::Rect& frame, PaneIDT paneID = 0);
    ~OMRuler() override;

    // Tests replace the tracker that reads the mouse while a press is held.
    void SetMouseTracker(std::shared_ptr<OMMouseTracker> tracker) { mMouseTracker = std::move(tracker); }

    bool IsShown() const override { return IsVisible(); }
    // (0, 0) without a client.
    OBGenericPoint<int> Origin() const override;
    // The view's frame in ruler coordinates.
    OBGenericRect<int> Frame() const override;
    void InvalidateRect(const OBGenericRect<int>&) override { LPane::Refresh(); }
    void Redraw() override { LPane::Refresh(); }
    // A view x to the port x at which the client draws its guide line.
    std::int32_t ToClientX(std::int32_t x) const override;

    using LView::Draw;
    using OBRuler::Draw;
    void ResizeFrameBy(int widthDelta, int heightDelta, bool refresh) override;

protected:
    void DrawSelf(Drawing::Port& port) override;
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;

private:
    // Ticks every eighth of an inch with the inches numbered, the half inch inside each page edge shaded, and the
    // default tab stops between the indents.
    void DrawScale(OBGraphics& graphics) const;
    void DrawDefaultTabs(OBGraphics& graphics) const;
    OBMouseEvent MakeMouseEvent(const EventRecord& event, Drawing::Point localPoint) const;
    Drawing::Point LocalMouse() const;

    std::shared_ptr<OMMouseTracker> mMouseTracker;
    // Where the origin was at the last drawing: the tab well keeps its place in the view when it moves.
    int mDrawnOriginX = 0;
};
