// The pages a report is drawn on, printed sheets or preview pictures; sizes and drawing in points.
#pragma once

#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/values/OBColor.h"

class ReportSurface {
public:
    virtual ~ReportSurface() = default;

    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    // What the report is drawn in.
    virtual OBColor InkColor() const = 0;
    // The drawing of the page being drawn.
    virtual OBGraphics& Page() = 0;
    virtual void NextPage() = 0;
    // The pages go where they belong: to the printer or file, or into the preview window. A failure is told to
    // the user here.
    virtual void End() = 0;
    // Nothing of the pages is printed or shown.
    virtual void Abandon() = 0;
};
