// Answers layout's questions about paper, page and printable rectangles and margins, for a
// document or for a running job, and keeps the default page geometry used when no document is
// at hand.
#pragma once

#include "Core/Common/values/OBGenericRect.h"

#include <memory>
#include <optional>

class OBPrintContext;
class OBPrintContextImp;
class OBPrintSpec;

// Rectangles in the sheet's coordinates: the paper's corner is (0, 0).
struct OBPageGeometry {
    OBGenericRect<int> mPaper;
    OBGenericRect<int> mPage;
    friend bool operator==(const OBPageGeometry&, const OBPageGeometry&) = default;
};

struct OBDefaultPageGeometry {
    OBPageGeometry mSheet;
    OBGenericRect<int> mPrintable;
    bool mFallback = false; // the printer's paper was too narrow and US Letter stands in
    friend bool operator==(const OBDefaultPageGeometry&, const OBDefaultPageGeometry&) = default;
};

class OBPrintAreaImp {
public:
    virtual ~OBPrintAreaImp() = default;

    // The zero rectangle when the record cannot say.
    virtual OBGenericRect<int> GetPaperRect(const OBPrintSpec& document) = 0;
    // Where the printer reaches on the document's paper, in the paper's coordinates.
    virtual OBGenericRect<int> GetPageRect(const OBPrintSpec& document) = 0;
    virtual int GetTopMargin(OBPrintContextImp& context) = 0;
    virtual int GetBottomMargin(OBPrintContextImp& context) = 0;
    virtual OBGenericRect<int> GetContextPaperRect(OBPrintContextImp& context) = 0;
    virtual OBGenericRect<int> GetContextPrintableRect(OBPrintContextImp& context) = 0;
    virtual OBGenericRect<int> GetContextPageRect(OBPrintContextImp& context) = 0;
    // The paper and page of the default print record.
    virtual OBPageGeometry LoadDefaultGeometry() = 0;

    // The default geometry is loaded again when next asked for: the page setup may have changed it.
    static void InvalidateCachedRects();
};

class OBPrintAreaInfo {
public:
    // The implementation comes from the print factory.
    OBPrintAreaInfo();
    virtual ~OBPrintAreaInfo() = default;

    // For a document, through its print spec.
    OBGenericRect<int> GetDocumentPaperRect(const OBPrintSpec& document);
    // The size a page of the document takes on screen when it shows its paper; none when its print settings
    // give an empty paper.
    std::optional<OBGenericDimension<int>> GetDocumentPaperSize(const OBPrintSpec& document);
    OBGenericRect<int> GetPageRect(const OBPrintSpec& document);

    // For a running job.
    int GetTopMargin(const OBPrintContext& context);
    int GetBottomMargin(const OBPrintContext& context);
    OBGenericRect<int> GetContextPaperRect(const OBPrintContext& context);
    OBGenericRect<int> GetContextPrintableRect(const OBPrintContext& context);
    OBGenericRect<int> GetContextPageRect(const OBPrintContext& context);

    // The default geometry, loaded on first use and kept until the cached rectangles are invalidated.
    OBGenericRect<int> GetPaperRect();
    OBGenericRect<int> GetPrintableRect();

    // The default geometry made from a printer's: printable is the paper less half an inch on
    // every side; paper narrower than 4 inches is replaced by US Letter.
    static OBDefaultPageGeometry MakeDefaultGeometry(const OBPageGeometry& printer);
    // The rectangle less half an inch on every side.
    static OBGenericRect<int> PrintableRectOf(const OBGenericRect<int>& paper);

private:
    const OBDefaultPageGeometry& EnsureDefaultGeometry();

    std::shared_ptr<OBPrintAreaImp> mImp;
};
