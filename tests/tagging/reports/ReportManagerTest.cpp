// The page writer's geometry on a page of the preview's size, and the preview's pages in the preview window.
#include "tests/tagging/reports/RecordingSurface.h"

#include "platform/drawing/DrawingFont.h"
#include "platform/rbframework/Canvas.h"
#include "tagging/reports/PrintWindow.h"
#include "tagging/reports/ReportManager.h"
#include "tagging/reports/ReportPreviewSurface.h"

#include <QColor>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What a header draws on a page of the preview's size.
DrawnPage Header(const std::string& title, int page)
{
    // The order counts, because two pages are equal only if their items match one by one: frame,
    // title, page number, rule.
    return {{Drawn::Kind::Frame, {}, {0, 0}, {553, 729}, {}, 0},
            Drawn::Text(title, 30, 20),
            Drawn::Text("Page:" + std::to_string(page), 473, 20),
            {Drawn::Kind::Line, {}, {0, 28}, {553, 28}, {}, 0}};
}

class ReportManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writer.Init(std::make_unique<RecordingSurface>(pages));
        writer.SetReportTitle("Scene Report");
        writer.PrintReportHeader();
    }

    // Declared before the writer and so destroyed after it, because the surface handed to the
    // writer refers to these pages.
    std::vector<DrawnPage> pages;
    ReportManager writer;
};

TEST_F(ReportManagerTest, FortyFiveLinesFillOnePageOfFortyThreeAndGoOnUnderTheNextHeader)
{
    for (int line = 1; line <= 45; ++line) {
        writer.PrintText("line " + std::to_string(line), 20);
        EXPECT_EQ(writer.LastLineOnPage(), line == 42) << line;
    }
    ASSERT_EQ(pages.size(), 2U);
    DrawnPage first = Header("Scene Report", 1);
    const Drawn frame = first.front();
    first.insert(first.begin(), frame); // Init framed the first page before its header did
    // The indent counts from a left margin of 20, so text printed with an indent of 20 starts at
    // 40.
    for (int line = 1; line <= 43; ++line)
        first.push_back(Drawn::Text("line " + std::to_string(line), 40, 44 + 16 * (line - 1)));
    EXPECT_EQ(pages[0], first);
    // The second page has one frame, not two, as no Init comes before its header.
    DrawnPage second = Header("Scene Report", 2);
    second.push_back(Drawn::Text("line 44", 40, 44));
    second.push_back(Drawn::Text("line 45", 40, 60));
    EXPECT_EQ(pages[1], second);
    EXPECT_EQ(writer.CurrentPage(), 2);
    // Item 1 of the second page is its title, after the frame. Font and size are checked by hand
    // because comparing two Drawn items ignores them.
    EXPECT_EQ(pages[1][1].mFont, Drawing::Font::kScriptFamily);
    EXPECT_EQ(pages[1][1].mSize, 10);
}

TEST_F(ReportManagerTest, TextsOnOneLineShareItsBaselineAndLongOnesAreDrawnWhole)
{
    const std::string longText(200, 'X');
    // PrintOnLine keeps the line open, so the long text lands on the same baseline, 44. PrintText
    // ends the line, which puts the next text at 60.
    writer.PrintOnLine("left", 0);
    writer.PrintText(longText, 100);
    writer.PrintText("next", 0);
    const DrawnPage& page = pages.front();
    EXPECT_EQ(std::vector(page.end() - 3, page.end()),
              (DrawnPage{Drawn::Text("left", 20, 44), Drawn::Text(longText, 120, 44), Drawn::Text("next", 20, 60)}));
}

// Ninety lines at 43 a page give pages of 43, 43 and 4 lines, hence the page count of 3.
TEST(ReportPreviewTest, PagesDrawnInGreyShowOneAtATimeAndThePageKeysStepThroughThem)
{
    {
        // The writer is gone before the window is looked at, so the pages must live on in the
        // window.
        ReportManager writer;
        writer.Init(std::make_unique<ReportPreviewSurface>(PrintWindow::kCanvasWidth, PrintWindow::kCanvasHeight));
        writer.SetReportTitle("Report");
        writer.PrintReportHeader();
        for (int line = 0; line < 90; ++line)
            writer.PrintText("x", 0);
        writer.End();
    }
    PrintWindow& window = PrintWindow::Shared();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.Title(), "Untitled");
    ASSERT_EQ(window.PageCount(), 3);
    const auto first = window.Canvas1().Backdrop();
    ASSERT_TRUE(first);
    EXPECT_EQ(std::pair(first->Width(), first->Height()), std::pair(553, 729));
    EXPECT_EQ(first->Image().pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(first->Image().pixelColor(300, 28), QColor(0x80, 0x80, 0x80)) << "the rule";

    // Each key is paired with the page, counted from 0, that shows after it. The repeated keys
    // show that stepping stops at the last page, 2, and at the first, 0.
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 2},
                                             {Qt::Key_PageUp, 1},   {Qt::Key_PageUp, 0},   {Qt::Key_PageUp, 0}};
    for (const auto& [key, shown] : steps) {
        QTest::keyClick(window.FrameWidget(), key);
        EXPECT_EQ(window.ShownPage(), shown);
    }
    EXPECT_EQ(window.Canvas1().Backdrop(), first);

    // Resizing leaves the page where it was; close ends the window, and the next preview makes a new one.
    window.SetWidth(800);
    EXPECT_EQ(std::pair(window.Canvas1().Left(), window.Canvas1().Width()), std::pair(10, 553));
    window.ClosePB().Push();
    EXPECT_TRUE(window.IsClosed());
    EXPECT_NE(&PrintWindow::Shared(), &window);
    // Closes the window that the check above has just made, so that it does not stay open into
    // later tests.
    PrintWindow::Shared().Close();
}

} // namespace
