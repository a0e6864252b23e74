/*
 * Paints a bevelled strip and, once it has been clicked, a coloured band across it. A click only
 * stores its height and asks for a refresh, and the band appears when the strip is next drawn.
 */
#include "Macintosh/script-window/OMParAttachmentPane.h"

namespace {

constexpr Drawing::Color kGutterFill{0xE000, 0xE000, 0xE000};
constexpr Drawing::Color kGutterFrame{0x8000, 0x8000, 0x8000};
constexpr Drawing::Color kBevelLight{0xFFFF, 0xFFFF, 0xFFFF};
constexpr Drawing::Color kBevelDark{0xB000, 0xB000, 0xB000};
constexpr Drawing::Color kMarker{0x5000, 0x7000, 0xC000};

void Line(Drawing::Port& port, Drawing::Color color, Drawing::Point from, Drawing::Point to)
{
    port.SetForeColor(color);
    port.MoveTo(from);
    port.LineTo(to);
}

} // namespace

OMParAttachmentPane::OMParAttachmentPane(LStream& stream) : LPane(stream.RequireFrame(), stream.ReadPaneID()) {}

void OMParAttachmentPane::DrawSelf(Drawing::Port& port)
{
    // These are the last pixels inside the frame: a strip 16 wide gives 15. Rectangles add the 1
    // back because their far edges are exclusive.
    const int right = GetFrame().Width() - 1;
    const int bottom = GetFrame().Height() - 1;
    port.SetForeColor(kGutterFill);
    port.PaintRect({0, 0, bottom + 1, right + 1});
    port.SetForeColor(kGutterFrame);
    port.FrameRect({0, 0, bottom + 1, right + 1});
    Line(port, kBevelLight, {1, 1}, {1, bottom - 1});
    Line(port, kBevelLight, {1, 1}, {right - 1, 1});
    Line(port, kBevelDark, {right - 1, 2}, {right - 1, bottom - 1});
    Line(port, kBevelDark, {2, bottom - 1}, {right - 1, bottom - 1});
    if (!mMarkTop)
        return;
    port.SetForeColor(kMarker);
    // A click at height 40 fills rows 40 to 51, over the bevel and the frame lines.
    port.PaintRect({*mMarkTop, 0, *mMarkTop + kMarkHeight, right + 1});
}

void OMParAttachmentPane::ClickSelf(const EventRecord& /*event*/, Drawing::Point localPoint)
{
    mMarkTop = localPoint.v;
    Refresh();
}
