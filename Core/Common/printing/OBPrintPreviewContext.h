// A print job that draws its pages into a graphics it is given (a preview's image, say) instead of onto paper: every
// page drawn lands on the same graphics, so a caller shows one page per job page it asks for.
#pragma once

#include "Core/Common/printing/OBPrintContext.h"

class OBPrintPreviewContext : public OBPrintContextImp {
public:
    // The page rectangle is where the job's pages are laid out, in the graphics' coordinates.
    OBPrintPreviewContext(const OBGraphics& graphics, const OBGenericRect<int>& pageRect)
        : mGraphics(graphics), mPageRect(pageRect)
    {
    }

    bool BeginDocument(const std::string& /*title*/) override { return true; }
    bool EndDocument() override { return true; }
    void BeginPage() override {}
    void EndPage() override {}
    OBGraphics GetGraphics() override { return mGraphics; }
    // The whole of the graphics.
    OBGenericRect<int> GetPaperRect() override { return mGraphics.GetClipRect(); }
    OBGenericRect<int> GetPageRect() override { return mPageRect; }
    // The graphics keeps the origin it was given.
    OBGenericPoint<int> GetPaperOrigin() override { return mGraphics.GetOrigin(); }

private:
    OBGraphics mGraphics;
    OBGenericRect<int> mPageRect;
};
