// The geometry of a styled text: its frame, its surface, its zoom and the pages and rectangles of its lines.
#include "TxeText/Common/text/OBTxeText.h"

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxeFactory.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "TxeText/Common/text/StTxeGraphicsPort.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeDocumentPasses.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeScrolling.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr std::int16_t kScrollStep = 32;
// One thousand thousandths, the natural size. It is also the denominator packed into a scale
// factor.
constexpr std::int32_t kUnscaled = 1000;
constexpr std::uint32_t kAppearanceChangedFlag = 4;

enum class EngineArea { Visible, Page };

// Replaces one area with a rectangle. The shape lives only for this call and is disposed of here,
// so callers have nothing to release.
void SetArea(txeMemory document, EngineArea area, const OBGenericRect<int>& rect)
{
    const txeRect bounds = OBToTxeRect(rect);
    const txeMemory shape = txeNewShape(txeGetMemoryOwner(document), &bounds);
    txeSetAreas(area == EngineArea::Visible ? shape : kTxeNoMemory, area == EngineArea::Page ? shape : kTxeNoMemory,
                kTxeNoMemory, document);
    txeDisposeShape(shape);
}

// Shared by the single position and range queries. A pair with equal ends asks for the place of
// one offset, and the two flags choose the coordinates and the scaling independently.
OBGenericRect<int> RangeRect(txeMemory document, txeOffsetPair range, bool inView, bool scaled)
{
    txeRect rect{};
    txeRangeRect(document, &range, inView ? txeCoordinates::View : txeCoordinates::Document,
                 scaled ? txeRectScale::Device : txeRectScale::None, &rect);
    return OBFromTxeRect(rect);
}

} // namespace

OBGenericRect<int> OBTxeText::PageAreaBounds() const
{
    txeRect bounds;
    txeGetAreaBounds(EngineDocument(), &bounds, nullptr);
    return OBFromTxeRect(bounds);
}

OBGenericRect<int> OBTxeText::VisibleAreaBounds() const
{
    txeRect bounds;
    txeGetAreaBounds(EngineDocument(), nullptr, &bounds);
    return OBFromTxeRect(bounds);
}

void OBTxeText::SetVisibleArea(const OBGenericRect<int>& rect)
{
    SetArea(EngineDocument(), EngineArea::Visible, rect);
}

// Chooses the cheapest change: nothing for an equal frame, a shift for one of the same size, and a
// new page shape only when the size differs.
void OBTxeText::SetFrame(const OBGenericRect<int>& frame)
{
    const txeMemory document = EngineDocument();
    const OBGenericRect<int> old = PageAreaBounds();
    if (frame == old)
        return;
    if (frame.mDimension == old.mDimension) {
        txeOffsetAreas(frame.mPosition.mX - old.mPosition.mX, frame.mPosition.mY - old.mPosition.mY,
                       kTxeMovePageArea, document);
        // Setting the selection again moves the caret and highlight with the page.
        const OBGenericRange<int> selection = SelectionRange();
        // The selection first collapses to its start while drawing is suppressed, then takes its
        // full range again: 5 to 9 passes through 5 to 5. The range has to be read beforehand,
        // since the first call overwrites it.
        SuppressDrawing();
        txeSelectOffsets(document, selection.mStart, selection.mStart, 0, txeDraw::No);
        ResumeDrawing(false);
        txeSelectOffsets(document, selection.mStart, selection.mEnd, 0, txeDraw::No);
        return;
    }
    SetArea(document, EngineArea::Page, frame);
}

void OBTxeText::RecenterPages()
{
    // Filling comes first, so that the centring below measures the frame it leaves.
    if (mData.mFillSurface)
        SetFrame(SurfaceBounds());
    if (!mData.mCenterHorizontally)
        return;
    OBGenericRect<int> frame = PageAreaBounds();
    // The frame is unscaled, so the surface width is brought to the same units: 800 at a scale of
    // 2000 becomes 400, and a page 300 wide gets a left edge of 50. A page wider than the surface
    // starts at 0 rather than at a negative edge. The product is taken in 64 bits because a width
    // times 1000 can exceed 32.
    const std::int64_t unscaledWidth = std::int64_t{SurfaceBounds().mDimension.mWidth} * kUnscaled / ScaleThousandths();
    const int left = unscaledWidth > frame.mDimension.mWidth
        ? static_cast<int>((unscaledWidth - frame.mDimension.mWidth) / 2)
        : 0;
    if (left == frame.Left())
        return;
    frame.mPosition.mX = left;
    SetFrame(frame);
}

// Binds the document to a surface, then brings the visible area, scroll position and page
// placement into line with it. Forcing repeats the binding for an equal surface, but the area and
// the scroll position are still set only where they differ.
void OBTxeText::SetPaintSurface(const OBPaintSurface& surface, bool force)
{
    if (surface == mPaintSurface && !force)
        return;
    // Without a window there is nothing to measure or scroll, so the document just goes back to
    // the shared device.
    if (!surface.HasWindow()) {
        AdoptDefaultDevice();
        mPaintSurface = surface;
        return;
    }
    const txeMemory document = EngineDocument();
    if (OBTxeFactory* factory = OBTxeFactory::Instance())
        OBBindTxeDocumentToPort(document, factory->EnginePortOf(surface));
    const OBGenericRect<int> bounds = surface.GetBounds();
    if (bounds != SurfaceBounds()) {
        SetVisibleArea(bounds);
        // The last unit follows the surface height, a third of it: 600 gives 200. It is therefore
        // renewed whenever the bounds change.
        txeSetScrollUnits(document, kScrollStep, kScrollStep, 0,
                          static_cast<std::int16_t>(bounds.mDimension.mHeight / 3));
    }
    if (surface.GetOrigin() != ScrollPosition())
        txeScrollToBarValues(document, static_cast<std::int16_t>(surface.GetOrigin().mX),
                             static_cast<std::int16_t>(surface.GetOrigin().mY), txeLineAlign::No, kTxeDrawNone);
    // The surface is stored before the pages are centred, and centring comes last because it
    // depends on the surface bounds and the scale.
    mPaintSurface = surface;
    RecenterPages();
}

// Swaps the document's device for the one in the engine's globals. Ownership is kept in
// kTxeDeviceNotOwned: while the flag is clear, the document must dispose of its device before the
// field is overwritten, or the device would leak.
void OBTxeText::AdoptDefaultDevice()
{
    txeMemoryUse<txeDocument> document(EngineDocument());
    if (!(document->attributes & kTxeDeviceNotOwned))
        txeDisposeGraphicDevice(&document->device);
    document->device = document->globals->device;
    // Marks the device as borrowed, so that a second call does not dispose of the one all
    // documents of these globals can share.
    document->attributes |= kTxeDeviceNotOwned;
    // The assignment above replaced the whole device, so the document's scale has to be copied
    // into the new one.
    txeCopyScaleToDevice(document.get());
}

OBGenericPoint<int> OBTxeText::LocalToGlobal(const OBGenericPoint<int>& point) const
{
    return mPaintSurface.LocalToGlobal(point);
}

OBGenericPoint<int> OBTxeText::GlobalToLocal(const OBGenericPoint<int>& point) const
{
    return mPaintSurface.GlobalToLocal(point);
}

OBGenericPoint<int> OBTxeText::LocalToPort(const OBGenericPoint<int>& point) const
{
    return mPaintSurface.LocalToPort(point);
}

OBGenericPoint<int> OBTxeText::PortToLocal(const OBGenericPoint<int>& point) const
{
    return mPaintSurface.PortToLocal(point);
}

std::int32_t OBTxeText::ScaleThousandths() const
{
    txeScaling scaling;
    txeGetScale(&scaling, EngineDocument());
    const std::int32_t thousandths = OBTxeScaleThousandths(scaling.factor);
    // A factor of zero over something, as a damaged file may bring, cannot be divided by.
    return thousandths == 0 ? kUnscaled : thousandths;
}

void OBTxeText::SetScaleThousandths(std::int32_t thousandths)
{
    NotifyWillChange();
    // The numerator goes into the upper 16 bits and the denominator 1000 into the lower: 1500
    // becomes 1500 * 65536 + 1000 = 98305000. Only the low 16 bits of the argument survive the
    // shift, which is done unsigned to stay clear of signed overflow. The natural size is stored
    // as 0 instead of 1000 over 1000.
    const auto packed = static_cast<std::int32_t>((static_cast<std::uint32_t>(thousandths) << 16) | kUnscaled);
    const std::int32_t factor = thousandths == kUnscaled ? 0 : packed;
    const txeScaling scaling{0, 0, factor};
    txeSetScale(&scaling, kTxeDrawNone, EngineDocument());
    // Observers are told only once the engine holds the new scale, so one that reads it back gets
    // the new value.
    OBNotificationCenter::Instance().Post(kAppearanceChanged, &mPaintSurface);
    NotifyChanged(kAppearanceChangedFlag, false);
}

std::int32_t OBTxeText::PageCount(bool layOutFirst)
{
    // Blocks left for the idle steps may still move the pages before the end: an exact count lays them out first.
    if (layOutFirst) {
        OBTxeLayOutBlocks(EngineDocument(), std::numeric_limits<std::int32_t>::max());
        OBTxeLayOutThrough(EngineDocument(), OBTxeWrapper::TextLength());
    }
    return OBTxePageCount(EngineDocument());
}

std::int32_t OBTxeText::PageIndexAt(std::int32_t offset, bool layOut)
{
    return OBTxePageAt(EngineDocument(), offset, layOut);
}

// The inverse of PageLabel: "12" gives 11. Parsing stops at the first character that is no digit,
// so "12a" also gives 11. Text without a leading number, an empty label or a number too large
// leaves the zero in place and gives -1, which callers must treat as no page.
std::int32_t OBTxeText::PageIndexFromLabel(const std::string& label)
{
    std::int32_t number = 0;
    std::from_chars(label.data(), label.data() + label.size(), number);
    return number - 1;
}

std::string OBTxeText::PageLabel(std::int32_t pageIndex)
{
    return std::to_string(pageIndex + 1);
}

OBGenericRect<int> OBTxeText::PositionRect(bool inView, bool scaled, std::int32_t offset)
{
    return RangeRect(EngineDocument(), {offset, offset}, inView, scaled);
}

OBGenericRect<int> OBTxeText::RangeBounds(const OBGenericRange<int>& range)
{
    // A reversed range shrinks to its start: 9 to 5 is measured as 9 to 9.
    return RangeRect(EngineDocument(), {range.mStart, std::max(range.mStart, range.mEnd)}, true, true);
}

OBGenericRect<int> OBTxeText::LineRectAt(bool addOrigin, bool unscale, std::int32_t offset)
{
    OBGenericRect<int> rect = OBFromTxeRect(OBTxeLineBounds(EngineDocument(), offset));
    // A line without height still counts as one unit high. This is applied before unscaling, as in
    // LinesHeight.
    rect.mDimension.mHeight = std::max(rect.mDimension.mHeight, 1);
    if (addOrigin) {
        txePoint origin;
        txeGetDeviceOrigin(&origin, EngineDocument());
        // The origin is added before the unscaling, so it is unscaled together with the rectangle.
        // Swapping the two steps would give another position at any scale but the natural one.
        rect.OffsetBy(OBFromTxePoint(origin));
    }
    return unscale ? OBTxeUnscaleRect(EngineDocument(), rect) : rect;
}

// Sums the unscaled heights of the lines through the range. Each line is raised to at least one
// unit and unscaled by itself, so rounding happens per line and the total can differ from
// unscaling the sum once.
std::int32_t OBTxeText::LinesHeight(const OBGenericRange<int>& range)
{
    std::int32_t total = 0;
    OBTxeLineBoundsThrough(EngineDocument(), range.mStart, range.mEnd, [&](const txeRect& bounds) {
        OBGenericRect<int> rect = OBFromTxeRect(bounds);
        rect.mDimension.mHeight = std::max(rect.mDimension.mHeight, 1);
        total += OBTxeUnscaleRect(EngineDocument(), rect).mDimension.mHeight;
    });
    return total;
}

void OBTxeText::LayOutThrough(const OBRangeSpec& spec)
{
    OBTxeLayOutThrough(EngineDocument(), GetRange(spec).mEnd);
}

bool OBTxeText::HasPage(std::int32_t pageIndex)
{
    return OBTxeHasPage(EngineDocument(), pageIndex);
}

void OBTxeText::InvalidateRange(const OBRangeSpec& spec)
{
    const OBGenericRange<int> range = GetRange(spec);
    // The temporary holds the document's memory until the end of the full expression, which keeps
    // the pointer valid for the whole call.
    txeInvalidateRange(txeMemoryUse<txeDocument>(EngineDocument()).get(), range.mStart, range.mEnd);
}

bool OBTxeText::IsPrinting() const
{
    return (txeGetAttributes(EngineDocument()) & kTxePrinting) != 0;
}

OBGenericRect<int> OBTxeText::ScaleRect(const OBGenericRect<int>& rect) const
{
    return OBTxeScaleRect(EngineDocument(), rect);
}

std::int16_t OBTxeText::PageGap() const
{
    txeLayoutRecord layout;
    txeGetLayoutRecord(&layout, EngineDocument());
    // Reads the vertical gap alone, which suffices after SetPageGap because that stores the same
    // value both ways.
    return static_cast<std::int16_t>(layout.pageGap.v);
}

void OBTxeText::SetPageGap(std::int16_t points)
{
    txeLayoutRecord layout;
    txeGetLayoutRecord(&layout, EngineDocument());
    if (layout.pageGap == txePoint{points, points})
        return;
    layout.pageGap = {points, points};
    // Asks for neither a new layout nor drawing; a caller that wants the new gap on screen at once
    // has to see to both.
    txeSetLayoutRecord(&layout, EngineDocument(), txeLayOutAgain::No, kTxeDrawNone);
}

std::int32_t OBTxeText::OffsetAtSurfacePoint(const OBGenericPoint<int>& point)
{
    const txePoint at = OBToTxePoint(point);
    return txeOffsetAtPoint(nullptr, &at, EngineDocument());
}

std::int32_t OBTxeText::TopVisibleOffset()
{
    const OBGenericRect<int> bounds = SurfaceBounds();
    return OffsetAtSurfacePoint({bounds.Left(), bounds.Top()});
}

std::int32_t OBTxeText::BottomVisibleOffset()
{
    const OBGenericRect<int> bounds = SurfaceBounds();
    return OffsetAtSurfacePoint({bounds.Left(), bounds.Bottom()});
}

// Picks the offset to hold on to while scrolling. The start of the selection serves if it lies
// between the top and bottom visible offsets, both included. Otherwise it is the offset at the
// left edge halfway down, 300 below the top of a surface 600 high.
std::int32_t OBTxeText::AnchorOffsetForScroll()
{
    const std::int32_t start = RangeOf(gSelectionRangeSpec).mStart;
    if (start >= TopVisibleOffset() && start <= BottomVisibleOffset())
        return start;
    const OBGenericRect<int> bounds = SurfaceBounds();
    return OffsetAtSurfacePoint({bounds.Left(), bounds.Top() + bounds.mDimension.mHeight / 2});
}
