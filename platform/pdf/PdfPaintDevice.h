// A paint device whose pages become a PDF file of our own writing, for painting in points with
// (0, 0) at the corner of the area inside the margins.
#pragma once

#include "platform/pdf/PdfDocument.h"
#include "platform/pdf/PdfPaintEngine.h"

#include <QPaintDevice>

#include <string>

namespace Drawing {

class PdfPaintDevice : public QPaintDevice {
public:
    PdfPaintDevice(double pageWidth, double pageHeight, double left, double top, double right, double bottom);
    ~PdfPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    PdfPaintEngine& Engine() { return mEngine; }
    void NewPage();
    // The whole file; the pages drawn are handed over to it.
    std::string Write() { return mDocument.Write(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    double mWidth; // inside the margins
    double mHeight;
    PdfDocument mDocument;
    mutable PdfPaintEngine mEngine;
};

} // namespace Drawing
