/*
 * Lays report text out line by line on a surface that is either the printer or the preview. Init
 * picks and installs the surface, the drawing methods share one current baseline, and NewLine
 * alone decides when a page is full. The surface exists from a successful Init until End, and the
 * drawing methods assert that it does. A manager destroyed before End abandons its surface.
 */
#include "tagging/reports/ReportManager.h"

#include "Core/Common/base/OBException.h"
#include "Core/Macintosh/printing/OMGenericPrintDialog.h"
#include "platform/drawing/DrawingFont.h"
#include "tagging/reports/PrintWindow.h"
#include "tagging/reports/ReportPreviewSurface.h"
#include "tagging/reports/ReportPrintSurface.h"
#include "tagging/reports/ReportPrinterSetup.h"

#include <utility>

ReportManager::~ReportManager()
{
    if (mSurface)
        mSurface->Abandon();
}

bool ReportManager::Init()
{
    // Installed only once it has been made, so a cancelled dialog or a refused job leaves the
    // manager as it was.
    std::unique_ptr<ReportSurface> surface = MakeSurface();
    if (!surface)
        return false;
    Init(std::move(surface));
    return true;
}

void ReportManager::Init(std::unique_ptr<ReportSurface> surface)
{
    mSurface = std::move(surface);
    mPrintLine = kHeaderBaseline;
    DrawFrame();
    mCurrentPage = 1;
    mLastLineOnPage = false;
}

void ReportManager::End()
{
    // The member is emptied before the surface's End runs, so the destructor does not abandon a
    // job already ended, even if End throws. The surface itself is destroyed when this statement
    // is done.
    std::exchange(mSurface, nullptr)->End();
}

std::unique_ptr<ReportSurface> ReportManager::MakeSurface() const
{
    return mPrintPreview ? PreviewSurface() : PrintSurface();
}

std::unique_ptr<ReportSurface> ReportManager::PreviewSurface()
{
    return std::make_unique<ReportPreviewSurface>(PrintWindow::kCanvasWidth, PrintWindow::kCanvasHeight);
}

std::unique_ptr<ReportSurface> ReportManager::PrintSurface()
{
    ReportPrinterSetup& setup = ReportPrinterSetup::Program();
    // The page setup runs only while the program holds none, so later reports go straight to the
    // print dialog.
    if (!setup.IsHeld() && !setup.RunPageSetup())
        return nullptr;
    OBPrintSpec spec = setup.Spec();
    if (!OMGenericPrintDialog(kJobName).Run(spec))
        return nullptr;
    OBPrintContext job = spec.MakeContext();
    // The job is begun before a surface is built on it, so a print surface stands for a job that
    // has started.
    if (!job.BeginDocument(kJobName))
        return nullptr;
    return std::make_unique<ReportPrintSurface>(job);
}

ReportSurface& ReportManager::Surface() const
{
    OB_ASSERT(mSurface != nullptr, "tagging/reports/ReportManager.cpp");
    return *mSurface;
}

void ReportManager::PrintReportHeader()
{
    DrawFrame();
    DrawText(mReportTitle, kTitleLeft);
    DrawText("Page:" + std::to_string(mCurrentPage), Surface().PageWidth() - kPageLabelInset);
    // From the first baseline at 20 the rule falls at 28 and the first text line at 44. The header
    // works from the current line, so it belongs at the top of a page, before any text.
    const int rule = mPrintLine + kLineAdvance / 2;
    Surface().Page().DrawLine({0, rule}, {Surface().PageWidth(), rule}, OBPen(Surface().InkColor(), OBPattern::Solid));
    mPrintLine += kLineAdvance + kLineAdvance / 2;
}

void ReportManager::NewLine()
{
    mPrintLine += kLineAdvance;
    if (mPrintLine > Surface().PageHeight()) {
        // The number goes up before the header is drawn, because the header prints it. The new
        // page must begin and the line return to the top first as well, or the header would land
        // on the old page or below the new one's edge.
        ++mCurrentPage;
        Surface().NextPage();
        mPrintLine = kHeaderBaseline;
        PrintReportHeader();
        mLastLineOnPage = false;
        return;
    }
    // On the preview's height of 729 the lines run from 44 to 716. At 716 the next would be 732,
    // so the flag is set, and one more NewLine turns the page.
    mLastLineOnPage = mPrintLine + kLineAdvance > Surface().PageHeight();
}

void ReportManager::PrintText(std::string_view text, int indent)
{
    PrintOnLine(text, indent);
    NewLine();
}

void ReportManager::PrintOnLine(std::string_view text, int indent)
{
    // An indent of 40 puts the text at 60. The title and page label call DrawText directly and so
    // do not get this margin.
    DrawText(text, indent + kLeftMargin);
}

void ReportManager::DrawFrame()
{
    const OBColor ink = Surface().InkColor();
    OBBrush hollow(ink, OBPattern::Solid);
    hollow.mFillKind = OBBrush::kSolidFill + 1;
    Surface().Page().DrawRect({0, 0, Surface().PageWidth(), Surface().PageHeight()}, OBPen(ink, OBPattern::Solid),
                              hollow);
}

void ReportManager::DrawText(std::string_view text, int x)
{
    // The ink comes from the surface, so the same drawing code serves both paper and preview.
    const OBColor ink = Surface().InkColor();
    const OBFontSpec font(std::string(Drawing::Font::kScriptFamily), kTextSize, 0, ink, OBColor::White(), 0, 0);
    Surface().Page().DrawString(std::string(text), {x, mPrintLine}, font);
}
