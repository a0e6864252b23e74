// A print spec over a platform print record: its page range, orientation and paper,
// and print jobs to the record's printer.
#pragma once

#include "Core/Common/printing/OBPrintSpec.h"
#include "platform/toolbox/PrintRecord.h"

#include <memory>

class OMPrintSpec : public OBPrintSpecImp {
public:
    // The record must outlive the print spec.
    explicit OMPrintSpec(Printing::PrintRecord& record) : mPrintRecord(&record) {}
    // Keeps the record alive itself.
    explicit OMPrintSpec(std::shared_ptr<Printing::PrintRecord> record)
        : mOwnedRecord(std::move(record)), mPrintRecord(mOwnedRecord.get())
    {
    }

    std::unique_ptr<OBPrintContextImp> NewContext() override;
    // The paper, orientation, settings and typed range, with no session open.
    std::shared_ptr<OBPrintSpecImp> Clone() const override;
    // The typed range; otherwise "" when the settings' range covers every page, else "first-last".
    std::string GetPageRangeText() const override;
    std::pair<int, int> GetChosenPages() const override { return {GetFirstPage(), GetLastPage()}; }
    void SetChosenPages(std::pair<int, int> pages) override;
    void ChooseAllPages() override;
    void SetLandscape() override;
    void SetPortrait() override;
    // A paper of that size in inches, without margins, in the current orientation.
    void SetPaperSize(const OBGenericDimension<double>& inches) override;

    int GetFirstPage() const { return mPrintRecord->GetPrintSettings().firstPage; }
    int GetLastPage() const { return mPrintRecord->GetPrintSettings().lastPage; }
    Printing::PrintRecord& GetPrintRecord() const { return *mPrintRecord; }

private:
    std::shared_ptr<Printing::PrintRecord> mOwnedRecord;
    Printing::PrintRecord* mPrintRecord;
};
