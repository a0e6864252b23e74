#include "Core/Common/printing/OBPrintObject.h"

#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/questions/OBProgressUpdater.h"
#include "Core/Common/strings/OBStringResource.h"

namespace {

constexpr std::int32_t kPrintingProgressTitle = 65028;

// Called inside a catch block; empty when the failure carries no text.
std::string ReasonOfCurrentFailure()
{
    try {
        throw;
    } catch (const OBException& failure) {
        return failure.GetMessage();
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return {};
    }
}

} // namespace

OBPrintObject::OBPrintObject(const OBPrintContext& context, std::string name, int option)
    : mName(std::move(name)), mContext(context), mOption(option)
{
}

bool OBPrintObject::PrintDocument()
{
    if (!mContext.BeginDocument(mName + " " + GetTitle()))
        return false;
    // A job with a failed page would print what it has so far: it is dropped instead.
    if (!Print()) {
        mContext.AbortDocument();
        return false;
    }
    return mContext.EndDocument();
}

bool OBPrintObject::Print()
{
    OBProgressUpdater progress;
    progress.Start(OBStringResource(kPrintingProgressTitle).GetString() + " " + GetTitle(), 1, GetPageCount(), 0);
    BeginPrint();
    bool printed = true;
    // Whatever a page threw, the user hears of it once, with its reason, and the job winds down normally.
    try {
        PrintPages(progress);
    } catch (...) {
        OBShowAlert(kPrintingFailedMessage, ReasonOfCurrentFailure(), 0, OBDialogTypeStop);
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
