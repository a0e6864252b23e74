// Puts one run of a report on pages, a line of text at a time: every page framed, with a header (the title,
// "Page:" and the page's number, a rule under them), lines one advance apart at indents from the left margin, and
// a new page with its header when the next line would fall below the page. Lengths are points on paper and on the
// preview alike. Text is drawn whole, never wrapped or cut at the page's edge.
#pragma once

#include "tagging/reports/ReportSurface.h"

#include <memory>
#include <string>
#include <string_view>

class ReportManager {
public:
    static constexpr int kHeaderBaseline = 20;
    static constexpr int kLineAdvance = 16;
    static constexpr int kLeftMargin = 20;
    static constexpr int kTitleLeft = 30;
    // The page label stands this far left of the page's right edge.
    static constexpr int kPageLabelInset = 80;
    static constexpr int kTextSize = 10;
    // The job's name and the print dialog's document.
    static constexpr const char* kJobName = "Report";

    ReportManager() = default;
    // A report left without End shows and prints nothing.
    ~ReportManager();
    ReportManager(const ReportManager&) = delete;
    ReportManager& operator=(const ReportManager&) = delete;

    // Before Init: true draws into the preview window, false prints.
    void SetPrintPreview(bool preview) { mPrintPreview = preview; }
    // Before the first header.
    void SetReportTitle(std::string title) { mReportTitle = std::move(title); }

    // A page of the preview window's canvas; or the printer, after the page setup (while the program holds none)
    // and the print dialog. False, with nothing drawn, when the user cancelled either or the printer refused the
    // job (which it told the user).
    bool Init();
    // On a surface of the caller's; draws the first page's frame.
    void Init(std::unique_ptr<ReportSurface> surface);
    // Ends the job: the pages print, or the preview window shows them. Nothing after it draws.
    void End();

    // These draw, and throw OBAssert, between a successful Init and End only.
    // The frame and the header of the current page at the current line; the first text line comes one and a half
    // advances below.
    void PrintReportHeader();
    // The next line, on a new page under its header when its baseline would fall below the page.
    void NewLine();
    // At the current line, the indent from the left margin; then the next line.
    void PrintText(std::string_view text, int indent);
    // The same without going on to the next line.
    void PrintOnLine(std::string_view text, int indent);

    int CurrentPage() const { return mCurrentPage; }
    // The baseline of the current line.
    int PrintLine() const { return mPrintLine; }
    // Whether the current line is the last that fits on the page.
    bool LastLineOnPage() const { return mLastLineOnPage; }

private:
    std::unique_ptr<ReportSurface> MakeSurface() const;
    static std::unique_ptr<ReportSurface> PreviewSurface();
    static std::unique_ptr<ReportSurface> PrintSurface();
    ReportSurface& Surface() const;
    void DrawFrame();
    void DrawText(std::string_view text, int x);

    std::unique_ptr<ReportSurface> mSurface;
    std::string mReportTitle;
    bool mPrintPreview = false;
    int mCurrentPage = 0;
    int mPrintLine = 0;
    bool mLastLineOnPage = false;
};
