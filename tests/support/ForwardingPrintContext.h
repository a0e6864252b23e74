// A print job that hands everything on to another, so that a test may watch its pages begin or make one fail.
#pragma once

#include "Core/Common/printing/OBPrintContext.h"

#include <functional>
#include <memory>
#include <utility>

class ForwardingPrintContext : public OBPrintContextImp {
public:
    // Runs before each page is begun; what it throws, the page throws.
    ForwardingPrintContext(std::unique_ptr<OBPrintContextImp> job, std::function<void()> beforePage)
        : mJob(std::move(job)), mBeforePage(std::move(beforePage))
    {
    }

    bool BeginDocument(const std::string& title) override { return mJob->BeginDocument(title); }
    bool EndDocument() override { return mJob->EndDocument(); }
    void AbortDocument() override { mJob->AbortDocument(); }
    void BeginPage() override
    {
        mBeforePage();
        mJob->BeginPage();
    }
    void EndPage() override { mJob->EndPage(); }
    OBGraphics GetGraphics() override { return mJob->GetGraphics(); }
    OBGenericRect<int> GetPaperRect() override { return mJob->GetPaperRect(); }
    OBGenericRect<int> GetPageRect() override { return mJob->GetPageRect(); }
    OBGenericPoint<int> GetPaperOrigin() override { return mJob->GetPaperOrigin(); }
    void Finish() override { mJob->Finish(); }

private:
    std::unique_ptr<OBPrintContextImp> mJob;
    std::function<void()> mBeforePage;
};
