// One print job in progress: the begin and end of the document and of each page, the drawing
// front end of the current page, and the paper and page rectangles.
#pragma once

#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/graphics/OBGraphics.h"

#include <memory>
#include <string>

class OBPrintContextImp {
public:
    virtual ~OBPrintContextImp() = default;

    // False when the job could not be begun.
    virtual bool BeginDocument(const std::string& title) = 0;
    // False when the job could not be ended.
    virtual bool EndDocument() = 0;
    // Drops a begun job so that nothing of it is sent; jobs whose output appears only at Finish have nothing to drop.
    virtual void AbortDocument() {}
    virtual void BeginPage() = 0;
    virtual void EndPage() = 0;
    virtual OBGraphics GetGraphics() = 0;
    // The sheet with its corner at (0, 0).
    virtual OBGenericRect<int> GetPaperRect() = 0;
    // The printable area in the sheet's coordinates.
    virtual OBGenericRect<int> GetPageRect() = 0;
    // Where the sheet's corner lies in the page's own coordinates, negated.
    virtual OBGenericPoint<int> GetPaperOrigin() = 0;
    // Puts output that outlives the job in place; throws OBException when it cannot. Jobs whose
    // output is complete at EndDocument have nothing to do.
    virtual void Finish() {}
};

// Copies share the job.
class OBPrintContext {
public:
    // Takes ownership.
    explicit OBPrintContext(std::unique_ptr<OBPrintContextImp> imp) : mImp(std::move(imp)) {}

    bool BeginDocument(const std::string& title) { return mImp->BeginDocument(title); }
    bool EndDocument() { return mImp->EndDocument(); }
    void AbortDocument() { mImp->AbortDocument(); }
    void BeginPage() { mImp->BeginPage(); }
    void EndPage() { mImp->EndPage(); }
    void Finish() { mImp->Finish(); }
    // Drawing in the sheet's coordinates: (0, 0) is the sheet's top-left corner.
    OBGraphics GetGraphics();
    OBGenericRect<int> GetPaperRect() { return mImp->GetPaperRect(); }
    OBGenericRect<int> GetPageRect() { return mImp->GetPageRect(); }
    OBGenericPoint<int> GetPaperOrigin() { return mImp->GetPaperOrigin(); }
    OBPrintContextImp* GetImp() const { return mImp.get(); }

private:
    std::shared_ptr<OBPrintContextImp> mImp;
};
