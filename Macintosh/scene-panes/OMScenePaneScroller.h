// The scroller around a scene pane's table: its vertical bar shows how far the table's image is scrolled and how
// tall it is, and its arrows, page areas and thumb scroll the table. Cards and rows fill the width, so the
// horizontal bar is left out and the vertical one runs the full height.
#pragma once

#include "platform/framework/LScrollerView.h"
#include "platform/framework/URegistrar.h"

class OMScenePane;

class OMScenePaneScroller : public LScrollerView {
public:
    static constexpr ClassIDT class_ID = FourCC("SPsl");
    static constexpr PaneIDT kPaneID = FourCC("SCRL");
    // What an arrow, and one turn of the wheel, scrolls, in pixels.
    static constexpr int kLineStep = 16;

    explicit OMScenePaneScroller(LStream& stream);

    // Null when the scroller holds no scene table ('TABL').
    OMScenePane* GetScenePane() const { return mScenePane; }
    void AdjustScrollBars() override;

protected:
    void FinishCreateSelf() override;
    void VertScroll(SInt16 part) override;
    void ThumbScroll(LScrollBar* bar, SInt32 value) override;

private:
    OMScenePane* mScenePane = nullptr;
};
