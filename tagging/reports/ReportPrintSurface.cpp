/*
 * Prints a report through a print job that has already begun. The constructor opens the first
 * page, NextPage closes one page and opens the next, and End closes the last before sending the
 * document.
 */
#include "tagging/reports/ReportPrintSurface.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/printing/OBPrintObject.h"
#include "Core/Common/questions/OBDialogFactory.h"

#include <utility>

ReportPrintSurface::ReportPrintSurface(OBPrintContext job) : mJob(std::move(job)), mPaper(mJob.GetPaperRect())
{
    mJob.BeginPage();
    mGraphics = mJob.GetGraphics();
}

void ReportPrintSurface::NextPage()
{
    mJob.EndPage();
    mJob.BeginPage();
    // The graphics belong to the page just begun, so they are fetched again after each BeginPage.
    mGraphics = mJob.GetGraphics();
}

void ReportPrintSurface::End()
{
    mJob.EndPage();
    // The job tells the user itself why it could not be sent.
    if (!mJob.EndDocument())
        return;
    try {
        mJob.Finish();
    } catch (const OBException& failure) {
        OBShowAlert(OBPrintObject::kPrintingFailedMessage, failure.GetMessage(), 0, OBDialogTypeStop);
    }
}
