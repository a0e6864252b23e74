/*
 * Keeps paper, orientation and chosen pages in a platform print record, while the typed page range
 * comes from the base class. NewContext starts a job on that same record. Clone fills a second
 * record and gives the copy shared ownership of it, so the copy does not depend on the lifetime of
 * the first record.
 */
#include "Core/Macintosh/printing/OMPrintSpec.h"

#include "Core/Common/values/OBUnits.h"
#include "Core/Macintosh/printing/OMPrintContext.h"

std::unique_ptr<OBPrintContextImp> OMPrintSpec::NewContext()
{
    return std::make_unique<OMPrintContext>(*mPrintRecord);
}

std::shared_ptr<OBPrintSpecImp> OMPrintSpec::Clone() const
{
    auto record = std::make_shared<Printing::PrintRecord>();
    record->SetPaper(mPrintRecord->GetPaper());
    record->SetOrientation(mPrintRecord->GetOrientation());
    record->SetPrintSettings(mPrintRecord->GetPrintSettings());
    auto copy = std::make_shared<OMPrintSpec>(std::move(record));
    // The base version is called so that only typed text is copied. The override could return a
    // computed range such as "3-5", which the copy would then hold as typed.
    copy->SetPageRangeText(OBPrintSpecImp::GetPageRangeText());
    return copy;
}

std::string OMPrintSpec::GetPageRangeText() const
{
    std::string typed = OBPrintSpecImp::GetPageRangeText();
    if (!typed.empty())
        return typed;
    const Printing::PrintSettings& settings = mPrintRecord->GetPrintSettings();
    const int first = GetFirstPage();
    const int last = GetLastPage();
    // With pages 1 to 10 available, choosing 1 to 10 gives "" and choosing 3 to 5 gives "3-5".
    if (first <= settings.minPage && last >= settings.maxPage)
        return "";
    return std::to_string(first) + "-" + std::to_string(last);
}

void OMPrintSpec::SetChosenPages(std::pair<int, int> pages)
{
    // Changes a copy and sets it back whole, so the other settings keep their values.
    Printing::PrintSettings settings = mPrintRecord->GetPrintSettings();
    settings.firstPage = pages.first;
    settings.lastPage = pages.second;
    mPrintRecord->SetPrintSettings(settings);
}

void OMPrintSpec::ChooseAllPages()
{
    const Printing::PrintSettings& settings = mPrintRecord->GetPrintSettings();
    SetChosenPages({settings.minPage, settings.maxPage});
}

void OMPrintSpec::SetLandscape()
{
    mPrintRecord->SetOrientation(Printing::Orientation::Landscape);
}

void OMPrintSpec::SetPortrait()
{
    mPrintRecord->SetOrientation(Printing::Orientation::Portrait);
}

void OMPrintSpec::SetPaperSize(const OBGenericDimension<double>& inches)
{
    Printing::Paper paper;
    paper.id = "id!!";
    paper.name = "!!name";
    paper.width = OBInchesToPoints(inches.mWidth);
    paper.height = OBInchesToPoints(inches.mHeight);
    mPrintRecord->SetPaper(paper);
}
