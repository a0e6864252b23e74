/*
 * Places and draws the things on a ruler and passes mouse presses on to the drag code. MoveTo
 * turns a position in inches into pixel bounds, asking TopIn for the height in the tab band, and
 * Draw then works from those bounds. A press on a tab or a marker puts it into the ruler's own
 * dragger and returns that dragger as the listener, while the well just changes its kind. Once the
 * ruler has gone, moves keep only the position and presses return no listener.
 */
#include "TxeText/Common/ruler/OBRulerObject.h"

#include "Core/Common/graphics/OBGraphics.h"
#include "TxeText/Common/ruler/OBRuler.h"

namespace {

constexpr OBGenericDimension<int> kTabSize{8, 6};
constexpr OBGenericDimension<int> kLeftMarkerSize{9, 14};
constexpr OBGenericDimension<int> kMarkerSize{9, 8};
constexpr std::int32_t kGlyphHeight = 6;
constexpr std::int32_t kGlyphBase = 2;

OBPen PenOf(const OBColor& color)
{
    return OBPen(color, OBPattern::Solid);
}

} // namespace

OBRulerObject::OBRulerObject(std::shared_ptr<OBRulerHandle> ruler, std::int32_t kind, OBGenericDimension<int> size)
    : mRuler(std::move(ruler)), mSize(size), mKind(kind)
{
}

void OBRulerObject::MoveTo(double inches)
{
    // The first call covers the old bounds and the last one the new, so both must stay on their
    // own side of the change to mBounds.
    Invalidate();
    mPosition = inches;
    const OBRuler* ruler = Ruler();
    if (ruler == nullptr || inches == kOffRuler) {
        mBounds = {};
        return;
    }
    // Integer halving puts the middle pixel of an odd width on the position: a marker 9 wide at
    // pixel 100 spans 96 up to, but not including, 105.
    const std::int32_t left = ruler->PixelOf(inches) - mSize.mWidth / 2;
    const std::int32_t top = TopIn(ruler->TabBand());
    mBounds = {left, top, left + mSize.mWidth, top + mSize.mHeight};
    Invalidate();
}

void OBRulerObject::Invalidate() const
{
    if (OBRuler* ruler = Ruler(); ruler != nullptr && !mBounds.IsEmpty())
        ruler->InvalidateRect(mBounds);
}

OBRulerTab::OBRulerTab(std::shared_ptr<OBRulerHandle> ruler, std::int32_t kind)
    : OBRulerObject(std::move(ruler), kind, kTabSize)
{
}

OBMouseListener* OBRulerTab::MouseDown(const OBMouseEvent&)
{
    OBRuler* ruler = Ruler();
    if (ruler == nullptr)
        return nullptr;
    // Hold only names the tab; the drag starts when the returned dragger gets its own MouseDown.
    ruler->TabDragger().Hold(*this);
    return &ruler->TabDragger();
}

void OBRulerTab::Draw(OBGraphics& graphics) const
{
    if (IsVisible() && Position() != kOffRuler)
        DrawGlyph(graphics, Kind(), Bounds().Center().mX, Bounds().Bottom() - 1, IsDragging());
}

std::int32_t OBRulerTab::DoubleClickKind() const
{
    return 2;
}

void OBRulerTab::DrawGlyph(OBGraphics& graphics, std::int32_t kind, std::int32_t x, std::int32_t y, bool dimmed)
{
    const OBPen pen = PenOf(dimmed ? OBColor::LightGray() : OBColor::Black());
    // The stem runs from y - 5 to y. The foot reaches 2 pixels to the right for a left tab, to the
    // left for a right tab and both ways for the others; a decimal tab adds a dot beside the stem.
    graphics.DrawLine({x, y - kGlyphHeight + 1}, {x, y}, pen);
    const bool baseLeft = kind != kLeft;
    const bool baseRight = kind != kRight;
    graphics.DrawLine({baseLeft ? x - kGlyphBase : x, y}, {baseRight ? x + kGlyphBase : x, y}, pen);
    if (kind == kDecimal)
        graphics.DrawLine({x + kGlyphBase, y - 3}, {x + kGlyphBase, y - 3}, pen);
}

std::int32_t OBRulerTab::TopIn(const OBGenericRect<int>& band) const
{
    return band.Bottom() - kTabSize.mHeight;
}

OBRulerTabWell::OBRulerTabWell(std::shared_ptr<OBRulerHandle> ruler)
    : OBRulerObject(std::move(ruler), OBRulerTab::kLeft, {kWidth, 0})
{
}

OBMouseListener* OBRulerTabWell::MouseDown(const OBMouseEvent&)
{
    // Steps 1, 2, 3, 4 and back to 1, since 4 % 4 + 1 is 1.
    SetKind(Kind() % OBRulerTab::kDecimal + 1);
    Invalidate();
    return nullptr;
}

void OBRulerTabWell::Draw(OBGraphics& graphics) const
{
    if (!IsVisible() || Bounds().IsEmpty())
        return;
    const OBBrush white(OBColor::White(), OBPattern::Solid);
    graphics.DrawRect(Bounds(), PenOf(OBColor::MidGray()), white);
    const OBGenericPoint<int> center = Bounds().Center();
    OBRulerTab::DrawGlyph(graphics, Kind(), center.mX, center.mY + kGlyphHeight / 2, false);
}

std::int32_t OBRulerTabWell::DoubleClickKind() const
{
    return 1;
}

OBRulerMarginMarker::OBRulerMarginMarker(std::shared_ptr<OBRulerHandle> ruler, std::int32_t kind)
    : OBRulerObject(std::move(ruler), kind, kind == kLeft ? kLeftMarkerSize : kMarkerSize)
{
}

OBMouseListener* OBRulerMarginMarker::MouseDown(const OBMouseEvent& event)
{
    OBRuler* ruler = Ruler();
    if (ruler == nullptr)
        return nullptr;
    const OBGenericRect<int> topPart{Bounds().Left(), Bounds().Top(), Bounds().Left() + kTopPart.mWidth,
                                     Bounds().Top() + kTopPart.mHeight};
    // The left marker is 14 high. A press in its top 8 rows holds it alone; one in the 6 rows
    // below also hands over the first-line marker, so that both move.
    const bool linked = Kind() == kLeft && !topPart.ContainsPoint(event.GetLocation());
    ruler->MarginDragger().Hold(*this, linked ? &ruler->Marker(kFirstLine) : nullptr);
    return &ruler->MarginDragger();
}

void OBRulerMarginMarker::Draw(OBGraphics& graphics) const
{
    if (!IsVisible() || Position() == kOffRuler)
        return;
    const OBBrush fill(IsDragging() ? OBColor::LightGray() : OBColor::LighterGray(), OBPattern::Solid);
    graphics.DrawRect(Bounds(), PenOf(OBColor::MidGray()), fill);
}

std::int32_t OBRulerMarginMarker::DoubleClickKind() const
{
    return 3;
}

std::int32_t OBRulerMarginMarker::TopIn(const OBGenericRect<int>& band) const
{
    if (Kind() == kFirstLine)
        return band.Top();
    return band.Bottom() - (Kind() == kLeft ? kLeftMarkerSize.mHeight : kMarkerSize.mHeight);
}
