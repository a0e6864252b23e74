/*
 * Checks that one header text, copied once, can be refilled for page after page and still read
 * like a copy made for that page alone. SetUp builds a header with three fields in OBHeaderMgr.
 * Page() asks OBPagePartText for the text of a page and counts the copies it requests, while
 * Fresh() makes a new copy and fills its fields, giving the tests their reference. Both take field
 * values from FieldText(), so a difference comes from the reuse and not from the values.
 */
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/embedded/OBEmbeddedRef.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"
#include "TxeText/Common/pages/OBPagePartText.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "tests/TxeText/Common/PagedTextFixture.h"

#include <memory>
#include <string>

namespace {

constexpr std::int32_t kNumberKind = OBEmbeddedHeaderObject::kPageNumberKind;
constexpr std::int32_t kOtherKind = 9;

class OBPagePartTextTest : public PagedTextFixture {
protected:
    void SetUp() override
    {
        PagedTextFixture::SetUp();
        mHeaders = std::make_unique<OBHeaderMgr>();
        // "<number>." then a second field of another kind, and a third of the first kind: each field's characters
        // move the ones after it.
        OBTxeText& header = mHeaders->HeaderText();
        // A new OBHeaderMgr already holds the number field and its full stop, so these inserts
        // only extend it. Page 9 then reads "9. of odd p9".
        Insert(header.EngineDocument(), " of ");
        header.InsertEmbeddedRef(OBEmbeddedHeaderObject("Other", kOtherKind), header.TextLength());
        Insert(header.EngineDocument(), " p");
        header.InsertEmbeddedRef(OBEmbeddedHeaderObject("Page #", kNumberKind), header.TextLength());
        mHeaders->HeaderChanged();
        mReady = std::make_unique<OBPagePartText>();
    }
    // Texts go before the engine they live in.
    void TearDown() override
    {
        mReady.reset();
        mHeaders.reset();
        PagedTextFixture::TearDown();
    }

    static OBGenericRect<int> HeaderArea() { return {36, 36, 576, 60}; }

    static std::string FieldText(std::int32_t kind, int page)
    {
        // Even pages give the second field no characters, so a reused text has to empty that field
        // and later fill it again: page 9 gives "odd", 10 gives nothing, 1 gives "odd".
        return kind == kNumberKind ? std::to_string(page) : std::string(page % 2 ? "odd" : "");
    }

    OBTxeText& Page(int page, const OBGenericRect<int>& area = HeaderArea(), int zoom = 1000)
    {
        return mReady->ForPage(
            mHeaders->HeaderRevision(), area, zoom,
            [&] {
                // The count goes up only when ForPage calls this factory, which is how the tests
                // tell a reused text from a new one.
                ++mCopies;
                return mHeaders->NewHeaderText(area);
            },
            [&](std::int32_t kind) { return FieldText(kind, page); });
    }

    // The header as drawn from a fresh copy with its fields filled in.
    std::unique_ptr<OBTxeText> Fresh(int page, const OBGenericRect<int>& area = HeaderArea())
    {
        std::unique_ptr<OBTxeText> fresh = mHeaders->NewHeaderText(area);
        OBHeaderMgr::ReplaceFields(*fresh, [&](const OBEmbeddedRef& field) { return FieldText(field.Value1(), page); });
        return fresh;
    }
    std::string Expected(int page) { return Characters(*Fresh(page)); }

    static std::string Characters(OBTxeText& text)
    {
        return text.GetText(OBRangeSpec(0, text.TextLength()), false, false);
    }

    std::unique_ptr<OBHeaderMgr> mHeaders;
    std::unique_ptr<OBPagePartText> mReady;
    int mCopies = 0;
};

TEST_F(OBPagePartTextTest, EachPageShowsItsOwnFieldsFromOneCopy)
{
    // The numbers grow from one digit to three and shrink back, so text left over from a longer
    // number would show. Page 1 comes twice to cover a refill with the same values.
    for (const int page : {9, 10, 100, 1, 1, 2}) {
        EXPECT_EQ(Characters(Page(page)), Expected(page)) << page;
        // Fresh() is checked against the spelled-out string too, so the two ways of filling cannot
        // agree on a wrong text.
        EXPECT_EQ(Expected(page), FieldText(kNumberKind, page) + ". of " + FieldText(kOtherKind, page) + " p" +
                                      std::to_string(page));
    }
    EXPECT_EQ(mCopies, 1);
}

TEST_F(OBPagePartTextTest, ACopyIsMadeAgainOnlyForAChangedTextAnotherAreaOrZoom)
{
    Page(1);
    Page(2);
    EXPECT_EQ(mCopies, 1);

    // This area has the same size as HeaderArea() and differs only in its vertical place, yet it
    // needs its own copy.
    const OBGenericRect<int> lower(36, 800, 576, 824);
    EXPECT_EQ(Page(2, lower).PageAreaBounds(), Fresh(2, lower)->PageAreaBounds());
    EXPECT_EQ(mCopies, 2);
    Page(3, {36, 36, 300, 60});
    EXPECT_EQ(mCopies, 3);
    Page(3, {36, 36, 300, 60}, 1500);
    EXPECT_EQ(mCopies, 4);

    Insert(mHeaders->HeaderText().EngineDocument(), "!");
    mHeaders->HeaderChanged();
    EXPECT_EQ(Characters(Page(12)), Expected(12));
    EXPECT_EQ(mCopies, 5);
}

} // namespace
