// Engine geometry: 32-bit rectangles and points, their conversion to the platform's clamped 16-bit coordinates,
// display scaling, and the small style and colour queries that drawing shares.
#pragma once

#include "text-engine/txeRecords.h"

#include <array>
#include <vector>

inline constexpr std::int32_t kTxeCoordinateLimit = 16380;

// Fixed-point (16.16) arithmetic as the platform rounds it: to nearest, halves away from zero.
std::int32_t txeFixRatio(std::int32_t numerator, std::int32_t denominator);
std::int32_t txeFixMul(std::int32_t a, std::int32_t b);
std::int32_t txeFixDiv(std::int32_t a, std::int32_t b);

// Inline: layout moves every line it places.
inline void txeOffsetRect(txeRect* rect, std::int32_t horizontal, std::int32_t vertical)
{
    rect->left += horizontal;
    rect->right += horizontal;
    rect->top += vertical;
    rect->bottom += vertical;
}
void txeInsetRect(txeRect* rect, std::int32_t horizontal, std::int32_t vertical);
// 0 when they do not overlap (touching is not overlapping); a missing rectangle is unbounded.
int txeSectRect(const txeRect* a, const txeRect* b, txeRect* out);
// A first rectangle that is a single point counts as nothing, as does a second one without height or width.
void txeUnionRect(const txeRect* a, const txeRect* b, txeRect* out);
void txeUnionRectOrPoint(const txeRect* a, const txeRect* b, txeRect* out);
int txeRectIsEmpty(const txeRect* rect);
int txeRectContains(const txeRect* outer, const txeRect* inner);
int txePointInRect(const txePoint* point, const txeRect* rect);
// The inset pair is (vertical, horizontal).
int txePointInScaledRect(const txePoint* point, const txeRect* rect, const txePoint* inset,
                         const txeScaling* scaling);
void txeShortToLongRect(const txeShortRect* source, txeRect* out);
// Adds the offset (vertical, horizontal) and clamps every value to the platform's range.
void txeLongToShortRect(const txeRect* source, const txePoint* offset, txeShortRect* out);
std::int32_t txeClampCoordinate(std::int32_t value);
void txeOrderPair(std::int32_t* a, std::int32_t* b);
std::int32_t txeAbsolute(std::int32_t value);
int txeCompareHalfwords(const void* a, const void* b, std::int32_t lengthInBytes);
int txeAllZero(const void* a, std::int32_t lengthInBytes);

// Scales the value about the origin and returns the scaled distance from it; factor 0 changes nothing.
std::int32_t txeScaleValue(std::int32_t factor, std::int32_t origin, std::int32_t* value);
std::int16_t txeScaleShort(std::int32_t factor, std::int32_t origin, std::int16_t* value);
void txeScalePoint(const txeScaling* scaling, const txePoint* offset, txePoint* point);
void txeScaleRect(const txeScaling* scaling, const txePoint* offset, txeRect* rect);
void txeCopyOffsetScaleRect(const txeScaling* scaling, const txeRect* source, txeRect* out, const txePoint* offset);
// The packed factor that multiplies by first / second.
std::int32_t txeResolutionFactor(std::int16_t first, std::int16_t second);

// A platform region as the rectangles whose union it is; the graphics layer makes its own region from them.
using txeRegionRects = std::vector<txeShortRect>;

// Each rectangle of the shape clipped, then scaled (offsets are then not applied) or moved, converted, and shrunk by
// the inset on all sides.
void txeShapeToRegion(txeMemory shape, std::int32_t vertical, std::int32_t horizontal, const txeScaling* scaling,
                      std::int16_t inset, const txeRect* clip, txeRegionRects* out);
// The exclusion area as it appears in the view; 1 when the region is not empty.
int txeExclusionRegion(txeDocument* document, const txeScaling* scaling, txeRegionRects* out);
// The page area as it appears in the view, page by page in page layout.
void txePageAreaRegion(txeDocument* document, const txeScaling* scaling, txeRegionRects* out);
// One page's area (0-based page; any page outside page layout) as it appears in the view, clipped by its insets.
void txePageRegion(txeDocument* document, const txeScaling* scaling, std::int32_t page, txeRegionRects* out);
// Clips the region to the page less the insets that the document's hook gives it.
void txePageInsetClip(txeDocument* document, const txeRect* page, const txeScaling* scaling,
                      const txePoint* offset, std::int32_t pageNumber, txeRegionRects* region);

// Whether the view as it now stands becomes the remembered one.
enum class txeRememberView { No, Yes };
// Whether the view must be drawn again: pending device changes, or a scroll, origin, scale, page area (unless
// placeholders are off) or visible area unlike the remembered ones; remembering takes the current ones and clears
// the pending changes.
bool txeViewChanged(txeDocument* document, txeRememberView remember);

// Underline kinds: 1 double, 2 dotted, 4 word, 8 plain drawn by the engine, 16 overline.
std::uint32_t txeUnderlineKinds(const txeStyleRecord* style);
// What each byte becomes in the case the style draws it; null when the style changes no case.
const std::array<char, 256>* txeCaseMapOf(const txeStyleRecord* style);
// The text in the case its style draws it, in the globals' scratch array; none when the style changes no case.
txeMemory txeCaseMappedText(txeGlobals* globals, const txeStyleRecord* style, const std::uint8_t* text,
                            std::int32_t length);
// Whole points, with value 20 as a scale of twelfths.
std::int32_t txeScaledPointSize(const txeStyleRecord* style);
void txeNormaliseFontNames(txeFontRecord* font);
int txeIsDefaultColor(const txeGlobals* globals, const txeColor* color);
std::uint32_t txeFlagsToBits(const txeStyleRecord* style);
void txeBitsToFlags(std::uint32_t bits, txeStyleRecord* style);
std::int32_t txeCountTextByte(txeDocument* document, txeTextBlock* block, std::uint8_t value);
std::uint32_t txeDeviceValue(const txeGraphicDevice* device);
