/*
 * Draws, measures and copies pixels on a drawing port, either one given from outside or an
 * offscreen image it owns. Drawing and measuring work inside brackets: opening one makes the port
 * current, saves its state and applies this object's origin and clip; closing it puts the old
 * state back. Brackets nest through a depth count and a stack of states, so one operation can call
 * another. Lines, ovals, regions and text are scaled by the zoom on their way to the port, while
 * measuring uses unzoomed font sizes.
 */
#include "Core/Macintosh/graphics/OMGraphicsImp.h"

#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/graphics/OBGraphicsFactory.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/values/OBScaling.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "platform/drawing/DrawingFont.h"

#include <algorithm>
#include <utility>

namespace {

// The ellipsis of Mac OS Roman; the arithmetic in TruncateText counts on its being a single byte.
constexpr char kEllipsis = '\xC9';
constexpr int kEditFrameOutset = 2;

Drawing::Rect ToDrawing(const OBGenericRect<int>& rect)
{
    // The edge order differs between the two kinds: top, left, bottom, right here, but left, top,
    // right, bottom when a neutral rectangle is made. Mixing them up would still compile and swap
    // the axes.
    return Drawing::Rect{rect.Top(), rect.Left(), rect.Bottom(), rect.Right()};
}

OBGenericRect<int> FromDrawing(const Drawing::Rect& rect)
{
    return OBGenericRect<int>(rect.left, rect.top, rect.right, rect.bottom);
}

Drawing::Color ToDrawing(const OBColor& color)
{
    const RGBColor rgb = color.ToRGBColor();
    return Drawing::Color{rgb.red, rgb.green, rgb.blue};
}

Drawing::Region ToDrawing(const OBRegion& region)
{
    Drawing::Region result;
    // The region is rebuilt as the union of its rectangles, so an empty one stays empty.
    for (const Rect& rect : region.GetRgnHandle()->GetRects())
        result.Unite(Drawing::Region(Drawing::Rect{rect.top, rect.left, rect.bottom, rect.right}));
    return result;
}

// Codes without a case of their own draw solid; the mode and justification functions fall back in
// the same way, to copying and to the left.
Drawing::PenPattern PatternOf(int code)
{
    switch (code) {
    case OBPattern::Gray:
        return Drawing::PenPattern::Gray;
    case OBPattern::Program:
        return Drawing::PenPattern::Hatch;
    default:
        return Drawing::PenPattern::Solid;
    }
}

Drawing::TransferMode PenModeOf(int drawingMode)
{
    switch (drawingMode) {
    case OBDrawingMode::Xor:
        return Drawing::TransferMode::Xor;
    case OBDrawingMode::Or:
        return Drawing::TransferMode::Or;
    case OBDrawingMode::Blend:
        return Drawing::TransferMode::Blend;
    default:
        return Drawing::TransferMode::Copy;
    }
}

// Text has no blend: it copies instead.
Drawing::TransferMode TextModeOf(int drawingMode)
{
    const Drawing::TransferMode mode = PenModeOf(drawingMode);
    return mode == Drawing::TransferMode::Blend ? Drawing::TransferMode::Copy : mode;
}

Drawing::TextJustification JustificationOf(int code)
{
    switch (code) {
    case OBJustification::Center:
        return Drawing::TextJustification::Center;
    case OBJustification::Right:
        return Drawing::TextJustification::Right;
    default:
        return Drawing::TextJustification::Left;
    }
}

} // namespace

std::string OMGraphicsImp::FamilyFor(const std::string& name)
{
    const OBFontMappingMgr* mapper = OBFontMappingMgr::Instance();
    // The mapper works on Mac OS Roman names and the port takes UTF-8, so the conversion comes
    // last. Without a mapper the name itself is converted.
    return OBMacRoman::ToUTF8(mapper ? mapper->MapFont(name) : name);
}

// Opens a drawing bracket for one operation and closes it however the operation ends.
class OMGraphicsImp::Bracket {
public:
    explicit Bracket(OMGraphicsImp& graphics) : mGraphics(graphics) { mGraphics.BeginDraw(); }
    ~Bracket() { mGraphics.EndDraw(); }
    // A copy would end the same drawing twice and take a state off the stack that belongs to an
    // outer bracket.
    Bracket(const Bracket&) = delete;
    Bracket& operator=(const Bracket&) = delete;

private:
    OMGraphicsImp& mGraphics;
};

// Binds to the port that is current at construction; a later change of the current port does not
// redirect this object. The port is only pointed to, so it has to outlive the graphics.
OMGraphicsImp::OMGraphicsImp() : mPort(&Drawing::GetPort()) {}

OMGraphicsImp::OMGraphicsImp(Drawing::Port& port) : mPort(&port)
{
    // Starting from the port's own origin leaves ApplyOrigin nothing to change at first, so
    // coordinates keep the meaning they had on the port.
    const Drawing::Point origin = port.GetOrigin();
    mOrigin = OBGenericPoint<int>(origin.h, origin.v);
}

OMGraphicsImp::~OMGraphicsImp() = default;

Drawing::Port* OMGraphicsImp::GetPort() const
{
    // An attached image takes precedence; AttachOffscreen sets mPort to null, so there is no port
    // to fall back on.
    return mOffscreen ? mOffscreen.get() : mPort;
}

Drawing::Port& OMGraphicsImp::Target() const
{
    return *GetPort();
}

void OMGraphicsImp::BeginDraw()
{
    Drawing::Port& port = Target();
    // Only the outermost bracket remembers and switches the current port. A nested one would save
    // this object's own port and lose the caller's.
    if (mDrawDepth == 0) {
        mSavedPort = &Drawing::GetPort();
        Drawing::SetPort(&port);
    }
    // Saved before the origin and clip are touched, so that EndDraw goes back to the state from
    // before this bracket.
    mStateStack.push_back(port.GetState());
    // The origin has to come before the clip, which is given in the coordinates it sets up. The
    // other way round, ApplyOrigin would shift the clip just set.
    ApplyOrigin();
    // An empty mClip means no clip of this object's own; the port's clip then stays in force.
    if (!mClip.IsEmpty())
        port.SetClip(ToDrawing(mClip));
    ++mDrawDepth;
}

void OMGraphicsImp::EndDraw()
{
    OB_ASSERT(!mStateStack.empty(), "Core/Macintosh/OMGraphicsImp");
    Target().SetState(mStateStack.back());
    mStateStack.pop_back();
    // With two nested brackets the depth runs 1, 2, 1, 0, and the caller's port comes back on the
    // last step only.
    if (mDrawDepth == 1)
        Drawing::SetPort(mSavedPort);
    --mDrawDepth;
}

void OMGraphicsImp::ApplyOrigin()
{
    Drawing::Port& port = Target();
    const Drawing::Point old = port.GetOrigin();
    const Drawing::Point origin{mOrigin.mX, mOrigin.mY};
    if (old == origin)
        return;
    // The clip stays on the same device pixels.
    Drawing::Region clip = port.GetClip();
    // Moving the origin from 0 to 10 across turns a clip edge at 5 into 15, and 15 less the origin
    // of 10 is still device pixel 5.
    clip.Offset(origin.h - old.h, origin.v - old.v);
    port.SetOrigin(origin);
    port.SetClip(clip);
}

void OMGraphicsImp::ApplyPen(const OBPen& pen)
{
    Drawing::Port& port = Target();
    // Resetting first clears what an earlier pen or brush left on the port; the settings below
    // have to follow it.
    port.PenNormal();
    port.SetPenMode(PenModeOf(mDrawingMode));
    port.SetPenSize(pen.mSize.mWidth, pen.mSize.mHeight);
    port.SetForeColor(ToDrawing(pen.mColor));
    port.SetPenPattern(PatternOf(pen.mPattern));
}

void OMGraphicsImp::ApplyBrush(const OBBrush& brush)
{
    // A brush that does not fill leaves the port alone, so a pen applied just before stays in
    // force, as DrawRegion needs.
    if (!brush.Fills())
        return;
    Drawing::Port& port = Target();
    port.PenNormal();
    port.SetPenMode(PenModeOf(mDrawingMode));
    // The port paints with its foreground colour and pen pattern, so the brush is expressed
    // through these two.
    port.SetForeColor(ToDrawing(brush.mColor));
    port.SetPenPattern(PatternOf(brush.mPattern));
}

// Sets up the port's text for the drawing or measuring that follows in the same bracket. Zoomed
// multiplies the size by the zoom, so 10 points at a zoom of 1.25 become 12.5, while AsSpecified
// leaves them at 10.
void OMGraphicsImp::SetFont(const OBFontSpec& font, FontSize size)
{
    Drawing::Port& port = Target();
    port.SetTextMode(TextModeOf(mDrawingMode));
    // The interface font takes its family and size from the platform: zoom and style are ignored,
    // and the foreground colour stays as the port has it.
    if (font == gDefaultGuiFont) {
        port.SetTextFont(Drawing::Font::InterfaceFamily());
        port.SetTextSize(Drawing::Font::InterfaceSize());
        port.SetTextFace(0);
        return;
    }
    // Fractional zoomed sizes are kept, so zoomed text keeps the zoomed layout's proportions.
    port.SetTextSize(size == FontSize::Zoomed ? font.GetSize() * mZoom : font.GetSize());
    port.SetTextFace(static_cast<int>(font.GetStyle() & 0xFFFF));
    port.SetTextFont(FamilyFor(font.GetName()));
    port.SetForeColor(ToDrawing(font.GetTextColor()));
}

Drawing::Rect OMGraphicsImp::Zoomed(const OBGenericRect<int>& rect) const
{
    return ToDrawing(OBScaleRect(rect, mZoom));
}

Drawing::Point OMGraphicsImp::Zoomed(const OBGenericPoint<int>& point) const
{
    const OBGenericPoint<int> scaled = OBScalePoint(point, mZoom);
    return Drawing::Point{scaled.mX, scaled.mY};
}

Drawing::Region OMGraphicsImp::Zoomed(const OBRegion& region) const
{
    Drawing::Region zoomed = ToDrawing(region);
    const Drawing::Rect bounds = zoomed.Bounds();
    // Stretching the region from its bounds to the zoomed bounds scales all its parts together:
    // with bounds of 10 to 30 across and a zoom of 2, an inner edge at 15 lands on 30 within 20 to
    // 60.
    zoomed.Map(bounds, Zoomed(FromDrawing(bounds)));
    return zoomed;
}

template <class Paint, class Frame>
void OMGraphicsImp::PaintAndFrame(const OBPen& pen, const OBBrush& brush, Paint paint, Frame frame)
{
    // The fill has a bracket of its own, closed before the outline starts, so no brush setting
    // reaches the frame. Painting first leaves the outline on top.
    if (brush.Fills()) {
        Bracket bracket(*this);
        ApplyBrush(brush);
        paint(Target());
    }
    Bracket bracket(*this);
    ApplyPen(pen);
    frame(Target());
}

void OMGraphicsImp::DrawTintedRect(const OBGenericRect<int>& rect, const OBColor& operationColor,
                                   const OBColor& color)
{
    // ApplyPen and ApplyBrush read the mode from the member, so it is switched for the length of
    // the call and put back on both ways out.
    const int savedMode = std::exchange(mDrawingMode, OBDrawingMode::Blend);
    try {
        Bracket bracket(*this);
        Target().SetOperationColor(ToDrawing(operationColor));
        DrawRect(rect, OBPen(color, OBPattern::Solid), OBBrush(color, OBPattern::Solid));
    } catch (...) {
        mDrawingMode = savedMode;
        throw;
    }
    mDrawingMode = savedMode;
}

void OMGraphicsImp::DrawLine(const OBGenericPoint<int>& from, const OBGenericPoint<int>& to, const OBPen& pen)
{
    Bracket bracket(*this);
    ApplyPen(pen);
    Target().MoveTo(Zoomed(from));
    Target().LineTo(Zoomed(to));
}

void OMGraphicsImp::DrawOval(const OBGenericRect<int>& rect, const OBPen& pen, const OBBrush& brush)
{
    // Zoomed once for both steps, so that fill and outline share the same edges.
    const Drawing::Rect zoomed = Zoomed(rect);
    PaintAndFrame(
        pen, brush, [&](Drawing::Port& port) { port.PaintOval(zoomed); },
        [&](Drawing::Port& port) { port.FrameOval(zoomed); });
}

void OMGraphicsImp::DrawRect(const OBGenericRect<int>& rect, const OBPen& pen, const OBBrush& brush)
{
    const Drawing::Rect zoomed = Zoomed(rect);
    PaintAndFrame(
        pen, brush, [&](Drawing::Port& port) { port.PaintRect(zoomed); },
        [&](Drawing::Port& port) { port.FrameRect(zoomed); });
}

void OMGraphicsImp::DrawRoundRect(const OBGenericRect<int>& rect, const OBGenericDimension<int>& corner,
                                  const OBPen& pen, const OBBrush& brush)
{
    const Drawing::Rect zoomed = Zoomed(rect);
    PaintAndFrame(
        pen, brush, [&](Drawing::Port& port) { port.PaintRoundRect(zoomed, corner.mWidth, corner.mHeight); },
        [&](Drawing::Port& port) { port.FrameRoundRect(zoomed, corner.mWidth, corner.mHeight); });
}

void OMGraphicsImp::DrawRegion(const OBRegion& region, const OBPen& pen, const OBBrush& brush)
{
    Bracket bracket(*this);
    // A filling brush replaces the pen, so the outline takes the brush's colour and one pixel.
    ApplyPen(pen);
    ApplyBrush(brush);
    const Drawing::Region zoomed = Zoomed(region);
    if (brush.Fills())
        Target().PaintRegion(zoomed);
    Target().FrameRegion(zoomed);
}

void OMGraphicsImp::DrawPicture(int pictureID, const OBGenericRect<int>& rect)
{
    Bracket bracket(*this);
    // The rectangle goes to the port without the zoom, as it does in FillRect and
    // DrawEditTextFrame.
    Target().DrawPicture(pictureID, ToDrawing(rect));
}

void OMGraphicsImp::FillRect(const OBGenericRect<int>& rect, const OBColor& color)
{
    Bracket bracket(*this);
    ApplyBrush(OBBrush(color, OBPattern::Solid));
    Target().PaintRect(ToDrawing(rect));
}

void OMGraphicsImp::DrawEditTextFrame(const OBGenericRect<int>& rect, int state)
{
    if (state == OBEditFrameState::Inactive)
        FillRect(rect, OBColor::White());
    // A dark outer line and a light inner one, inside the rectangle.
    Bracket bracket(*this);
    const Drawing::Rect outer = ToDrawing(rect);
    const OBColor edge = state == OBEditFrameState::Inactive ? OBColor::LightGray() : OBColor::MidGray();
    ApplyPen(OBPen(edge, OBPattern::Solid));
    Target().FrameRect(outer);
    ApplyPen(OBPen(OBColor::LighterGray(), OBPattern::Solid));
    // With an outset of 2 the inner frame lies 2 - 1 = 1 unit inside the outer one: 0, 0, 20, 100
    // becomes 1, 1, 19, 99.
    Target().FrameRect(Drawing::Rect{outer.top + kEditFrameOutset - 1, outer.left + kEditFrameOutset - 1,
                                     outer.bottom - kEditFrameOutset + 1, outer.right - kEditFrameOutset + 1});
}

void OMGraphicsImp::DrawString(const std::string& text, const OBGenericPoint<int>& point, const OBFontSpec& font)
{
    Bracket bracket(*this);
    SetFont(font, FontSize::Zoomed);
    Target().MoveTo(Zoomed(point));
    Target().DrawText(text);
}

void OMGraphicsImp::DrawTextInRect(const std::string& text, const OBGenericRect<int>& rect, int justification,
                                   const OBFontSpec& font)
{
    Bracket bracket(*this);
    SetFont(font, FontSize::Zoomed);
    Target().TextBox(text, Zoomed(rect), JustificationOf(justification));
}

int OMGraphicsImp::GetDepth()
{
    // An image knows its own depth; a port is judged by the displays that its bounds touch.
    if (mOffscreen)
        return mOffscreen->GetDepth();
    Bracket bracket(*this);
    return OBGraphicsFactory::Get().GetDepthForRect(FromDrawing(Target().GetBounds()));
}

OBGenericRect<int> OMGraphicsImp::GetClipRect()
{
    Drawing::Rect bounds;
    {
        // Read inside a bracket, so that this object's own origin and clip are in force. The
        // bounds are then unscaled, as callers work in unzoomed coordinates.
        Bracket bracket(*this);
        bounds = Target().GetClip().Bounds();
    }
    return OBUnscaleRect(FromDrawing(bounds), mZoom);
}

OBFontMetrics OMGraphicsImp::GetFontMetrics(const OBFontSpec& font)
{
    Bracket bracket(*this);
    SetFont(font, FontSize::AsSpecified);
    const Drawing::FontInfo info = Target().GetFontInfo();
    return OBFontMetrics{info.ascent, info.descent, info.leading};
}

int OMGraphicsImp::GetZoomPerMille() const
{
    return static_cast<int>(kZoomScale * mZoom);
}

void OMGraphicsImp::SetZoomPerMille(int perMille)
{
    // The division runs in double, so a fractional zoom survives.
    mZoom = perMille / double(kZoomScale);
}

std::string OMGraphicsImp::TruncateText(const std::string& text, int width, const OBFontSpec& font,
                                        OBTruncation place)
{
    Bracket bracket(*this);
    SetFont(font, FontSize::AsSpecified);
    const Drawing::Truncation truncation = Target().TruncateText(
        text, width, place == OBTruncation::Middle ? Drawing::TruncationPlace::Middle : Drawing::TruncationPlace::End);
    // The answer is always the head of the text, one byte shorter than what fitted beside the
    // ellipsis.
    const std::size_t length = truncation.text.size();
    // Two bytes or fewer would leave no head to keep, so the text then comes back whole, as it
    // does when it fits.
    if (!truncation.truncated || length <= 2)
        return text;
    // An answer of 9 bytes, ellipsis included, means 8 bytes of text fitted; the first 7 are kept
    // and the ellipsis is added.
    return text.substr(0, length - 2) + kEllipsis;
}

void OMGraphicsImp::HiliteRegion(const OBRegion& region, const OBColor& foreground, const OBColor& background)
{
    Bracket bracket(*this);
    Target().HiliteRegion(Zoomed(region), ToDrawing(foreground), ToDrawing(background));
}

bool OMGraphicsImp::AttachOffscreen(const OBGenericRect<int>& rect)
{
    // Call this with no bracket open: GetPort turns to the image from here on, and EndDraw would
    // put the old port's state onto it. Only the size of the rectangle shapes the image; its
    // position is just recorded.
    mOffscreen = std::make_unique<Drawing::ImagePort>(rect.mDimension.mWidth, rect.mDimension.mHeight);
    mOffscreenBounds = rect;
    mPort = nullptr;
    return true;
}

void OMGraphicsImp::RebaseOffscreen(const OBGenericRect<int>& rect)
{
    if (!mOffscreen)
        return;
    // Drawing then speaks the rectangle's coordinates too.
    mOrigin = rect.mPosition;
    // The origin is kept in mOrigin as well, because each later BeginDraw applies that and would
    // otherwise move the port back. For a rectangle at 100, 50 the image's top left pixel then
    // answers to 100, 50.
    mOffscreen->SetOrigin(Drawing::Point{rect.Left(), rect.Top()});
    // The clip is opened to the whole rectangle in the new coordinates, replacing one that was
    // stated in the old ones.
    mOffscreen->SetClip(Drawing::Region(ToDrawing(rect)));
    mOffscreenBounds = rect;
}

void OMGraphicsImp::DrawOffscreen(const OBGraphics& source, const OBGenericRect<int>& sourceBounds,
                                  const OBGenericRect<int>& destination)
{
    // The source has to be a graphics of this class with an image attached; the cast gives null
    // for another kind, which the assertion tests for.
    auto* sourceImp = dynamic_cast<OMGraphicsImp*>(source.GetImp());
    OB_ASSERT(sourceImp != nullptr && sourceImp->mOffscreen != nullptr, "Core/Macintosh/OMGraphicsImp");
    Bracket bracket(*this);
    sourceImp->BeginSession();
    sourceImp->RebaseOffscreen(sourceBounds);
    sourceImp->EndSession();
    Target().CopyBits(*sourceImp->mOffscreen, sourceImp->mOffscreen->GetBounds(), ToDrawing(destination));
}

void OMGraphicsImp::BeginSession()
{
    // A session is a bracket held open over several operations, whose own brackets then nest and
    // no longer switch ports. Each call needs its EndSession, or the caller's port is not made
    // current again.
    BeginDraw();
}

void OMGraphicsImp::EndSession()
{
    EndDraw();
}

OBGenericDimension<int> OMGraphicsImp::MeasureText(const std::string& text, const OBFontSpec& font)
{
    Bracket bracket(*this);
    SetFont(font, FontSize::AsSpecified);
    const Drawing::FontInfo info = Target().GetFontInfo();
    // The height is that of one line without leading: an ascent of 12 and a descent of 3 give 15,
    // whatever the text.
    return {OBStringUtil::Round(Target().TextWidth(text)), info.ascent + info.descent};
}

OBGenericDimension<int> OMGraphicsImp::MeasureTextBox(const std::string& text, const OBFontSpec& font,
                                                      const OBGenericRect<int>& rect)
{
    Bracket bracket(*this);
    SetFont(font, FontSize::AsSpecified);
    const int width = OBStringUtil::Round(Target().TextWidth(text));
    // The width is that of the text, capped at the rectangle's: text 250 wide in a box of 100
    // gives 100, and text 40 wide gives 40. The height is the one the text needs at the box's full
    // width; the rectangle's own height plays no part.
    return {std::min(width, rect.mDimension.mWidth), Target().TextBoxHeight(text, rect.mDimension.mWidth)};
}
