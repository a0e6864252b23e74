// Where the card printer puts the cards of each layout, how many a page holds, and how a card is drawn.
#include "Common/script-document/printing/OBIndexCardPrinter.h"

#include "Common/reports/OBPrintCardsDialog.h"
#include "tests/Common/SPPaginationFixture.h"
#include "tests/Common/script-document/printing/RecordingPrintJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Entries = RecordingPrintJob::Entries;
using Pages = RecordingPrintJob::Pages;

// The choices of a print-cards sheet, as a test sets them.
class CardChoices : public OBPrintCardsDialog {
public:
    // Each override reads its field at the moment of the call, so a test can change the choices
    // between two prints of the same fixture.
    bool IsFirstOptionOn() const override { return mark; }
    bool IsFrameOn() const override { return frame; }
    bool IsSelectedOnly() const override { return selectedOnly; }
    bool IsLargeCard() const override { return large; }
    double GetOffsetX() const override { return offsetX; }
    double GetOffsetY() const override { return offsetY; }
    std::int32_t GetColumns() const override { return columns; }
    std::int32_t GetRows() const override { return rows; }
    void EnableCardSizeMenu(bool) override {}
    void EnableAcrossMenu(bool) override {}
    void EnableDownMenu(bool) override {}
    void EnableFirstLayoutOption(bool) override {}
    void EnableSecondLayoutOption(bool) override {}

    bool mark = false;
    bool frame = false;
    bool selectedOnly = false;
    bool large = false;
    double offsetX = 0;
    double offsetY = 0;
    std::int32_t columns = 3;
    std::int32_t rows = 5;

protected:
    // The two setters write the same fields that GetColumns and GetRows return, so an item set
    // through the base class replaces the test's own count.
    void SetAcrossItem(std::int32_t item) override { columns = item; }
    void SetDownItem(std::int32_t item) override { rows = item; }
};

// The printable area of the letter sheet the job prints on.
const OBGenericRect<int> kPrintable{18, 18, 594, 774};

class OBIndexCardPrinterTest : public SPPaginationFixture {
protected:
    // Builds a script of bare scene headings, so that one scene gives one card, then prints it and
    // returns what each page recorded. The choices in mChoices must be set before the call, as
    // they are read during it.
    Pages Print(std::int32_t layout, int scenes = 16, const std::vector<std::int32_t>& selection = {})
    {
        std::vector<Paragraph> headings;
        for (int scene = 0; scene < scenes; ++scene)
            headings.emplace_back(OBElement::kSceneHeading, "INT. ROOM " + std::to_string(scene));
        SetParagraphs(headings);
        mScript->UpdateSceneListNow();
        mChoices.SetLayout(layout);
        Pages pages;
        // The context's unique_ptr takes ownership of the job. The raw pointer is kept only to
        // call Collect, which has to happen while the printer is still alive.
        auto* job = new RecordingPrintJob(pages, kPrintable);
        OBIndexCardPrinter printer(OBPrintContext(std::unique_ptr<OBPrintContextImp>(job)), "Pilot", *mScript,
                                   selection, false);
        printer.ReadCardOptions(mChoices);
        printer.Run();
        job->Collect();
        return pages;
    }

    // Each card begins by whitening its rectangle.
    static std::vector<OBGenericRect<int>> Cards(const Entries& page)
    {
        // Later fills that lie within the latest card belong to that card's drawing and are
        // skipped. After "fill 36,48,222,193", a fill of 40,50,100,60 adds nothing, while
        // 222,48,408,193 starts a new card. Only the last card is compared, so this relies on one
        // card being finished before the next begins.
        std::vector<OBGenericRect<int>> cards;
        for (const std::string& entry : page) {
            int left = 0;
            int top = 0;
            int right = 0;
            int bottom = 0;
            if (std::sscanf(entry.c_str(), "fill %d,%d,%d,%d", &left, &top, &right, &bottom) == 4 &&
                (cards.empty() || !cards.back().ContainsRect({left, top, right, bottom})))
                cards.emplace_back(left, top, right, bottom);
        }
        return cards;
    }
    static int Count(const Entries& page, const std::string& start)
    {
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test and text further along an entry is not counted.
        return static_cast<int>(std::count_if(page.begin(), page.end(),
                                              [&](const std::string& entry) { return entry.rfind(start, 0) == 0; }));
    }

    CardChoices mChoices;
};

TEST_F(OBIndexCardPrinterTest, ThreeUpCardsStandInsideTheMarginsAndSevenScenesTakeThreePages)
{
    const Pages pages = Print(OBPrintCardsDialog::kThreeCardLayout, 7);
    ASSERT_EQ(pages.size(), 3u);
    const std::vector<OBGenericRect<int>> cards = Cards(pages[0]);
    ASSERT_EQ(cards.size(), 3u);
    // The printable area is 576 by 756, so a card is (756 - 144) / 3 = 204 high and 576 - 252 =
    // 324 wide. The cards run from 144 to 468 across, with tops at 90, 294 and 498 and the last
    // bottom at 702, which leaves 72 above and below and 126 at each side.
    const int height = (kPrintable.mDimension.mHeight - 144) / 3;
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(cards[static_cast<std::size_t>(k)],
                  OBGenericRect<int>(144, 90 + k * height, 144 + kPrintable.mDimension.mWidth - 252,
                                     90 + (k + 1) * height));
    EXPECT_EQ(Cards(pages[2]).size(), 1u);
}

TEST_F(OBIndexCardPrinterTest, TheOffsetMovesOnlyThreeUpCards)
{
    // Offsets are in inches, at 72 points each. Half an inch moves the left edge from 144 to 180.
    // The -0.01 is -0.72 of a point and must still move the top from 90 to 89 instead of vanishing
    // as a zero.
    mChoices.offsetX = 0.5;
    mChoices.offsetY = -0.01;
    EXPECT_EQ(Cards(Print(OBPrintCardsDialog::kThreeCardLayout)[0])[0].mPosition, OBGenericPoint<int>(180, 89));
    // The grid's position is taken while the offsets are still set, then compared with a print
    // made after they are cleared.
    const OBGenericPoint<int> grid = Cards(Print(OBPrintCardsDialog::kCustomLayout)[0])[0].mPosition;
    mChoices.offsetX = mChoices.offsetY = 0;
    EXPECT_EQ(Cards(Print(OBPrintCardsDialog::kCustomLayout)[0])[0].mPosition, grid);
}

TEST_F(OBIndexCardPrinterTest, AGridFillsItsRowsFromTheLeftBelowTheHeader)
{
    // The default 16 scenes are one more than the 3 by 5 grid holds, so the last one goes to a
    // second page.
    const Pages pages = Print(OBPrintCardsDialog::kCustomLayout);
    ASSERT_EQ(pages.size(), 2u);
    const std::vector<OBGenericRect<int>> cards = Cards(pages[0]);
    ASSERT_EQ(cards.size(), 15u);
    // The sheet less half an inch at its top and left, below the 12-point header.
    const int width = (594 - 36) / 3;
    // Integer division gives 726 / 5 = 145 and leaves one point unused at the bottom, while the
    // width is exactly 558 / 3 = 186.
    const int height = (774 - 48) / 5;
    EXPECT_EQ(cards[0], OBGenericRect<int>(36, 48, 36 + width, 48 + height));
    // Index 4 is the second card of the second row when rows fill first: 222,193 to 408,338.
    // Filling by columns would put it at the foot of the first column.
    EXPECT_EQ(cards[4], OBGenericRect<int>(36 + width, 48 + height, 36 + 2 * width, 48 + 2 * height));
    EXPECT_EQ(Cards(pages[1]).size(), 1u);
}

TEST_F(OBIndexCardPrinterTest, AGridOfNoColumnsOrRowsPrintsOneCardAPage)
{
    // Zero and negative counts are both taken as one, so the grid becomes 1 by 1 and two scenes
    // need two pages.
    mChoices.columns = 0;
    mChoices.rows = -3;
    const Pages pages = Print(OBPrintCardsDialog::kCustomLayout, 2);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Cards(pages[0]).size(), 1u);
}

TEST_F(OBIndexCardPrinterTest, OneCardASheetCoversThePrintableArea)
{
    const Pages pages = Print(OBPrintCardsDialog::kSingleCardLayout, 2);
    ASSERT_EQ(pages.size(), 2u);
    // The header takes no room from the card in this layout, unlike in the grid, whose cards start
    // below it.
    EXPECT_EQ(Cards(pages[1]), std::vector<OBGenericRect<int>>{kPrintable});
    EXPECT_EQ(Count(pages[0], "text Pilot"), 1) << "the page header";
}

TEST_F(OBIndexCardPrinterTest, MarkingOutlinesEveryCardAndAnEmptySummaryPrintsNoPlaceholder)
{
    // Four scenes fit on one 3 by 5 page, so counting on the first page alone covers all the
    // cards.
    const auto outlines = [this](bool mark) {
        mChoices.mark = mark;
        return Count(Print(OBPrintCardsDialog::kCustomLayout, 4)[0], "framed rect");
    };
    const int plain = outlines(false);
    EXPECT_EQ(plain, 4) << "each card's body box";
    EXPECT_GT(outlines(true), plain);
    // The last call of the lambda left mark on, so these pages are checked with marking in force.
    for (const Entries& page : Print(OBPrintCardsDialog::kCustomLayout, 4))
        EXPECT_EQ(Count(page, "text Add Scene Summary"), 0);
}

TEST_F(OBIndexCardPrinterTest, SelectedOnlyWithNothingSelectedPrintsNothing)
{
    mChoices.selectedOnly = true;
    // An empty selection gives no pages at all, not one blank page and not the whole script.
    EXPECT_TRUE(Print(OBPrintCardsDialog::kThreeCardLayout).empty());
    // The indexes are given out of order, and two of the 16 scenes share one three-up page.
    const Pages pages = Print(OBPrintCardsDialog::kThreeCardLayout, 16, {9, 2});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Cards(pages[0]).size(), 2u);
}

} // namespace
