/*
 * Draws a ruler's scale, default tab stops and markers, and turns a held mouse press into a drag.
 * The horizontal origin joins the two halves: drawing shifts the graphics by it and mouse events
 * subtract it, so both work in the same ruler coordinates. It is worked out afresh from the
 * client's scale, scroll position and page area at each use, and drawing compares it with the one
 * last drawn. A press stays inside the click handler until the button is released.
 */
#include "Macintosh/script-window/OMRuler.h"

#include "Core/Common/base/OBClock.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/base/OBMouseEvent.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "Core/Macintosh/base/OMMouseTracker.h"
#include "TxeText/Common/ruler/OBRulerClient.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr int kEighthsPerInch = 8;
constexpr int kDefaultTabMark = 3;

// The tick of an eighth of an inch: longest on the inch, shorter on the half and quarter.
int TickLength(int eighth)
{
    // The widest divisions are tested first, since 8 also divides by 4 and 2. Eighths 0 and 8 give
    // 8 pixels, 4 gives 6, 2 and 6 give 4, and odd ones give 2.
    if (eighth % kEighthsPerInch == 0)
        return 8;
    if (eighth % 4 == 0)
        return 6;
    return eighth % 2 == 0 ? 4 : 2;
}

OBPen SolidPen(const OBColor& color)
{
    return OBPen(color, OBPattern::Solid);
}

} // namespace

OMRuler::OMRuler(LStream& stream) : OMRuler(stream.RequireFrame(), stream.ReadPaneID()) {}

OMRuler::OMRuler(const Drawing::Rect& frame, PaneIDT paneID)
    : LView(frame, paneID), mMouseTracker(std::make_shared<OMMouseTracker>())
{
}

OMRuler::~OMRuler() = default;

OBGenericPoint<int> OMRuler::Origin() const
{
    OBRulerClient* client = Client();
    if (!client)
        return {0, 0};
    const double zoom = client->DisplayScale() / 1000.0;
    const OBGenericPoint<int> scroll = client->ScrollPosition();
    const OBGenericRect<int> text = client->PageAreaRect();
    const Drawing::Rect frame = CalcPortFrameRect();
    // The scroll position is unscaled, so it is zoomed before it is subtracted. With the page area
    // at 100, the view at 20, a scale of 1500 and a scroll of 40, the origin is 100 - 20 - 60 =
    // 20.
    return {text.Left() - frame.left - static_cast<int>(std::trunc(zoom * scroll.mX)), 0};
}

OBGenericRect<int> OMRuler::Frame() const
{
    const OBGenericPoint<int> origin = Origin();
    return {-origin.mX, -origin.mY, GetFrame().Width(), GetFrame().Height()};
}

std::int32_t OMRuler::ToClientX(std::int32_t x) const
{
    return x + CalcPortFrameRect().left;
}

void OMRuler::ResizeFrameBy(int widthDelta, int heightDelta, bool refresh)
{
    LView::ResizeFrameBy(widthDelta, heightDelta, refresh);
    // Comes after the base class has resized the view, because the ruler's frame is read from the
    // view's current size.
    OBRuler::Refresh();
}

// The new origin is stored before the refresh is asked for, so the next drawing at the same place
// finds no change and asks for no other.
void OMRuler::DrawSelf(Drawing::Port& port)
{
    // The page moved under the ruler without telling it (its window was resized, its pages centred anew).
    if (const int originX = Origin().mX; std::exchange(mDrawnOriginX, originX) != originX)
        OBRuler::Refresh();
    const Drawing::Point local = port.GetOrigin();
    OBGraphics graphics(std::make_unique<OMGraphicsImp>(port));
    // Runs before the origin is shifted, so this part is placed in view coordinates.
    OBRuler::Draw(graphics);
    // The scale and the markers are placed in ruler coordinates.
    graphics.SetOrigin({local.h - Origin().mX, local.v});
    DrawScale(graphics);
    DrawObjects(graphics);
}

void OMRuler::DrawScale(OBGraphics& graphics) const
{
    OBRulerClient* client = Client();
    if (!client)
        return;
    const OBGenericRect<int> band = TabBand();
    const double extent = Extent();
    const int endShade = PixelOf(kEndMargin);
    graphics.FillRect({0, band.Top(), endShade, band.mDimension.mHeight}, OBColor::LighterGray());
    graphics.FillRect({PixelOf(extent) - endShade, band.Top(), endShade, band.mDimension.mHeight},
                      OBColor::LighterGray());
    const OBFontSpec numbers("Helvetica", 10, 0, OBColor::Black(), OBColor::White(), 0, 0);
    // Rounds down to a whole eighth: an extent of 8.3 inches gives 66, so the last tick stands at
    // 8.25.
    const int eighths = static_cast<int>(extent * kEighthsPerInch);
    for (int eighth = 0; eighth <= eighths; ++eighth) {
        const int x = PixelOf(static_cast<double>(eighth) / kEighthsPerInch);
        graphics.DrawLine({x, band.Bottom() - TickLength(eighth)}, {x, band.Bottom() - 1}, SolidPen(OBColor::Black()));
        if (eighth % kEighthsPerInch == 0 && eighth > 0) {
            const std::string inch = std::to_string(eighth / kEighthsPerInch);
            graphics.DrawString(inch, {x + 2, band.Top() + 9}, numbers);
        }
    }
    if (TabWell())
        DrawDefaultTabs(graphics);
}

void OMRuler::DrawDefaultTabs(OBGraphics& graphics) const
{
    // The caller has already returned if there is no client, so the pointer can be followed here.
    OBRulerClient& client = *Client();
    const double interval = client.ParagraphMeasure(gSelectionRangeSpec);
    // A step of zero or less would keep the loop below from ever reaching its end.
    if (interval <= 0.0)
        return;
    const OBParagraphSpec format = client.ParagraphFormat(gSelectionRangeSpec);
    double after = format.GetLeftIndent() / kPointsPerInch;
    // Default stops begin after the left indent or the furthest set tab, whichever lies further
    // right.
    for (const auto& tab : Tabs())
        after = std::max(after, tab->Position());
    const double before = format.GetRightIndent() / kPointsPerInch;
    const int bottom = TabBand().Bottom() - 1;
    // Starts at the first multiple strictly beyond that point: with an interval of 0.5 and a last
    // tab at 1.0, the first mark is at 1.5. A stop exactly on the right indent is left out.
    for (double stop = interval * (std::floor(after / interval) + 1); stop < before; stop += interval) {
        const int x = PixelOf(stop);
        graphics.DrawLine({x, bottom - kDefaultTabMark}, {x, bottom}, SolidPen(OBColor::MidGray()));
    }
}

OBMouseEvent OMRuler::MakeMouseEvent(const EventRecord& event, Drawing::Point localPoint) const
{
    const OBGenericPoint<int> origin = Origin();
    return OBMouseEvent((event.modifiers & cmdKey) != 0, (event.modifiers & shiftKey) != 0,
                        (event.modifiers & optionKey) != 0, OBClock::Current(), 1,
                        {localPoint.h - origin.mX, localPoint.v - origin.mY});
}

Drawing::Point OMRuler::LocalMouse() const
{
    const Point global = mMouseTracker->GetMouse();
    const OBGenericPoint<int> local = PortToLocal(GlobalToPort({global.h, global.v}));
    return {local.mX, local.mY};
}

void OMRuler::ClickSelf(const EventRecord& event, Drawing::Point localPoint)
{
    // A locked ruler gets no dragger, but the loop below still runs until the button is released.
    OBMouseListener* dragger = IsLocked() ? nullptr : MouseDown(MakeMouseEvent(event, localPoint));
    bool started = false;
    // Each pass waits for the mouse's next event; the drag follows it from the first pass with the button down.
    while (mMouseTracker->StillDown()) {
        if (dragger) {
            const OBMouseEvent moved = MakeMouseEvent(event, LocalMouse());
            if (std::exchange(started, true))
                dragger->MouseDragged(moved);
            else
                dragger->MouseDown(moved);
        }
        mMouseTracker->AwaitMouse();
    }
    // A press released before the first pass has sent the dragger nothing, so it gets no closing
    // event either.
    if (started)
        dragger->MouseUp(MakeMouseEvent(event, LocalMouse()));
}
