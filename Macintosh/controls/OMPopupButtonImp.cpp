/*
 * Draws a pop-up button's box by laying flat fills first and one-pixel bevel lines over them. Draw
 * picks the routine for the screen and state, and brackets it with saving and restoring the port.
 * The colour routines take their coordinates from SidesOf and place the lines by offsets from the
 * frame's sides. Later lines deliberately cover pixels of earlier ones, so the order of the calls
 * matters.
 */
#include "Macintosh/controls/OMPopupButtonImp.h"

#include <initializer_list>

namespace {

constexpr int kOuterCorner = 8;
constexpr int kInnerCorner = 4;

Drawing::Rect InsetByOne(const Drawing::Rect& frame)
{
    return {frame.top + 1, frame.left + 1, frame.bottom - 1, frame.right - 1};
}

// A line from the first point through the others; one point draws a pixel.
void Line(Drawing::Port& port, const Drawing::Color& colour, std::initializer_list<Drawing::Point> points)
{
    port.SetForeColor(colour);
    port.MoveTo(*points.begin());
    // Starts again at the first point, which is what makes a single point draw; the list must not
    // be empty.
    for (const Drawing::Point& point : points)
        port.LineTo(point);
}

void Frame(Drawing::Port& port, const Drawing::Color& colour, const Drawing::Rect& frame)
{
    port.SetForeColor(colour);
    port.FrameRoundRect(frame, kOuterCorner, kOuterCorner);
}

void PaintInside(Drawing::Port& port, const Drawing::Color& colour, const Drawing::Rect& frame)
{
    port.SetForeColor(colour);
    // Stops one pixel short of each side, so painting after Frame leaves the outline's sides
    // standing.
    port.PaintRoundRect(InsetByOne(frame), kInnerCorner, kInnerCorner);
}

// The frame's sides, the arrow part's width a, and A: a, or the whole width when the arrow stands alone.
struct PopupSides {
    int t;
    int l;
    int b;
    int r;
    int a;
    int whole;
};

PopupSides SidesOf(const Drawing::Rect& frame, bool arrowOnly)
{
    const int a = OMPopupButtonImp::ArrowWidth(frame);
    // With the arrow alone, r - whole equals l and the bevel starts at the left side. Otherwise it
    // starts at the arrow part: r 100 and width 22 give 78.
    return {frame.top, frame.left, frame.bottom, frame.right, a, arrowOnly ? frame.Width() : a};
}

} // namespace

Drawing::Color OMPopupButtonImp::Grey(int n)
{
    // Grey(3) is 0xFFFF - 0x3333, or 0xCCCC; n must stay within 0 to 15, or the channel wraps
    // around.
    const auto channel = static_cast<std::uint16_t>(0xFFFF - n * 0x1111);
    return {channel, channel, channel};
}

int OMPopupButtonImp::ArrowWidth(const Drawing::Rect& frame)
{
    return frame.Height() > 17 ? 22 : 19;
}

void OMPopupButtonImp::Draw(Drawing::Port& port, const Drawing::Rect& frame, State state, bool colour, bool arrowOnly)
{
    const Drawing::PortState saved = port.GetState();
    // Resets the pen after the state is saved, because the bevels rely on a pen one pixel wide.
    port.PenNormal();
    if (!colour)
        DrawBlackAndWhite(port, frame, state);
    else if (state == State::Normal)
        DrawColourNormal(port, frame, arrowOnly);
    else if (state == State::Pressed)
        DrawColourPressed(port, frame, arrowOnly);
    else
        DrawColourDimmed(port, frame, arrowOnly);
    port.SetState(saved);
}

void OMPopupButtonImp::DrawBlackAndWhite(Drawing::Port& port, const Drawing::Rect& frame, State state)
{
    port.SetBackColor(Drawing::kWhite);
    // Pressed uses one grey for outline and inside, so the box is solid. Dimmed differs from
    // normal only in its grey outline.
    if (state == State::Pressed) {
        Frame(port, Grey(3), frame);
        PaintInside(port, Grey(3), frame);
        return;
    }
    PaintInside(port, Drawing::kWhite, frame);
    Frame(port, state == State::Normal ? Drawing::kBlack : Grey(3), frame);
}

// Looks raised: light lines run along the top and left, darker ones along the bottom and right,
// separately for the title part and the arrow part.
void OMPopupButtonImp::DrawColourNormal(Drawing::Port& port, const Drawing::Rect& frame, bool arrowOnly)
{
    const auto [t, l, b, r, a, whole] = SidesOf(frame, arrowOnly);
    Frame(port, Grey(3), frame);
    PaintInside(port, Drawing::kWhite, frame);
    Drawing::Rect arrow = InsetByOne(frame);
    // The right edge is already r - 1, so this leaves the part exactly a wide: r 100 and a 22 give
    // 77 to 99.
    arrow.left = r - 1 - a;
    port.SetForeColor(Grey(2));
    port.PaintRoundRect(arrow, kInnerCorner, kInnerCorner);
    if (!arrowOnly) {
        Line(port, Drawing::kWhite, {{l + 1, b - 3}, {l + 1, t + 2}});
        Line(port, Drawing::kWhite, {{l + 2, t + 1}, {r - a, t + 1}});
        // Its last stretch, up column r - a, is the divider between title and arrow.
        Line(port, Grey(5), {{l + 2, b - 2}, {r - a, b - 2}, {r - a, t + 2}});
        // Covers the end of the white top line, softening the corner where it meets the divider.
        Line(port, Grey(1), {{r - a, t + 1}});
    }
    Line(port, Drawing::kWhite, {{r - whole + 2, b - 4}, {r - whole + 2, t + 2}, {r - 4, t + 2}});
    Line(port, Grey(4), {{r - 3, t + 1}});
    Line(port, Grey(5), {{r - 2, t + 2}});
    Line(port, Grey(8), {{r - whole + 2, b - 2}, {r - 3, b - 2}});
    Line(port, Grey(8), {{r - 2, b - 3}, {r - 2, t + 3}});
    Line(port, Grey(5), {{r - whole + 3, b - 3}, {r - 3, b - 3}, {r - 3, t + 3}});
    // Darkens the corner pixel that the line before has just drawn in Grey(5), so it has to come
    // after it.
    Line(port, Grey(8), {{r - 3, b - 3}});
    // Fills the gap in the bottom row between the title's line, which ends at r - a, and the
    // arrow's, which starts at r - a + 2.
    if (!arrowOnly)
        Line(port, Grey(4), {{r - a + 1, b - 2}});
}

// Reverses the bevel of the normal state around a Grey(9) fill: the top and left are darker than
// the fill, the bottom and right lighter, so the button looks pushed in.
void OMPopupButtonImp::DrawColourPressed(Drawing::Port& port, const Drawing::Rect& frame, bool arrowOnly)
{
    const auto [t, l, b, r, a, whole] = SidesOf(frame, arrowOnly);
    Frame(port, Grey(3), frame);
    PaintInside(port, Grey(9), frame);
    if (!arrowOnly) {
        Line(port, Grey(10), {{l + 1, b - 3}, {l + 1, t + 2}});
        Line(port, Grey(10), {{l + 2, t + 1}, {r - a + 1, t + 1}});
        Line(port, Grey(8), {{l + 2, b - 2}, {r - a, b - 2}, {r - a, t + 2}});
    }
    // Starts at r - whole + 1, where the title's top line ends, and covers that pixel with the
    // darker grey.
    Line(port, Grey(11), {{r - whole + 1, b - 2}, {r - whole + 1, t + 1}, {r - 3, t + 1}});
    Line(port, Grey(9), {{r - whole + 2, b - 4}, {r - whole + 2, t + 2}, {r - 4, t + 2}});
    Line(port, Grey(7), {{r - whole + 2, b - 2}, {r - 3, b - 2}});
    Line(port, Grey(7), {{r - 2, b - 3}, {r - 2, t + 3}});
    Line(port, Grey(8), {{r - whole + 3, b - 3}, {r - 3, b - 3}, {r - 3, t + 3}});
    Line(port, Grey(7), {{r - 3, b - 3}});
}

// Flat, with no bevel; the only inner line is the divider, in the same column r - a as in the
// other states, so nothing shifts when the button is disabled.
void OMPopupButtonImp::DrawColourDimmed(Drawing::Port& port, const Drawing::Rect& frame, bool arrowOnly)
{
    Frame(port, Grey(3), frame);
    PaintInside(port, Grey(2), frame);
    if (!arrowOnly) {
        const int x = frame.right - ArrowWidth(frame);
        Line(port, Grey(5), {{x, frame.top + 2}, {x, frame.bottom - 2}});
    }
}
