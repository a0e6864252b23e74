/*
 * Covers a text divided into pages: its default header and footer, the margins they force, page
 * labels, stored form, paper size and display modes. The effective margins combine page data with
 * measured header and footer heights, and the engine receives them through a hook. The second half
 * follows the progress window shared by long copies and insertions. One window runs at a time and
 * must be gone once the operation ends, even by an exception, or a later operation would get no
 * window of its own.
 */
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamProgress.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/pages/OBHeaderDisplayObject.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/pages/OBMultiPageTextHooks.h"
#include "TxeText/Common/text/StTxeProgressScope.h"
#include "tests/TxeText/Common/PagedTextFixture.h"
#include "text-engine/txeModes.h"
#include "text-engine/txeTransfer.h"

#include <stdexcept>

namespace {

class OBMultiPageTextTest : public PagedTextFixture {
protected:
    static OBMemObject Stored(const OBStreamObject& object)
    {
        OBMemObject memory;
        {
            OBOStream output(memory);
            object.Write(output);
        }
        memory.SetPosition(0);
        return memory;
    }
    static txeParRecord ParagraphAt(OBTxeText& text, std::int32_t offset)
    {
        // One character lies in a single paragraph, so its values are the same throughout the
        // range and are filled in.
        const txeOffsetPair range{offset, offset + 1};
        txeParRecord values{};
        txeParRecord mask{};
        txeGetParInfo(text.EngineDocument(), &range, txeInfoMask::SameThroughout, &values, &mask);
        return values;
    }
};

TEST_F(OBMultiPageTextTest, ANewTextHasPagesMarginsAndTheDefaultHeaderAndFooter)
{
    OBMultiPageText text(nullptr, nullptr);
    EXPECT_TRUE(text.IsPageLayoutOn());
    EXPECT_TRUE(text.IsPageView());
    const OBMultiPageData& data = text.PageData();
    EXPECT_EQ((std::vector<int>{data.mTopMargin, data.mBottomMargin, data.mHeaderMargin, data.mFooterMargin}),
              (std::vector<int>{72, 72, 36, 36}));

    OBHeaderMgr& headers = text.HeaderMgr();
    EXPECT_TRUE(headers.IsHeaderVisible());
    EXPECT_FALSE(headers.IsHeaderOnFirstPage());
    EXPECT_FALSE(headers.IsFooterVisible());
    EXPECT_TRUE(headers.IsFooterOnFirstPage());
    EXPECT_EQ(headers.PageNumberOffset(), 0);

    OBTxeText& header = headers.HeaderText();
    // The field takes two offsets and the full stop takes the third.
    ASSERT_EQ(header.TextLength(), 3);
    EXPECT_EQ(Text(header)[2], '.');
    EXPECT_TRUE(header.EmbeddedRefAt(2).IsEmpty());
    const OBEmbeddedHeaderObject field(header.EmbeddedRefAt(0).Item());
    EXPECT_EQ(field.Type(), OBEmbeddedHeaderObject::kType);
    EXPECT_EQ(field.Value1(), OBEmbeddedHeaderObject::kPageNumberKind);
    EXPECT_EQ(field.Name(), "Page #");
    for (OBTxeText* part : {&header, &headers.FooterText()}) {
        const txeParRecord paragraph = ParagraphAt(*part, 0);
        EXPECT_EQ(paragraph.alignment, 2);
        EXPECT_EQ(paragraph.leftIndent, 90);
        // The right indent is measured in from the page's right edge: 612 less 522 is 90, the same
        // as on the left.
        EXPECT_EQ(paragraph.rightIndent, 612 - 522);
        EXPECT_EQ(paragraph.firstIndent, 0);
        EXPECT_EQ(FontNameAt(part->EngineDocument(), 0), "Courier Ombrel");
    }
    // The default footer holds one space and is not an empty text.
    EXPECT_EQ(Text(headers.FooterText()), " ");
}

TEST_F(OBMultiPageTextTest, TheTopMarginMakesRoomForTheHeaderAndItsMargin)
{
    OBMultiPageText text(nullptr, nullptr);
    text.SetFrame(LetterPrintArea::kPaper);
    const int headerHeight = text.HeaderFooterHeights().first;
    ASSERT_EQ(headerHeight, 12);

    struct Case {
        bool visible;
        std::int32_t headerMargin;
        std::int32_t expected;
    };
    // The result is the larger of the top margin, 72, and the header margin plus the header's
    // height of 12. A margin of 36 needs 48 and 60 needs 72, so both stay at 72, while 62 needs
    // 74. A hidden header needs no room, so its 70 has no effect.
    for (const Case& c : {Case{false, 70, 72}, Case{true, 36, 72}, Case{true, 60, 72}, Case{true, 62, 74}}) {
        text.HeaderMgr().SetHeaderVisible(c.visible);
        text.SetHeaderMargin(c.headerMargin);
        EXPECT_EQ(text.EffectiveTopMargin(), c.expected) << c.visible << " " << c.headerMargin;
    }
    text.HeaderMgr().SetFooterVisible(true);
    text.PageData().mFooterMargin = 64;
    // The footer follows the same rule: 64 and 12 make 76, more than the bottom margin of 72.
    EXPECT_EQ(text.EffectiveBottomMargin(), 64 + 12);

    txeHookTable hooks;
    txeGetDocumentHooks(&hooks, text.EngineDocument());
    txeRect insets{};
    // The hook is called as the engine would call it, and must report the same 74 and 76 as the
    // methods above.
    hooks.PageInsetsHook(txeMemoryUse<txeDocument>(text.EngineDocument()).get(), 1, &insets, 0);
    EXPECT_EQ(insets.top, 74);
    EXPECT_EQ(insets.bottom, 76);
}

TEST_F(OBMultiPageTextTest, TheMarginsHookLeavesOtherTextsAlone)
{
    OBTxeText plain(nullptr, nullptr);
    // Four different values, so a write to one of the edges or a swap would show.
    txeRect insets{1, 2, 3, 4};
    OBMultiPageTextMarginsHook(txeMemoryUse<txeDocument>(plain.EngineDocument()).get(), 1, &insets, 0);
    EXPECT_EQ(insets, (txeRect{1, 2, 3, 4}));
}

TEST_F(OBMultiPageTextTest, LabelsCountFromTheStartingPage)
{
    OBMultiPageText text(nullptr, nullptr);
    EXPECT_EQ(text.PageLabel(0), "1");
    EXPECT_EQ(text.PageIndexFromLabel("1"), 0);
    // A starting page of 5 is kept as an offset of 4; a label is the zero-based index plus the
    // offset plus one.
    text.HeaderMgr().SetPageNumberOffset(OBHeaderMgr::PageNumberOffsetFromStartingPage("5"));
    EXPECT_EQ(text.PageLabel(0), "5");
    EXPECT_EQ(text.PageIndexFromLabel("7"), 2);
    // A label that is no number is read as -1, and taking off the offset of 4 and one more gives
    // -6. A failed lookup is thus negative here, but not always -1.
    EXPECT_EQ(text.PageIndexFromLabel("seven"), -1 - 4 - 1);

    // The formatters work on the printed number, after the offset is added: index 1 becomes 6 and
    // then p6. In the other direction p9 is read as 9 and becomes index 4.
    text.SetPageNumberFormatters([](std::int32_t number) { return "p" + std::to_string(number); },
                                 [](const std::string& label) { return std::stoi(label.substr(1)); });
    EXPECT_EQ(text.PageLabel(1), "p6");
    EXPECT_EQ(text.PageIndexFromLabel("p9"), 4);
    EXPECT_EQ(text.NewHeaderField(OBEmbeddedHeaderObject::kPageNumberKind)->GetText(2), "p7");
    // An unknown kind still gives a field object, one with empty text, so the result can be used
    // without a null check.
    EXPECT_EQ(text.NewHeaderField(9)->GetText(2), "");
}

TEST(OBHeaderMgrStartingPage, TheStoredNumberGivesTheOffset)
{
    // The offset is the stored number less one. Unreadable text and negative numbers give 0, while
    // a stored 0 is accepted and gives -1, so that numbering starts at 0.
    const std::pair<const char*, std::int32_t> cases[] = {{"5", 4}, {"1", 0}, {"x", 0}, {"-3", 0}, {"0", -1}};
    for (const auto& [stored, offset] : cases)
        EXPECT_EQ(OBHeaderMgr::PageNumberOffsetFromStartingPage(stored), offset) << stored;
}

TEST_F(OBMultiPageTextTest, StoredFormsHoldTheirFieldsInOrder)
{
    OBMultiPageText text(nullptr, nullptr);
    OBMultiPageData& data = text.PageData();
    data.mPageView = false;
    data.mTopMargin = 80;
    data.mBottomMargin = 81;
    data.mHeaderMargin = 30;
    data.mFooterMargin = 31;
    data.mHeaderMgr.SetFooterVisible(true);
    data.mHeaderMgr.SetPageNumberOffset(4);

    OBMemObject memory = Stored(data);
    OBIStream input(memory);
    // Starts at -1 so that the 0 checked below must have come from the stream.
    std::int16_t pageView = -1;
    std::int32_t managerLength = 0;
    input.ReadShort(pageView);
    input.ReadLong(managerLength);
    EXPECT_EQ(pageView, 0);
    const std::int32_t managerStart = input.GetPosition();
    std::int32_t headerLength = 0;
    std::int32_t footerLength = 0;
    input.ReadLong(headerLength);
    // The header and footer texts each follow their own length, so they can be skipped without
    // being read.
    input.SetPosition(input.GetPosition() + headerLength);
    input.ReadLong(footerLength);
    input.SetPosition(input.GetPosition() + footerLength);
    std::int16_t flags[4] = {};
    for (std::int16_t& flag : flags)
        input.ReadShort(flag);
    std::int32_t offset = 0;
    input.ReadLong(offset);
    // The third flag, header on the first page, is the one left off. The others are on by default,
    // apart from the visible footer, which was switched on above.
    EXPECT_EQ((std::vector<int>{flags[0], flags[1], flags[2], flags[3]}), (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(offset, 4);
    // The manager's length covers both framed texts, the four flags and the offset, so a reader
    // can step over the whole manager.
    EXPECT_EQ(input.GetPosition() - managerStart, managerLength);
    std::int32_t margins[4] = {};
    for (std::int32_t& margin : margins)
        input.ReadLong(margin);
    EXPECT_EQ((std::vector<int>{margins[0], margins[1], margins[2], margins[3]}),
              (std::vector<int>{80, 81, 30, 31}));
    EXPECT_TRUE(input.AtEnd());
}

TEST_F(OBMultiPageTextTest, ATextReadBackKeepsItsPageSettingsAndHeaderField)
{
    OBMultiPageText text(nullptr, nullptr);
    // Both settings differ from the defaults of 72 and false, so a read that left the new text
    // untouched would fail the checks.
    text.PageData().mTopMargin = 90;
    text.HeaderMgr().SetHeaderOnFirstPage(true);
    OBMemObject memory = Stored(text);

    OBMultiPageText read(nullptr, nullptr);
    OBIStream input(memory);
    read.Read(input);
    EXPECT_EQ(read.PageData().mTopMargin, 90);
    EXPECT_TRUE(read.HeaderMgr().IsHeaderOnFirstPage());
    OBTxeText& header = read.HeaderMgr().HeaderText();
    ASSERT_EQ(header.TextLength(), 3);
    EXPECT_EQ(OBEmbeddedHeaderObject(header.EmbeddedRefAt(0).Item()).Name(), "Page #");
}

TEST_F(OBMultiPageTextTest, HeaderHeightIsMeasuredAgainOnlyForAnotherAreaOrAfterAChange)
{
    OBHeaderMgr headers;
    const OBGenericRect<int> area(0, 0, 612, 792);
    ASSERT_EQ(headers.HeaderHeight(area), 12);

    // A second paragraph the cache does not know of yet.
    Insert(headers.HeaderText().EngineDocument(), "\rsecond line");
    // The insertion goes straight to the engine and the manager is not told, so the cached 12 is
    // still given for the same area.
    EXPECT_EQ(headers.HeaderHeight(area), 12);
    // The size is the same but the position differs, which is enough for a new measurement: two
    // lines of 12 make 24.
    EXPECT_EQ(headers.HeaderHeight({0, 10, 612, 802}), 24);
    EXPECT_EQ(headers.HeaderHeight({0, 10, 612, 812}), 24);

    Insert(headers.HeaderText().EngineDocument(), "\rthird line");
    // The area stays the same this time, so this call alone is what makes the third line count.
    headers.HeaderChanged();
    EXPECT_EQ(headers.HeaderHeight({0, 10, 612, 812}), 36);
}

// A print record of a given paper; the empty rectangle is one that cannot say.
class SizedSpec : public OBPrintSpecImp {
public:
    explicit SizedSpec(const OBGenericRect<int>& paper) : mPaper(paper) {}
    std::unique_ptr<OBPrintContextImp> NewContext() override { return nullptr; }
    std::shared_ptr<OBPrintSpecImp> Clone() const override { return std::make_shared<SizedSpec>(mPaper); }

    OBGenericRect<int> mPaper;
};

class SizedSpecArea : public LetterPrintArea {
public:
    OBGenericRect<int> GetPaperRect(const OBPrintSpec& spec) override
    {
        // The cast is unchecked, so a spec passed here must hold a SizedSpec.
        return static_cast<const SizedSpec*>(spec.GetImp())->mPaper;
    }
};

class SizedSpecFactory : public LetterPrintFactory {
public:
    std::unique_ptr<OBPrintAreaImp> NewPrintAreaImp() override { return std::make_unique<SizedSpecArea>(); }
};

TEST_F(OBMultiPageTextTest, ThePageTakesThePaperSizeOfAPrintSpecThatCanSayIt)
{
    // The old factory is destroyed before the new one is built. Assigning directly would construct
    // the new one first and destroy the old one after it, so the two would overlap.
    mPrinting.reset();
    mPrinting = std::make_unique<SizedSpecFactory>();
    OBMultiPageText text(nullptr, nullptr);
    text.SetFrame({10, 20, 622, 812});
    // The paper gives the size and the frame keeps its origin: 20 and 1008 make 1028, and 10 and
    // 612 make 622.
    const OBGenericRect<int> legal{10, 20, 622, 1028};

    text.SetPageSizeFromPrintSpec(OBPrintSpec(std::make_shared<SizedSpec>(OBGenericRect<int>{0, 0, 612, 1008})));
    EXPECT_EQ(text.PageAreaBounds(), legal);
    // An empty paper rectangle says nothing about the size, so the legal page set above must
    // remain.
    text.SetPageSizeFromPrintSpec(OBPrintSpec(std::make_shared<SizedSpec>(OBGenericRect<int>{})));
    EXPECT_EQ(text.PageAreaBounds(), legal);
}

TEST_F(OBMultiPageTextTest, TheDisplayModesGoBackToTheSavedPageArea)
{
    OBMultiPageText text(nullptr, nullptr);
    text.SetFrame(LetterPrintArea::kPaper);
    // The area is saved while the frame is still a page; the wide, low frame set later stands for
    // a window and must not become the page.
    text.SavePageArea();

    text.TurnPageLayoutOff();
    EXPECT_FALSE(text.IsPageLayoutOn());
    EXPECT_FALSE(text.IsPageView());
    text.SetFrame({0, 0, 900, 100});

    text.ShowPageView();
    EXPECT_TRUE(text.IsPageLayoutOn());
    EXPECT_TRUE(text.IsPageView());
    EXPECT_EQ(text.PageAreaBounds(), LetterPrintArea::kPaper);

    // The frame is spoilt again to show that the saved area survives being used and serves the
    // second mode too.
    text.SetFrame({0, 0, 900, 100});
    text.ShowPageBreaks();
    EXPECT_TRUE(text.IsPageLayoutOn());
    EXPECT_FALSE(text.IsPageView());
    EXPECT_EQ(text.PageAreaBounds(), LetterPrintArea::kPaper);
}

// A progress window that remembers what it was told.
class RecordedProgress : public OBStreamProgress {
public:
    explicit RecordedProgress(std::vector<std::string>& log) : mLog(log) {}
    void Start(std::string_view list, std::int32_t title, std::int32_t total) override
    {
        mLog.push_back("start " + std::string(list) + " " + std::to_string(title) + " " + std::to_string(total));
    }
    void Increment(std::int32_t position) override { mLog.push_back("at " + std::to_string(position)); }
    void Stop() override { mLog.push_back("stop"); }

private:
    // The log belongs to the fixture, so its entries can still be read after the window is gone.
    std::vector<std::string>& mLog;
};

class OBTxeProgressTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The maker captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        OBStreamProgress::SetMaker([this] { return std::make_unique<RecordedProgress>(mLog); });
    }
    void TearDown() override { OBStreamProgress::SetMaker(nullptr); }

    std::vector<std::string> mLog;
};

TEST_F(OBTxeProgressTest, OneWindowRunsForALongCopyOrInsertion)
{
    // The first report opens a window with its total of 100 and logs no position. Insertion
    // reports that arrive while the copy runs are ignored, even the one that completes, 50 of 50.
    // The copy's own 60 is passed on, and 100 of 100 stops the window. A save report opens none,
    // and the insertion of 20 then gets its own.
    StTxeProgressScope::Report(nullptr, kTxeProgressCopyOut, 10, 100);
    StTxeProgressScope::Report(nullptr, kTxeProgressInsert, 5, 50);
    StTxeProgressScope::Report(nullptr, kTxeProgressCopyOut, 60, 100);
    StTxeProgressScope::Report(nullptr, kTxeProgressInsert, 50, 50);
    StTxeProgressScope::Report(nullptr, kTxeProgressCopyOut, 100, 100);
    StTxeProgressScope::Report(nullptr, kTxeProgressSave, 1, 100);
    StTxeProgressScope::Report(nullptr, kTxeProgressInsert, 1, 20);
    StTxeProgressScope::Report(nullptr, kTxeProgressInsert, 20, 20);
    EXPECT_EQ(mLog, (std::vector<std::string>{"start Core 41 100", "at 60", "stop", "start Core 42 20", "stop"}));
}

TEST_F(OBTxeProgressTest, AWindowStartedInAScopeGoesWhenTheOperationThrows)
{
    // The window outlives the call to Report, so it is the scope's destructor that stops it while
    // the exception unwinds.
    EXPECT_THROW(
        {
            StTxeProgressScope scope;
            StTxeProgressScope::Report(nullptr, kTxeProgressInsert, 10, 100);
            throw std::runtime_error("insertion failed");
        },
        std::runtime_error);
    EXPECT_EQ(mLog, (std::vector<std::string>{"start Core 42 100", "stop"}));

    // A window still running from the insertion would make this copy look nested, and it would be
    // ignored.
    StTxeProgressScope::Report(nullptr, kTxeProgressCopyOut, 1, 10);
    EXPECT_EQ(mLog.back(), "start Core 41 10");
    // Completing the copy closes its window, so none is carried over into the next test.
    StTxeProgressScope::Report(nullptr, kTxeProgressCopyOut, 10, 10);
}

// A progress window that fails on its first step after starting.
class FailingProgress : public RecordedProgress {
public:
    using RecordedProgress::RecordedProgress;
    // Start is inherited and succeeds, so the exception comes when a window is already open, which
    // is the state the callers must clean up.
    void Increment(std::int32_t) override { throw std::runtime_error("no room for the window"); }
};

class OBTxeProgressCallerTest : public PagedTextFixture {
protected:
    void SetUp() override
    {
        PagedTextFixture::SetUp();
        OBStreamProgress::SetMaker([this] { return std::make_unique<FailingProgress>(mLog); });
    }
    void TearDown() override
    {
        OBStreamProgress::SetMaker(nullptr);
        PagedTextFixture::TearDown();
    }
    // Long enough for the engine to report progress.
    static void FillLong(OBTxeText& text) { Insert(text.EngineDocument(), std::string(kTxeQuietTransferSize * 2, 'a')); }
    // A later operation starts a window of its own.
    void ExpectNoWindowLeftRunning()
    {
        StTxeProgressScope::Report(nullptr, kTxeProgressCopyOut, 1, 10);
        EXPECT_EQ(mLog.back(), "start Core 41 10");
        // Reaching the total stops this window too, so the check leaves nothing running behind it.
        StTxeProgressScope::Report(nullptr, kTxeProgressCopyOut, 10, 10);
    }

    std::vector<std::string> mLog;
};

TEST_F(OBTxeProgressCallerTest, ACopyThatThrowsTakesItsWindowWithIt)
{
    OBMultiPageText text(nullptr, nullptr);
    FillLong(text);
    EXPECT_THROW(text.CopyToNewText(OBRangeSpec(0, text.TextLength())), std::runtime_error);
    // The second report throws before logging a position, so stop follows start directly.
    EXPECT_EQ(mLog, (std::vector<std::string>{"start Core 41 " + std::to_string(text.TextLength()), "stop"}));
    ExpectNoWindowLeftRunning();
}

TEST_F(OBTxeProgressCallerTest, AnInsertionThatThrowsTakesItsWindowWithIt)
{
    OBMultiPageText text(nullptr, nullptr);
    OBTxeText source(nullptr, nullptr);
    FillLong(source);
    EXPECT_THROW(text.InsertDocument(source, OBRangeSpec(0)), std::runtime_error);
    // The total is the length of the source, since those are the characters being inserted; the
    // receiving text's own length does not count.
    EXPECT_EQ(mLog, (std::vector<std::string>{"start Core 42 " + std::to_string(source.TextLength()), "stop"}));
    ExpectNoWindowLeftRunning();
}

} // namespace
