// A print job to the printer of a platform print record, on the record's page format.
#pragma once

#include "Core/Common/printing/OBPrintContext.h"
#include "platform/drawing/DrawingPort.h"
#include "platform/toolbox/PrintRecord.h"

#include <memory>

class OMPrintContext : public OBPrintContextImp {
public:
    // The record must outlive the context.
    explicit OMPrintContext(Printing::PrintRecord& record) : mPrintRecord(&record) {}

    // False when the printer refuses the job, after telling the user why.
    bool BeginDocument(const std::string& title) override;
    // False when the job could not be sent, after telling the user why.
    bool EndDocument() override;
    // The printer never sees the job.
    void AbortDocument() override;
    void BeginPage() override;
    void EndPage() override {}
    // Throws OBAssert before the document was begun.
    OBGraphics GetGraphics() override;
    OBGenericRect<int> GetPaperRect() override { return PaperRectOf(*mPrintRecord); }
    OBGenericRect<int> GetPageRect() override { return PageRectOf(*mPrintRecord); }
    OBGenericPoint<int> GetPaperOrigin() override;

    Printing::PrintRecord& GetPrintRecord() const { return *mPrintRecord; }

    // The record's paper with its corner at (0, 0).
    static OBGenericRect<int> PaperRectOf(const Printing::PrintRecord& record);
    // The record's printable area in the paper's coordinates.
    static OBGenericRect<int> PageRectOf(const Printing::PrintRecord& record);

protected:
    // Pages of later documents go to this port; the first page is already open on it.
    void SetPort(std::unique_ptr<Drawing::PagedPort> port);

private:
    Printing::PrintRecord* mPrintRecord;
    std::unique_ptr<Drawing::PagedPort> mPort;
    int mPagesBegun = 0;
};
