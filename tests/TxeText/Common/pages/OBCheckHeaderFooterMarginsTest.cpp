#include "TxeText/Common/pages/OBCheckHeaderFooterMargins.h"

#include "Core/Common/printing/OBPrintContext.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/pages/OBWarnMarginsOutsidePrintableArea.h"
#include "tests/TxeText/Common/AnsweringDialogs.h"
#include "tests/TxeText/Common/PagedTextFixture.h"

namespace {

// A page format whose printable area leaves 72 points at the top and bottom (LetterPrintArea).
class StubContext : public OBPrintContextImp {
public:
    bool BeginDocument(const std::string&) override { return true; }
    bool EndDocument() override { return true; }
    void BeginPage() override {}
    void EndPage() override {}
    OBGraphics GetGraphics() override { return OBGraphics(nullptr); }
    OBGenericRect<int> GetPaperRect() override { return LetterPrintArea::kPaper; }
    // The top of 72 is the limit that the margins in the tests are compared with.
    OBGenericRect<int> GetPageRect() override { return {72, 72, 540, 720}; }
    OBGenericPoint<int> GetPaperOrigin() override { return {}; }
};

class StubSpec : public OBPrintSpecImp {
public:
    std::unique_ptr<OBPrintContextImp> NewContext() override { return std::make_unique<StubContext>(); }
    std::shared_ptr<OBPrintSpecImp> Clone() const override { return std::make_shared<StubSpec>(); }
};

class OBCheckHeaderFooterMarginsTest : public PagedTextFixture {
protected:
    void SetUp() override
    {
        PagedTextFixture::SetUp();
        mDialogs = std::make_unique<AnsweringDialogs>();
    }
    void TearDown() override
    {
        // The dialogs were made after the base set-up, so they go before its teardown.
        mDialogs.reset();
        PagedTextFixture::TearDown();
    }

    std::unique_ptr<AnsweringDialogs> mDialogs;
    const OBPrintSpec mPageFormat{std::make_shared<StubSpec>()};
};

TEST_F(OBCheckHeaderFooterMarginsTest, MarginsInsideThePrintableAreaAskNothing)
{
    OBMultiPageText text(nullptr, nullptr);
    // 72 equals the limit and 80 lies above it; a margin exactly at the limit is accepted.
    text.SetHeaderMargin(72);
    text.PageData().mFooterMargin = 80;
    OBCheckHeaderFooterMargins(text, mPageFormat);
    EXPECT_FALSE(mDialogs->mAsked);
}

TEST_F(OBCheckHeaderFooterMarginsTest, FixRaisesOnlyTheMarginsThatAreTooSmall)
{
    struct Case {
        std::int32_t header;
        std::int32_t footer;
        std::int32_t answer;
        std::int32_t fixedHeader;
        std::int32_t fixedFooter;
    };
    // The third number is the index of the button pressed: 0 is Fix and 1 is Ignore. With 80 and
    // 36, Fix lifts the footer to 72 and leaves the header at 80, since larger margins are not
    // pulled back to the limit.
    for (const Case& c : {Case{80, 36, 0, 80, 72}, Case{36, 90, 0, 72, 90}, Case{36, 36, 0, 72, 72},
                          Case{36, 36, 1, 36, 36}}) {
        OBMultiPageText text(nullptr, nullptr);
        text.SetHeaderMargin(c.header);
        text.PageData().mFooterMargin = c.footer;
        mDialogs->mAnswer = c.answer;
        // The dialogs are shared by the cases, so the record is cleared, or a case that asked
        // nothing would pass on the previous one's question.
        mDialogs->mAsked.reset();
        OBCheckHeaderFooterMargins(text, mPageFormat);
        EXPECT_TRUE(mDialogs->mAsked);
        EXPECT_EQ(mDialogs->mAlertKind, 1);
        EXPECT_EQ(mDialogs->mButtons, "Fix/Ignore");
        EXPECT_EQ(text.PageData().mHeaderMargin, c.fixedHeader) << c.header << " " << c.footer;
        EXPECT_EQ(text.PageData().mFooterMargin, c.fixedFooter) << c.header << " " << c.footer;
    }
}

// The page's own margins only warn: they stay where the writer set them, and the pages print there.
TEST_F(OBCheckHeaderFooterMarginsTest, TopOrBottomMarginsOutsideThePrintableAreaWarnAndStay)
{
    struct Case {
        std::int32_t top;
        std::int32_t bottom;
        bool warned;
    };
    // One point below the limit, 71, is enough to warn, and one margin being outside suffices.
    // Margins of exactly 72 do not warn.
    for (const Case& c : {Case{72, 72, false}, Case{144, 90, false}, Case{71, 72, true}, Case{72, 36, true},
                          Case{0, 0, true}}) {
        OBMultiPageText text(nullptr, nullptr);
        text.PageData().mTopMargin = c.top;
        text.PageData().mBottomMargin = c.bottom;
        mDialogs->mAsked.reset();
        OBWarnMarginsOutsidePrintableArea(text, mPageFormat);
        EXPECT_EQ(mDialogs->mAsked.has_value(), c.warned) << c.top << " " << c.bottom;
        if (c.warned) {
            EXPECT_EQ(mDialogs->mAlertKind, 0);
        }
        // These hold for the cases that warned as well, so the warning itself must not adjust
        // anything.
        EXPECT_EQ(text.PageData().mTopMargin, c.top);
        EXPECT_EQ(text.PageData().mBottomMargin, c.bottom);
    }
}

} // namespace
