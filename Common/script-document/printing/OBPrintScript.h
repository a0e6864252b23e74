// A script printed into a job: the pages the range and the print options choose, its title page first (last when
// printing backwards), with notes and omitted scenes hidden, dual dialogue side by side at its stored height as the
// screen shows it, and every (CONT'D) current for the job.
#pragma once

#include "TxeText/Common/printing/OBPageNavigator.h"
#include "Core/Common/printing/OBPrintObject.h"

#include <memory>
#include <string>

class OBMultiPageText;
class OBSPDocument;
class OBSPText;

class OBPrintScript : public OBPrintObject {
public:
    // The document must outlive the print object.
    OBPrintScript(const OBPrintContext& job, OBSPDocument& document, std::string rangeText, bool printTitlePage);

    // Prints unless no page is left to print; false when the job failed. The navigator keeps why a range was refused.
    bool Run();
    // The script's pages as the last Run chose them; null before.
    const OBPageNavigator* GetNavigator() const { return mPages.get(); }

protected:
    bool PrintPage(int page) override;
    std::string GetTitle() override;
    int GetPageCount() override;

private:
    // The output form of the script: hidden notes and omitted scenes; undone however Run ends.
    class StOutput;

    void FilterPages();
    bool FilterByRevision(std::int32_t page);
    void FilterByParity(std::int32_t page);
    void FilterCharacterSides(const std::string& name);
    bool PageHasCue(std::int32_t page, const std::string& name);
    // The run of pages that prints next: title page or script, in printing order; null when both are done.
    OBPageNavigator* NextRun();
    void PrintCurrentPage(OBPageNavigator& run, OBMultiPageText& text);
    void DrawCharacterName();

    OBSPDocument& mDocument;
    OBSPText& mText;
    std::string mRangeText;
    bool mPrintTitlePage;
    std::unique_ptr<OBPageNavigator> mPages;
    std::unique_ptr<OBPageNavigator> mTitlePages;
};
