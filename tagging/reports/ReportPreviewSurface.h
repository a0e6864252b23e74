// A report's pages as pictures for the preview window: each page drawn into an image of the page's size, the
// pages handed to the window, which shows them, when the report ends.
#pragma once

#include "tagging/reports/ReportSurface.h"

#include <memory>
#include <optional>
#include <vector>

class Picture;

namespace Drawing {
class ImagePort;
}

class ReportPreviewSurface : public ReportSurface {
public:
    static OBColor Grey() { return {0x8080, 0x8080, 0x8080}; }

    ReportPreviewSurface(int width, int height);
    ~ReportPreviewSurface() override;

    int PageWidth() const override { return mWidth; }
    int PageHeight() const override { return mHeight; }
    OBColor InkColor() const override { return Grey(); }
    OBGraphics& Page() override { return *mGraphics; }
    void NextPage() override;
    void End() override;
    void Abandon() override {}

private:
    void StartPage();
    void KeepPage();

    int mWidth;
    int mHeight;
    std::unique_ptr<Drawing::ImagePort> mPort;
    std::optional<OBGraphics> mGraphics;
    std::vector<std::shared_ptr<Picture>> mPages;
};
