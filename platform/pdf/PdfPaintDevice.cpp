/*
 * Joins a PDF document and its paint engine into a device that QPainter can draw on. The engine
 * writes into the document's current page, and the metrics describe the area inside the margins at
 * 72 dots per inch, so one unit is one point.
 */
#include "platform/pdf/PdfPaintDevice.h"

#include <cmath>
#include <limits>

namespace Drawing {

namespace {

constexpr int kPointsPerInch = 72;

int Millimetres(double points)
{
    // 595 points are 209.9 mm and give 210.
    return static_cast<int>(std::lround(points * 25.4 / kPointsPerInch));
}

} // namespace

PdfPaintDevice::PdfPaintDevice(double pageWidth, double pageHeight, double left, double top, double right,
                               double bottom)
    : mWidth(pageWidth - left - right), mHeight(pageHeight - top - bottom), mDocument(pageWidth, pageHeight, left, top),
      mEngine(mDocument)
{
}

PdfPaintDevice::~PdfPaintDevice() = default;

QPaintEngine* PdfPaintDevice::paintEngine() const
{
    return &mEngine;
}

void PdfPaintDevice::NewPage()
{
    // The document moves on first; the engine then forgets the graphics state it had written to
    // the previous page.
    mDocument.NewPage();
    mEngine.DidStartPage();
}

int PdfPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        // Rounded up, so that a fraction of a point still counts as part of the area.
        return static_cast<int>(std::ceil(mWidth));
    case PdmHeight:
        return static_cast<int>(std::ceil(mHeight));
    case PdmWidthMM:
        return Millimetres(mWidth);
    case PdmHeightMM:
        return Millimetres(mHeight);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kPointsPerInch;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace Drawing
