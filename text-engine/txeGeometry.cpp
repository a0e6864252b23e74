/*
 * Takes document rectangles and shapes to clamped 16-bit rectangles in the view, and answers small
 * questions about styles, case, fonts and text blocks that drawing needs. Shapes go one rectangle
 * at a time through ToRegionRect, which moves, scales and clamps; the page functions add a step
 * per page and clip to the insets a hook supplies. All scaling ends in txeScaleValue, which reads
 * a packed ratio whose sign tells multiplying from dividing. Most functions work only on their
 * arguments, but txeViewChanged updates the view remembered in the device, and txeCaseMappedText
 * reuses one scratch array held in the globals.
 */
#include "text-engine/txeGeometry.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeShape.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// One in 16.16 fixed point. Being 64-bit, it also widens the products it takes part in, so they do
// not overflow before they are divided.
constexpr std::int64_t kFixedOne = 0x10000;

// Works on magnitudes and puts the sign back last, so both signs round alike: -5 / 2 becomes (5 +
// 1) / 2 = 3, then -3.
std::int32_t RoundedQuotient(std::int64_t dividend, std::int64_t divisor)
{
    // A zero divisor saturates by the sign of the dividend instead of trapping; 0 / 0 gives the
    // largest value.
    if (divisor == 0)
        return dividend >= 0 ? 0x7FFFFFFF : static_cast<std::int32_t>(0x80000000u);
    const bool negative = (dividend < 0) != (divisor < 0);
    const std::int64_t magnitude = (std::llabs(dividend) + std::llabs(divisor) / 2) / std::llabs(divisor);
    const std::int64_t result = negative ? -magnitude : magnitude;
    // The quotient can need more than 32 bits: txeFixRatio(0x10000, 1) is 2^32 and comes out as
    // INT32_MAX, where a bare cast would give 0.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(result, INT32_MIN, INT32_MAX));
}

// Both sizes must be zero here. A rectangle with width but no height is not a point, although
// txeRectIsEmpty calls it empty.
bool IsPoint(const txeRect& rect)
{
    return rect.top == rect.bottom && rect.left == rect.right;
}

// A null scaling and a factor of 0 both mean unscaled; after a true result the pointer can be
// dereferenced.
bool Scales(const txeScaling* scaling)
{
    return scaling && scaling->factor != 0;
}

// The limit of 16380 lies within 16 bits, so the cast after clamping loses nothing.
std::int16_t ClampShort(std::int32_t value)
{
    return static_cast<std::int16_t>(txeClampCoordinate(value));
}

txeShortRect ToRegionRect(txeRect rect, std::int32_t vertical, std::int32_t horizontal, const txeScaling* scaling,
                          std::int16_t inset)
{
    const txePoint offset{vertical, horizontal};
    txeShortRect converted;
    if (Scales(scaling)) {
        // Scaled as the lines drawn through the same view are, so that a scrolled view clips where it draws.
        txeOffsetRect(&rect, horizontal, vertical);
        // The rectangle already holds the offset; txeScaleRect takes it off, scales about the
        // origin and adds the offset back scaled. With origin 0, doubling and an offset of 10,
        // left 5 goes 15, 5, 10 and ends at 30.
        txeScaleRect(scaling, &offset, &rect);
        txeLongToShortRect(&rect, nullptr, &converted);
    } else {
        txeLongToShortRect(&rect, &offset, &converted);
    }
    // The sums are made in int and clamped a second time, because a negative inset grows the
    // rectangle and could push an edge past the limit.
    if (inset != 0) {
        converted.top = ClampShort(converted.top + inset);
        converted.left = ClampShort(converted.left + inset);
        converted.bottom = ClampShort(converted.bottom - inset);
        converted.right = ClampShort(converted.right - inset);
    }
    return converted;
}

// The region is the union of its rectangles, so cutting each one on its own gives the intersection
// of the whole.
void IntersectRegion(txeRegionRects* region, const txeShortRect& clip)
{
    txeRegionRects kept;
    for (const txeShortRect& rect : *region) {
        txeShortRect cut{std::max(rect.top, clip.top), std::max(rect.left, clip.left),
                         std::min(rect.bottom, clip.bottom), std::min(rect.right, clip.right)};
        // Rectangles left without area are dropped, so an empty list means that nothing remains.
        if (cut.top < cut.bottom && cut.left < cut.right)
            kept.push_back(cut);
    }
    *region = std::move(kept);
}

// Device origin less the document's drawing origin: where document coordinates appear in the view.
txePoint ViewOffset(const txeDocument* document)
{
    // With a device origin of 20 and a drawing origin of 5, document coordinate 0 appears at 15.
    return {document->device.origin.v - document->drawingOrigin.v,
            document->device.origin.h - document->drawingOrigin.h};
}

// The visible area's bounds in document coordinates.
txeRect VisibleInDocument(const txeDocument* document, const txeScaling* scaling)
{
    txeRect visible;
    txeShapeBounds(&visible, document->visibleArea);
    if (Scales(scaling)) {
        // A negated factor makes txeScaleValue divide by the same ratio, which undoes the view's
        // scaling up to rounding.
        const txeScaling inverse{scaling->originV, scaling->originH, -scaling->factor};
        txeScaleRect(&inverse, nullptr, &visible);
    }
    // The view offset is still contained in this result. txeExclusionRegion therefore moves its
    // own bounds by the offset before comparing, while txePageAreaRegion takes the offset off the
    // result.
    return visible;
}

// The move from one page to the next in page layout; 0 on an axis pages do not follow along.
txePoint PageStep(const txeDocument* document, const txeRect& bounds)
{
    // Page n lies n steps from the first. Bounds from 0 to 700 with a gap of 20 give a step of
    // 720; with both flags set the pages advance on both axes at once.
    const std::uint32_t pages = document->layout.layoutFlags;
    return {pages & kTxePagesBelow ? bounds.bottom - bounds.top + document->layout.pageGap.v : 0,
            pages & kTxePagesSideBySide ? bounds.right - bounds.left + document->layout.pageGap.h : 0};
}

} // namespace

std::int32_t txeFixRatio(std::int32_t numerator, std::int32_t denominator)
{
    return RoundedQuotient(std::int64_t{numerator} * kFixedOne, denominator);
}

// The product of two 16.16 numbers carries 32 fraction bits, and dividing by one brings it back to
// 16. With a plain integer as one operand the result is a rounded integer: 5 times 0x18000 (1.5)
// gives 8.
std::int32_t txeFixMul(std::int32_t a, std::int32_t b)
{
    return RoundedQuotient(std::int64_t{a} * b, kFixedOne);
}

// The 16.16 units of two fixed-point operands cancel, so this is the same computation as
// txeFixRatio. An integer divided by a fixed-point ratio gives an integer, which is how
// txeScaleValue uses it.
std::int32_t txeFixDiv(std::int32_t a, std::int32_t b)
{
    return RoundedQuotient(std::int64_t{a} * kFixedOne, b);
}

// Negative amounts grow the rectangle. Amounts beyond half its size leave the edges crossed, and
// txePointInRect then finds no point inside.
void txeInsetRect(txeRect* rect, std::int32_t horizontal, std::int32_t vertical)
{
    rect->left += horizontal;
    rect->right -= horizontal;
    rect->top += vertical;
    rect->bottom -= vertical;
}

int txeSectRect(const txeRect* a, const txeRect* b, txeRect* out)
{
    // With one rectangle missing the other is copied out; with both missing the answer is still 1
    // and out keeps its old contents.
    if (!a || !b) {
        const txeRect* given = a ? a : b;
        if (out && given)
            *out = *given;
        return 1;
    }
    // On this return out is left untouched, so callers must look at the result before reading it.
    if (a->top >= b->bottom || b->top >= a->bottom || a->left >= b->right || b->left >= a->right)
        return 0;
    // The four values are complete before the assignment, so out may be the same rectangle as a or
    // b.
    if (out)
        *out = {std::max(a->top, b->top), std::max(a->left, b->left), std::min(a->bottom, b->bottom),
                std::min(a->right, b->right)};
    return 1;
}

void txeUnionRect(const txeRect* a, const txeRect* b, txeRect* out)
{
    // Tested first, so a running union can start from a zeroed rectangle. A second rectangle
    // without height adds nothing even when it lies outside the first: {0, 0, 10, 10} with {20, 0,
    // 20, 50} stays {0, 0, 10, 10}.
    if (IsPoint(*a)) {
        *out = *b;
    } else if (txeRectIsEmpty(b)) {
        *out = *a;
    } else {
        *out = {std::min(a->top, b->top), std::min(a->left, b->left), std::max(a->bottom, b->bottom),
                std::max(a->right, b->right)};
    }
}

// Differs from txeUnionRect in the second rectangle: one with width but no height still extends
// the result, so {0, 0, 10, 10} with {20, 0, 20, 50} gives {0, 0, 20, 50}.
void txeUnionRectOrPoint(const txeRect* a, const txeRect* b, txeRect* out)
{
    if (IsPoint(*a)) {
        *out = *b;
    } else if (IsPoint(*b)) {
        *out = *a;
    } else {
        *out = {std::min(a->top, b->top), std::min(a->left, b->left), std::max(a->bottom, b->bottom),
                std::max(a->right, b->right)};
    }
}

// Only equal edges count as empty; a rectangle whose edges are crossed does not.
int txeRectIsEmpty(const txeRect* rect)
{
    return rect->top == rect->bottom || rect->left == rect->right;
}

// Shared edges are allowed, so a rectangle contains itself.
int txeRectContains(const txeRect* outer, const txeRect* inner)
{
    return outer->left <= inner->left && outer->top <= inner->top && outer->right >= inner->right
        && outer->bottom >= inner->bottom;
}

// Top and left belong to the rectangle, bottom and right do not, so a point on the edge between
// two adjoining rectangles falls in just one of them.
int txePointInRect(const txePoint* point, const txeRect* rect)
{
    return rect->top <= point->v && point->v < rect->bottom && rect->left <= point->h && point->h < rect->right;
}

int txePointInScaledRect(const txePoint* point, const txeRect* rect, const txePoint* inset,
                         const txeScaling* scaling)
{
    txeRect scaled = *rect;
    if (scaling)
        txeScaleRect(scaling, nullptr, &scaled);
    // The inset comes after scaling and is therefore in scaled units, the same size at every
    // scale.
    if (inset)
        txeInsetRect(&scaled, inset->h, inset->v);
    return txePointInRect(point, &scaled);
}

void txeShortToLongRect(const txeShortRect* source, txeRect* out)
{
    *out = {source->top, source->left, source->bottom, source->right};
}

void txeLongToShortRect(const txeRect* source, const txePoint* offset, txeShortRect* out)
{
    // The move comes before the clamping: 20000 moved by -10000 gives 10000, whereas clamping
    // first would give 6380.
    const txePoint by = offset ? *offset : txePoint{};
    *out = {ClampShort(source->top + by.v), ClampShort(source->left + by.h), ClampShort(source->bottom + by.v),
            ClampShort(source->right + by.h)};
}

// Two clamped coordinates differ by at most 32760, so a width or height taken from them still fits
// a signed 16-bit value.
std::int32_t txeClampCoordinate(std::int32_t value)
{
    return std::clamp(value, -kTxeCoordinateLimit, kTxeCoordinateLimit);
}

void txeOrderPair(std::int32_t* a, std::int32_t* b)
{
    if (*a > *b)
        std::swap(*a, *b);
}

std::int32_t txeAbsolute(std::int32_t value)
{
    return value < 0 ? -value : value;
}

// Returns 1 for equal, the reverse of memcmp. An odd last byte is ignored: a length of 7 compares
// 6 bytes.
int txeCompareHalfwords(const void* a, const void* b, std::int32_t lengthInBytes)
{
    return std::memcmp(a, b, static_cast<std::size_t>(lengthInBytes / 2 * 2)) == 0;
}

// As in txeCompareHalfwords an odd last byte is not looked at, so a length of 0 or 1 gives true.
int txeAllZero(const void* a, std::int32_t lengthInBytes)
{
    const auto* bytes = static_cast<const std::uint8_t*>(a);
    return std::all_of(bytes, bytes + lengthInBytes / 2 * 2, [](std::uint8_t byte) { return byte == 0; });
}

std::int32_t txeScaleValue(std::int32_t factor, std::int32_t origin, std::int32_t* value)
{
    if (factor == 0)
        return 0;
    // The origin is mirrored for negative values, which makes scaling symmetrical about 0.
    const std::int32_t o = *value < 0 ? -origin : origin;
    std::int32_t d = *value - o;
    const std::int32_t packed = factor < 0 ? -factor : factor;
    // The upper half of the factor is the numerator and the lower half the denominator. Factor
    // 0x00030002 with origin 10 turns 30 into 40: the distance 20 times 1.5 is 30, plus 10. The
    // negated factor takes 40 back to 30.
    const std::int32_t ratio = txeFixRatio(packed >> 16, packed & 0xFFFF);
    d = factor > 0 ? txeFixMul(d, ratio) : txeFixDiv(d, ratio);
    *value = d + o;
    return d;
}

std::int16_t txeScaleShort(std::int32_t factor, std::int32_t origin, std::int16_t* value)
{
    std::int32_t wide = *value;
    const std::int32_t d = txeScaleValue(factor, origin, &wide);
    *value = static_cast<std::int16_t>(wide);
    // Both narrowings keep the low 16 bits without clamping, so the scaled value and distance have
    // to fit 16 bits.
    return static_cast<std::int16_t>(d);
}

void txeScalePoint(const txeScaling* scaling, const txePoint* offset, txePoint* point)
{
    if (scaling->factor == 0)
        return;
    // A copy, because the offset is itself scaled below and the caller's must not change.
    txePoint by = offset ? *offset : txePoint{};
    point->v -= by.v;
    point->h -= by.h;
    txeScaleValue(scaling->factor, scaling->originH, &point->h);
    txeScaleValue(scaling->factor, scaling->originV, &point->v);
    // The offset is a distance and not a position, so it is scaled about 0 and not about the
    // scaling's origin.
    txeScaleValue(scaling->factor, 0, &by.v);
    txeScaleValue(scaling->factor, 0, &by.h);
    point->v += by.v;
    point->h += by.h;
}

// Each coordinate is scaled independently of the others, so rectangles that share an edge still
// share it afterwards, with no gap from rounding.
void txeScaleRect(const txeScaling* scaling, const txePoint* offset, txeRect* rect)
{
    txePoint topLeft{rect->top, rect->left};
    txePoint bottomRight{rect->bottom, rect->right};
    txeScalePoint(scaling, offset, &topLeft);
    txeScalePoint(scaling, offset, &bottomRight);
    *rect = {topLeft.v, topLeft.h, bottomRight.v, bottomRight.h};
}

void txeCopyOffsetScaleRect(const txeScaling* scaling, const txeRect* source, txeRect* out, const txePoint* offset)
{
    *out = *source;
    if (offset)
        txeOffsetRect(out, offset->h, offset->v);
    // No offset is passed on, so the moved coordinates themselves are scaled about the origin;
    // txeScaleRect with an offset applies the origin to the coordinates before the move.
    if (scaling)
        txeScaleRect(scaling, nullptr, out);
}

// The casts to unsigned 16 bits keep a negative second value from spreading its sign into the
// upper half. 3 and 2 pack to 0x00030002, the form txeScaleValue unpacks.
std::int32_t txeResolutionFactor(std::int16_t first, std::int16_t second)
{
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(static_cast<std::uint16_t>(first)) << 16)
                                     | static_cast<std::uint16_t>(second));
}

void txeShapeToRegion(txeMemory shape, std::int32_t vertical, std::int32_t horizontal, const txeScaling* scaling,
                      std::int16_t inset, const txeRect* clip, txeRegionRects* out)
{
    out->clear();
    txeShapeWalk walk;
    txeBeginShapeWalk(shape, &walk);
    for (std::int16_t index = 0; index < walk.count; ++index) {
        txeRect rect;
        // The clip is compared before any move or scaling, so it must be in the shape's own
        // coordinates. With a null clip txeSectRect copies the rectangle and lets it through.
        if (txeSectRect(&walk.rects[index], clip, &rect))
            out->push_back(ToRegionRect(rect, vertical, horizontal, scaling, inset));
    }
    // The rectangles of the walk are read only before this point; any further reading of them
    // belongs above it.
    txeUnuseMemory(shape);
}

int txeExclusionRegion(txeDocument* document, const txeScaling* scaling, txeRegionRects* out)
{
    out->clear();
    const txePoint offset = ViewOffset(document);
    txeRect bounds;
    txeShapeBounds(&bounds, document->exclusionArea);
    txeOffsetRect(&bounds, offset.h, offset.v);
    const txeRect visible = VisibleInDocument(document, scaling);
    // Compares bounds alone, which is enough to skip building a region for an area outside the
    // view. The list is already cleared, so the caller gets an empty one with the 0.
    if (txeShapeIsEmpty(document->exclusionArea) || !txeSectRect(&bounds, &visible, nullptr))
        return 0;
    txeShapeToRegion(document->exclusionArea, offset.v, offset.h, scaling, 0, nullptr, out);
    return out->empty() ? 0 : 1;
}

void txePageAreaRegion(txeDocument* document, const txeScaling* scaling, txeRegionRects* out)
{
    const txePoint offset = ViewOffset(document);
    const std::uint32_t pages = document->layout.layoutFlags & (kTxePagesBelow | kTxePagesSideBySide);
    if (pages == 0) {
        txeShapeToRegion(document->pageArea, offset.v, offset.h, scaling, 0, nullptr, out);
        return;
    }
    out->clear();
    txeRect bounds;
    txeShapeBounds(&bounds, document->pageArea);
    const txePoint step = PageStep(document, bounds);
    txeRect visible = VisibleInDocument(document, scaling);
    // Takes the view offset off, so that the visible bounds can be compared with page positions
    // directly.
    txeOffsetRect(&visible, -offset.h, -offset.v);
    // Starts at the first page that can reach the view instead of at page 0: a visible top 1500
    // below the first page's top with a step of 720 gives page 2. When pages advance on both axes
    // the larger number holds, since a page must have come far enough on each.
    std::int32_t page = 0;
    if (step.v > 0)
        page = std::max(page, (visible.top - bounds.top) / step.v);
    if (step.h > 0)
        page = std::max(page, (visible.left - bounds.left) / step.h);
    for (;; ++page) {
        txeRect pageRect = bounds;
        txeOffsetRect(&pageRect, page * step.h, page * step.v);
        // A page that begins exactly on the visible edge is still taken; the first one beyond it
        // ends the loop.
        if (pageRect.top > visible.bottom || pageRect.left > visible.right)
            break;
        // txePageRegion clears its output and clips everything in it to one page, so each page
        // needs a list of its own before it joins the result.
        txeRegionRects pageRegion;
        txePageRegion(document, scaling, page, &pageRegion);
        out->insert(out->end(), pageRegion.begin(), pageRegion.end());
        // Without a positive step the following pages would never get past the visible edge, and
        // the loop would not end.
        if (step.v <= 0 && step.h <= 0)
            break;
    }
}

void txePageRegion(txeDocument* document, const txeScaling* scaling, std::int32_t page, txeRegionRects* out)
{
    out->clear();
    const txePoint offset = ViewOffset(document);
    txeRect bounds;
    txeShapeBounds(&bounds, document->pageArea);
    const txePoint step = PageStep(document, bounds);
    // The whole page's bounds, kept in document coordinates because txePageInsetClip converts them
    // itself.
    txeRect pageRect = bounds;
    txeOffsetRect(&pageRect, page * step.h, page * step.v);
    txeShapeWalk walk;
    txeBeginShapeWalk(document->pageArea, &walk);
    for (std::int16_t index = 0; index < walk.count; ++index) {
        txeRect rect = walk.rects[index];
        txeOffsetRect(&rect, page * step.h, page * step.v);
        out->push_back(ToRegionRect(rect, offset.v, offset.h, scaling, 0));
    }
    txeUnuseMemory(document->pageArea);
    // Without pages the text runs on in one area, which a page's top and bottom margins do not cut.
    if (document->layout.layoutFlags & (kTxePagesBelow | kTxePagesSideBySide))
        txePageInsetClip(document, &pageRect, scaling, &offset, page + 1, out);
}

void txePageInsetClip(txeDocument* document, const txeRect* page, const txeScaling* scaling,
                      const txePoint* offset, std::int32_t pageNumber, txeRegionRects* region)
{
    if (!document->hooks.PageInsetsHook)
        return;
    txeRect insets{};
    // The hook counts pages from 1: txePageRegion passes its 0-based page plus one. The insets
    // start as zeroes, so a hook that writes nothing leaves the region unclipped.
    document->hooks.PageInsetsHook(document, pageNumber, &insets, 0);
    if (insets == txeRect{})
        return;
    txeRect inner{page->top + insets.top, page->left + insets.left, page->bottom - insets.bottom,
                  page->right - insets.right};
    // The page goes through the same conversion as the region's rectangles, with the same offset
    // and scaling; otherwise the two would not line up.
    IntersectRegion(region, ToRegionRect(inner, offset->v, offset->h, scaling, 0));
}

bool txeViewChanged(txeDocument* document, txeRememberView remember)
{
    txeGraphicDevice& device = document->device;
    txeRect page;
    txeRect visible;
    txeShapeBounds(&page, document->pageArea);
    txeShapeBounds(&visible, document->visibleArea);
    const bool pageCounts = !(document->layout.layoutFlags & kTxeNoLazyPlaceholders);
    // Worked out before anything is remembered, since the block below overwrites the very values
    // compared here.
    const bool changed = device.changeFlags != 0 || device.rememberedScroll != document->scrollPosition
        || device.rememberedDrawingOrigin != document->drawingOrigin || device.rememberedScaling != document->scaling
        || (pageCounts && device.rememberedPageBounds != page) || device.rememberedVisibleBounds != visible;
    // Without remembering, nothing is written and a repeated call gives the same answer. The page
    // bounds are stored even when they did not count, so they are up to date if they count again
    // later.
    if (remember == txeRememberView::Yes) {
        device.rememberedScroll = document->scrollPosition;
        device.rememberedDrawingOrigin = document->drawingOrigin;
        device.rememberedScaling = document->scaling;
        device.rememberedPageBounds = page;
        device.rememberedVisibleBounds = visible;
        device.changeFlags = 0;
    }
    return changed;
}

std::uint32_t txeUnderlineKinds(const txeStyleRecord* style)
{
    constexpr std::uint32_t kTwoByteText = 0x1000;
    const auto& values = style->styleValues;
    const bool twoByte = (style->styleFlags & kTwoByteText) != 0;
    std::uint32_t kinds = 0;
    if (values[7])
        kinds |= 1;
    if (values[9])
        kinds |= 2;
    // Two-byte text never gets the word kind; value 8 leads to the plain kind below instead,
    // unless a double or dotted underline is set.
    if (values[8] && !twoByte)
        kinds |= 4;
    // Returns before the plain kind is considered, so a two-byte style with only values 2 and 18
    // set gives 16 and not 24.
    if (values[18])
        return kinds | 16;
    if (kinds == 0 && twoByte && (values[2] || values[8]))
        return 8;
    return kinds;
}

const std::array<char, 256>* txeCaseMapOf(const txeStyleRecord* style)
{
    constexpr std::uint32_t kNoCaseChange = 0x2000;
    const auto& values = style->styleValues;
    if ((style->styleFlags & kNoCaseChange) || (values[15] == 0 && values[16] == 0 && values[17] == 0))
        return nullptr;
    // Value 16 wins when several are set; values 15 and 17 both map to upper case. The table
    // belongs to OBStringUtil, so callers must not free it.
    return &OBStringUtil::LettersInCase(values[16] != 0 ? OBStringUtil::CaseMode::Lower
                                                        : OBStringUtil::CaseMode::Upper);
}

txeMemory txeCaseMappedText(txeGlobals* globals, const txeStyleRecord* style, const std::uint8_t* text,
                            std::int32_t length)
{
    const std::array<char, 256>* const mapping = txeCaseMapOf(style);
    if (!mapping)
        return kTxeNoMemory;
    const auto& map = *mapping;
    // The scratch array is allocated on first use and then kept. The next call that maps text
    // overwrites it, so a caller must finish with the result before then and must not free it.
    if (globals->scratchText == kTxeNoMemory)
        globals->scratchText = txeAllocMemoryWithTag(globals->memory, 1, 0, 64, txeClearRecords::No, 0);
    txeSetMemorySize(globals->scratchText, std::max(length, 0));
    // The temporary use of the array lasts until the end of this statement, which covers the whole
    // transform.
    if (length > 0)
        std::transform(text, text + length, txeMemoryUse<std::uint8_t>(globals->scratchText).get(),
                       [&map](std::uint8_t byte) { return static_cast<std::uint8_t>(map[byte]); });
    return globals->scratchText;
}

std::int32_t txeScaledPointSize(const txeStyleRecord* style)
{
    // A point size of 0 counts as 12 points. Size 10 with value 20 set to 18 gives 10 * 18 / 12 =
    // 15; a remaining fraction is cut off, not rounded.
    std::int64_t size = style->pointSize != 0 ? style->pointSize : 12 * kFixedOne;
    if (style->styleValues[20] != 0)
        size = size * style->styleValues[20] / 12;
    return static_cast<std::int32_t>(size / kFixedOne);
}

namespace {
constexpr std::size_t kLongestName = 62;

// The characters move up behind a length byte; the zeros after them keep the name terminated too.
void PrefixLength(std::uint8_t* name)
{
    // The length must be taken before the move, because byte 0 is then overwritten by it. A name
    // without a terminating zero ends at the array's end, and a longer one is cut to kLongestName.
    const std::size_t length = std::min(
        kLongestName, static_cast<std::size_t>(std::find(name, name + kTxeFontNameBytes, 0) - name));
    // Source and target overlap by all but one byte, which memmove allows and memcpy does not.
    // "Arial" ends up as a 5 followed by its letters.
    std::memmove(name + 1, name, length);
    name[0] = static_cast<std::uint8_t>(length);
    std::fill(name + 1 + length, name + kTxeFontNameBytes, 0);
}

} // namespace

void txeNormaliseFontNames(txeFontRecord* font)
{
    // Clearing the flag after the conversion makes a second call harmless; otherwise the length
    // byte would be prefixed again as if it were a character.
    if (font->fontFlags & kTxeFontNameTerminated) {
        PrefixLength(font->fontName);
        font->fontFlags &= static_cast<std::uint16_t>(~kTxeFontNameTerminated);
    }
    if (font->fontFlags & kTxeFontAltNameTerminated) {
        PrefixLength(font->altFontName);
        font->fontFlags &= static_cast<std::uint16_t>(~kTxeFontAltNameTerminated);
    }
}

int txeIsDefaultColor(const txeGlobals* globals, const txeColor* color)
{
    const txeColor& normal = globals->defaultColor;
    return color->red == normal.red && color->green == normal.green && color->blue == normal.blue;
}

std::uint32_t txeFlagsToBits(const txeStyleRecord* style)
{
    std::uint32_t bits = 0;
    for (int value = 0; value < 32; ++value) {
        // Any nonzero value sets its bit and its size is lost: a value of 18 comes back from
        // txeBitsToFlags as -1.
        if (style->styleValues[value] != 0)
            bits |= 1u << value;
    }
    return bits;
}

void txeBitsToFlags(std::uint32_t bits, txeStyleRecord* style)
{
    // Writes all 32 values, so those whose bit is clear are reset to 0 and not left as they were.
    for (int value = 0; value < 32; ++value)
        style->styleValues[value] = (bits & (1u << value)) ? -1 : 0;
}

std::int32_t txeCountTextByte(txeDocument* document, txeTextBlock* block, std::uint8_t value)
{
    if (block->text == kTxeNoMemory && document->hooks.LoadBlockTextHook)
        document->hooks.LoadBlockTextHook(document, block);
    // Checked again because the hook may be absent or may have supplied no text; the count is then
    // 0.
    if (block->text == kTxeNoMemory)
        return 0;
    txeMemoryUse<std::uint8_t> text(block->text);
    // Limited to what the text memory holds, so a block range longer than its text does not read
    // past the end.
    const std::int32_t length = std::min(block->end - block->start, txeGetRecordCount(block->text));
    return static_cast<std::int32_t>(std::count(text.get(), text.get() + length, value));
}

std::uint32_t txeDeviceValue(const txeGraphicDevice* device)
{
    // Vertical resolution in the upper half, horizontal in the lower: 72 by 72 gives 0x00480048.
    // One comparison of the result thus covers both.
    return static_cast<std::uint32_t>(txeResolutionFactor(device->resolutionV, device->resolutionH));
}
