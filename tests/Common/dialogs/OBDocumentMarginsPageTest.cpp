/*
 * Checks that applying the margins page hands its four values to the text, sizes the page to the
 * paper and lays the text out again. TypedMargins stands in for the sheet's fields, so a test sets
 * mValues first and then calls Apply, which works on the text given to the page. The fixture fills
 * that text with 150 wrapping paragraphs, enough for several pages, and the tests compare page
 * counts, line positions and bounds.
 */
#include "Common/dialogs/OBDocumentMarginsPage.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/printing/OBPrintFactory.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "tests/TxeText/Common/PagedTextFixture.h"

#include <array>
#include <utility>
#include <vector>

namespace {

// Answers the four margins as if typed into the sheet.
class TypedMargins : public OBDocumentMarginsPage {
public:
    using OBDocumentMarginsPage::OBDocumentMarginsPage;
    std::int32_t GetTopMargin() override { return mValues[0]; }
    std::int32_t GetBottomMargin() override { return mValues[1]; }
    std::int32_t GetHeaderMargin() override { return mValues[2]; }
    std::int32_t GetFooterMargin() override { return mValues[3]; }

    // In the order top, bottom, header, footer; the first test compares the whole array with the
    // page data in that same order.
    std::array<std::int32_t, 4> mValues{};
};

class OBDocumentMarginsPageTest : public PagedTextFixture {
protected:
    void SetUp() override
    {
        PagedTextFixture::SetUp();
        mText = std::make_unique<OBMultiPageText>(nullptr, nullptr);
        mText->SetFrame(LetterPrintArea::kPaper);
        std::string lines;
        for (int line = 0; line < 150; ++line)
            lines += "A paragraph long enough to wrap across the width of the page at least once or twice.\r";
        Insert(mText->EngineDocument(), lines);
    }
    void TearDown() override
    {
        // The text goes before the base fixture takes down what it set up, the reverse of SetUp.
        mText.reset();
        PagedTextFixture::TearDown();
    }

    // Where every line starts: its first offset, its page and its top on that page.
    std::vector<std::array<std::int32_t, 3>> LineStarts()
    {
        std::vector<std::array<std::int32_t, 3>> starts;
        std::int32_t lastTop = -1;
        for (std::int32_t offset = 0; offset < mText->TextLength(); ++offset) {
            const std::int32_t top = mText->LineRectAt(false, true, offset).Top();
            // Offsets on one line share a top, so only the first offset of such a run is recorded.
            if (top == lastTop)
                continue;
            starts.push_back({offset, mText->PageIndexAt(offset, true), top});
            lastTop = top;
        }
        return starts;
    }

    static OBPrintSpec DefaultPaper() { return OBPrintSpec(OBPrintFactory::Get().NewDefaultPrintSpec()); }

    std::unique_ptr<OBMultiPageText> mText;
};

TEST_F(OBDocumentMarginsPageTest, ApplyingGivesTheTextItsMarginsAndLaysItOutAgain)
{
    const std::int32_t pagesBefore = mText->PageCount(true);
    TypedMargins page(*mText, DefaultPaper());
    page.mValues = {200, 150, 40, 30};
    page.Apply();

    const OBMultiPageData& data = mText->PageData();
    EXPECT_EQ((std::array<std::int32_t, 4>{data.mTopMargin, data.mBottomMargin, data.mHeaderMargin,
                                           data.mFooterMargin}),
              page.mValues);
    EXPECT_GT(mText->PageCount(false), pagesBefore);
    EXPECT_EQ(mText->LineRectAt(false, true, 0).Top(), 200);
}

TEST_F(OBDocumentMarginsPageTest, ApplyingTheSameMarginsTwiceLeavesEveryLineStartWhereItWas)
{
    TypedMargins page(*mText, DefaultPaper());
    page.mValues = {100, 90, 40, 30};
    page.Apply();
    const auto once = LineStarts();
    // The last line must lie beyond the first page break, or the comparison would not show lines
    // staying put across pages.
    ASSERT_GT(once.back()[1], 1);

    page.Apply();
    EXPECT_EQ(LineStarts(), once);
}

TEST_F(OBDocumentMarginsPageTest, ThePageTakesTheSizeOfItsPaperWhereItStands)
{
    const OBGenericRect<int> paper = OBPrintAreaInfo().GetDocumentPaperRect(DefaultPaper());
    ASSERT_FALSE(paper.IsEmpty());
    mText->SetFrame({10, 20, 300, 400});
    TypedMargins page(*mText, DefaultPaper());
    page.mValues = {72, 72, 36, 36};
    page.Apply();
    // The corner at 10, 20 stays while the old right and bottom sides, 300 and 400, give way: a
    // paper of 612 by 792 would end at 622, 812.
    EXPECT_EQ(mText->PageAreaBounds(),
              (OBGenericRect<int>{10, 20, 10 + paper.mDimension.mWidth, 20 + paper.mDimension.mHeight}));
}

} // namespace
