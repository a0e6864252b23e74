#include "Core/Common/OBPrintObject.h"

#include "Core/Common/OBDialogFactory.h"
#include "Core/Common/OBProgressUpdater.h"
#include "Core/Common/OBStringResource.h"

namespace {

constexpr std::int32_t kPrintingProgressTitle = 65028;

} // namespace

OBPrintObject::OBPrintObject(const OBPrintContext& context, std::string name, int option)
    : mName(std::move(name)), mContext(context), mOption(option)
{
}

bool OBPrintObject::PrintDocument()
{
    if (!mContext.BeginDocument(mName + " " + GetTitle()))
        return false;
    const bool printed = Print();
    // The job is ended even after a failed page, so that the printer is not left waiting.
    const bool ended = mContext.EndDocument();
    return printed && ended;
}

bool OBPrintObject::Print()
{
    OBProgressUpdater progress;
    progress.Start(OBStringResource(kPrintingProgressTitle).GetString() + " " + GetTitle(), 1, GetPageCount(), 0);
    BeginPrint();
    bool printed = true;
    try {
        PrintPages(progress);
    } catch (...) {
        // Whatever a page threw, the user hears of it once and the job winds down normally.
        OBShowAlert(kPrintingFailedMessage, {}, 0, OBDialogTypeStop);
        printed = false;
    }
    progress.Stop();
    EndPrint();
    return printed;
}

void OBPrintObject::PrintPages(OBProgressUpdater& progress)
{
    int page = 0;
    bool last = false;
    while (!last) {
        mContext.BeginPage();
        last = PrintPage(page);
        ++page;
        mContext.EndPage();
        progress.Increment(page);
    }
}
