/*
 * Narrows the port's clip to the part a document may draw on, and moves pixels for scrolling. A
 * clip starts as the bounds of a shape, is limited by the page and exclusion areas when it is the
 * document's, and is then cut to the device's update region or the saved clip. Both tasks share
 * that update region: scrolling adds the uncovered pixels to it, so that a later clip lets them be
 * drawn.
 */
#include "text-engine/internal/txeDrawClip.h"

#include "text-engine/internal/txeRegionMath.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeShape.h"

namespace {


// Scales the full-size rectangle first and narrows it to 16-bit platform coordinates last.
txeShortRect ClipRect(txeDocument* document, txeMemory shape)
{
    txeRect bounds;
    txeShapeBounds(&bounds, shape != kTxeNoMemory ? shape : document->visibleArea);
    if (document->attributes & kTxeVisibleScaled)
        txeScaleRect(&document->device.scaleCopy, nullptr, &bounds);
    txeShortRect platform;
    txeLongToShortRect(&bounds, nullptr, &platform);
    return platform;
}

txeRegionRects DocumentClip(txeDocument* document, const txeShortRect& rect)
{
    txeRegionRects region{rect};
    const std::uint32_t layout = document->layout.layoutFlags;
    // Null when the document is not scaled, so that the page and exclusion areas come out in the
    // same coordinates as the rectangle from ClipRect.
    const txeScaling* scaling = (document->attributes & kTxeVisibleScaled) ? &document->device.scaleCopy : nullptr;
    if ((layout & kTxePageAreaFixed) && !(layout & kTxeNoLazyPlaceholders)) {
        txeRegionRects pages;
        txePageAreaRegion(document, scaling, &pages);
        region = txeIntersectRegions(region, pages);
    }
    txeRegionRects exclusion;
    if (txeExclusionRegion(document, scaling, &exclusion))
        region = txeSubtractRegion(region, exclusion);
    return region;
}

} // namespace

void txeSetDrawClip(txeDocument* document, txeClipKind kind, txeMemory shape)
{
    if ((document->attributes & kTxePrinting) || (document->layout.layoutFlags & kTxeNoDrawingClip))
        return;
    txePlatformGraphics& graphics = txeGraphics();
    txeGraphicDevice& device = document->device;
    const txeShortRect rect = ClipRect(document, shape);
    txeRegionRects region{rect};
    if (kind == txeClipKind::Document) {
        // While the view is unchanged the region kept in the device is used, and the rectangle
        // just computed has no effect.
        if (txeViewChanged(document, txeRememberView::No))
            graphics.SetRegion(device.clipRegion, DocumentClip(document, rect));
        region = graphics.RegionRects(device.clipRegion);
    }
    // The update region takes the place of the saved clip, so kTxeClipIgnoresPort matters only
    // without one.
    if (device.updateRegion != 0)
        region = txeIntersectRegions(region, graphics.RegionRects(device.updateRegion));
    else if (!(document->attributes & kTxeClipIgnoresPort))
        region = txeIntersectRegions(region, graphics.RegionRects(device.savedClipRegion));
    graphics.SetClip(region);
}

txePlatformRegion txeScrollPixels(txeDocument* document, const txeRect* rect, std::int32_t horizontal,
                                  std::int32_t vertical, txeRect* uncoveredBounds)
{
    txePlatformGraphics& graphics = txeGraphics();
    txeGraphicDevice& device = document->device;
    txeShortRect platform;
    txeLongToShortRect(rect, nullptr, &platform);
    // Clamped before the cast, since a distance beyond 16 bits would otherwise wrap round.
    const auto dh = static_cast<std::int16_t>(txeClampCoordinate(horizontal));
    const auto dv = static_cast<std::int16_t>(txeClampCoordinate(vertical));
    graphics.MovePixels(platform, dh, dv);
    const txeShortRect moved{static_cast<std::int16_t>(platform.top + dv),
                             static_cast<std::int16_t>(platform.left + dh),
                             static_cast<std::int16_t>(platform.bottom + dv),
                             static_cast<std::int16_t>(platform.right + dh)};
    // What the rectangle covered and its moved image does not: moving 0 to 100 up by 30 leaves 70
    // to 100 uncovered.
    const txeRegionRects uncovered = txeSubtractRegion(txeRegionRects{platform}, txeRegionRects{moved});
    if (uncoveredBounds) {
        const txeShortRect bounds = txeRegionBounds(uncovered);
        txeShortToLongRect(&bounds, uncoveredBounds);
    }
    if (device.updateRegion != 0) {
        txeRegionRects grown = graphics.RegionRects(device.updateRegion);
        // Only parts not yet in the update region are appended, so the new rectangles do not
        // overlap the old ones.
        const txeRegionRects added = txeSubtractRegion(uncovered, grown);
        grown.insert(grown.end(), added.begin(), added.end());
        graphics.SetRegion(device.updateRegion, grown);
        return device.updateRegion;
    }
    const txePlatformRegion region = graphics.NewRegion();
    graphics.SetRegion(region, uncovered);
    return region;
}

void txeErasePageRect(txeDocument* document, const txeRect* rect)
{
    txeEraseRect(document->globals, rect, nullptr, nullptr);
}
