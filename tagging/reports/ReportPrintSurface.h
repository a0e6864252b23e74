// A report's pages on paper: a begun print job to the printer or the file the print dialog chose. The page is the
// sheet, its corner at (0, 0).
#pragma once

#include "Core/Common/printing/OBPrintContext.h"
#include "tagging/reports/ReportSurface.h"

#include <optional>

class ReportPrintSurface : public ReportSurface {
public:
    // The job must have begun; its first page is opened here.
    explicit ReportPrintSurface(OBPrintContext job);

    int PageWidth() const override { return mPaper.mDimension.mWidth; }
    int PageHeight() const override { return mPaper.mDimension.mHeight; }
    OBColor InkColor() const override { return OBColor::Black(); }
    OBGraphics& Page() override { return *mGraphics; }
    void NextPage() override;
    // A job the printer refuses, or a file that cannot be written, is told by an alert.
    void End() override;
    void Abandon() override { mJob.AbortDocument(); }

private:
    OBPrintContext mJob;
    OBGenericRect<int> mPaper;
    std::optional<OBGraphics> mGraphics;
};
