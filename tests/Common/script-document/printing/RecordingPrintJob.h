// A print job on a letter sheet that keeps what each page drew, as the measuring graphics write it down ("text …",
// "fill l,t,r,b", "framed rect l,t,r,b").
#pragma once

#include "Core/Common/printing/OBPrintContext.h"
#include "tests/TxeText/Common/MeasuringGraphics.h"

#include <string>
#include <vector>

class RecordingPrintJob : public OBPrintContextImp {
public:
    using Entries = std::vector<std::string>;
    using Pages = std::vector<Entries>;

    RecordingPrintJob(Pages& pages, const OBGenericRect<int>& printable) : mPages(pages), mPrintable(printable) {}
    bool BeginDocument(const std::string&) override { return true; }
    bool EndDocument() override { return true; }
    void BeginPage() override
    {
        Collect();
        mPages.emplace_back();
    }
    void EndPage() override {}
    OBGraphics GetGraphics() override { return OBGraphics(std::make_unique<MeasuringGraphicsImp>(&mDrawn)); }
    OBGenericRect<int> GetPaperRect() override { return {0, 0, 612, 792}; }
    OBGenericRect<int> GetPageRect() override { return mPrintable; }
    OBGenericPoint<int> GetPaperOrigin() override { return {}; }

    // Moves what was drawn since the last call to the current page.
    void Collect()
    {
        if (!mPages.empty())
            mPages.back().insert(mPages.back().end(), mDrawn.begin(), mDrawn.end());
        mDrawn.clear();
    }

private:
    Pages& mPages;
    OBGenericRect<int> mPrintable;
    Entries mDrawn;
};
