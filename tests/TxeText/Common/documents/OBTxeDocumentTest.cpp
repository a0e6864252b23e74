/*
 * Exercises a document through a small subclass that owns one paged text and is attached to a fake
 * platform document. Changes in the text reach the document as events or posted notifications, and
 * the fake's modified flag shows whether they counted as edits. Printing goes through a manager
 * that records the text's layout state instead of producing output. The rest covers saving and
 * reading back, page limits and set-up, ignored words, the spelling manager and the names of dated
 * copies.
 */
#include "Core/Common/files/OBFile.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/printing/OBPrintMgr.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextEvent.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/streams/OBDocumentMagic.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/documents/OBTxeDocument.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/TxeText/Common/PagedTextFixture.h"
#include "tests/support/FakePlatformDocument.h"

#include <memory>

namespace {

// Prints nothing, but remembers whether its text was laid out in pages while it printed.
class ProbingPrintMgr : public OBPrintMgr {
public:
    class Spec : public OBPrintSpecImp {
    public:
        std::unique_ptr<OBPrintContextImp> NewContext() override { return nullptr; }
        std::shared_ptr<OBPrintSpecImp> Clone() const override { return std::make_shared<Spec>(); }
    };

    ProbingPrintMgr(OBMultiPageText& text, bool& pagesWhilePrinting)
        : OBPrintMgr(OBPrintSpec(std::make_shared<Spec>()), 0), mText(text), mPagesWhilePrinting(pagesWhilePrinting)
    {
    }

protected:
    bool Prepare(int) override { return true; }
    bool DoPrint() override
    {
        // The layout is sampled here because the document may put it back as soon as printing
        // ends; afterwards the text alone could not show what the print saw.
        mPagesWhilePrinting = mText.IsPageLayoutOn();
        return true;
    }

private:
    // Both references point into the TextDocument that made this manager, so the manager must not
    // outlive it.
    OBMultiPageText& mText;
    bool& mPagesWhilePrinting;
};

class TextDocument : public OBTxeDocument {
public:
    explicit TextDocument(OBPlatformDocument& platform)
    {
        Initialize(&platform);
        mText = std::make_unique<OBMultiPageText>(this, this);
        // GetText() returns null until mText is set, so observing starts after the text exists.
        ObserveTexts();
    }
    OBMultiPageText* GetText() override { return mText.get(); }
    bool SaveAsPDF() override { return false; }
    std::unique_ptr<OBPrintMgr> MakePrintMgr() override
    {
        return std::make_unique<ProbingPrintMgr>(*mText, mPagesWhilePrinting);
    }

    std::unique_ptr<OBMultiPageText> mText;
    bool mPagesWhilePrinting = false;
};

class OBTxeDocumentTest : public PagedTextFixture {
protected:
    void SetUp() override
    {
        PagedTextFixture::SetUp();
        mDocument = std::make_unique<TextDocument>(mPlatform);
    }
    void TearDown() override
    {
        // The document and its text go before the base fixture undoes its set-up, the reverse of
        // the order in SetUp.
        mDocument.reset();
        PagedTextFixture::TearDown();
    }
    OBMultiPageText& DocumentText() { return *mDocument->mText; }

    // Declared before mDocument because the document is given its address, and members are
    // destroyed in reverse order.
    FakePlatformDocument mPlatform;
    std::unique_ptr<TextDocument> mDocument;
};

TEST_F(OBTxeDocumentTest, SavesItsTextAsABinaryDocumentAndReadsItBack)
{
    TemporaryFolder folder;
    const OBFile file{OBFileSpec(folder.Write("Notes.obr", ""))};
    DocumentText().InsertString("First\rSecond", OBDocumentRangeSpec());
    mDocument->SaveToFile(file);
    const std::string bytes = TemporaryFolder::Read(file.GetPath());
    ASSERT_GE(bytes.size(), 4u);
    // The magic is stored highest byte first, so the first byte of the file must equal the top
    // eight bits of the constant.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), (kOBDocumentMagic >> 24) & 0xFF);

    FakePlatformDocument otherPlatform;
    TextDocument reread(otherPlatform);
    reread.ReadFromFile(file);
    EXPECT_EQ(Text(*reread.mText), "First\rSecond");
    // Reading fills the text, yet that must not count as an edit: a document just opened has
    // nothing to save.
    EXPECT_FALSE(otherPlatform.IsModified());
}

TEST_F(OBTxeDocumentTest, AFileThatCannotBeOpenedThrows)
{
    TemporaryFolder folder;
    const OBFile missing{OBFileSpec(folder.Path() + "missing.obr")};
    EXPECT_THROW(mDocument->ReadFromFile(missing), OBFileException);
}

TEST_F(OBTxeDocumentTest, ContentChangesMarkTheDocumentModified)
{
    // The two events differ only in their number: 2 leaves the document unmodified and 1 marks it.
    mDocument->TextChangedEvent(OBTextEvent(2));
    EXPECT_FALSE(mPlatform.IsModified()) << "a moved selection is no change";
    mDocument->TextChangedEvent(OBTextEvent(1));
    EXPECT_TRUE(mPlatform.IsModified());

    mPlatform.SetModified(false);
    OBMultiPageText otherText(nullptr, nullptr);
    // Both senders are converted to the same interface pointer type, so the two posts differ only
    // in which text they name.
    const OBTextInterface* other = &otherText;
    OBNotificationCenter::Instance().Post(kTextChanged, other);
    EXPECT_FALSE(mPlatform.IsModified()) << "another text's change";
    const OBTextInterface* sender = &DocumentText();
    OBNotificationCenter::Instance().Post(kTextChanged, sender);
    EXPECT_TRUE(mPlatform.IsModified());
}

TEST_F(OBTxeDocumentTest, SpellingMarksAreDrawnWithoutModifyingTheDocument)
{
    DocumentText().InsertString("Teh cat", OBDocumentRangeSpec());
    // The insertion's own notice is delivered before the flag is cleared. Left pending, it could
    // mark the document modified later and be mistaken for an effect of the spelling mark.
    DocumentText().FlushChangeNotices();
    mPlatform.SetModified(false);
    const OBRangeSpec word(OBGenericRange<int>{0, 3});
    DocumentText().SetSpellingMark(word, true);
    DocumentText().FlushChangeNotices();
    EXPECT_EQ(DocumentText().GetFontDesc(word).GetAdornmentStyle(), OBFontSpec::kMisspeltAdornment);
    DocumentText().SetSpellingMark(word, false);
    DocumentText().FlushChangeNotices();
    EXPECT_EQ(DocumentText().GetFontDesc(word).GetAdornmentStyle(), 0);
    EXPECT_FALSE(mPlatform.IsModified());

    // This sets the same adornment the spelling mark used, so the document has to tell the two
    // apart by how the format was set and not by its value.
    DocumentText().SetFontDesc(OBFontDescAdornmentStyle(OBFontSpec::kMisspeltAdornment), word, false);
    DocumentText().FlushChangeNotices();
    EXPECT_TRUE(mPlatform.IsModified()) << "a format set by the writer is an edit";
}

TEST_F(OBTxeDocumentTest, ClampPageKeepsAPageInsideTheDocument)
{
    const std::int32_t pages = mDocument->GetPageCount();
    ASSERT_GE(pages, 1);
    EXPECT_EQ(mDocument->ClampPage(-3), 0);
    // The upper limit is the page count itself, not the last zero-based index: with 3 pages, 8 is
    // brought down to 3.
    EXPECT_EQ(mDocument->ClampPage(pages + 5), pages);
    EXPECT_EQ(mDocument->ClampPage(0), 0);
}

TEST_F(OBTxeDocumentTest, PrintingTurnsPageLayoutOnForThePrintOnly)
{
    DocumentText().TurnPageLayoutOff();
    EXPECT_TRUE(mDocument->Print());
    EXPECT_TRUE(mDocument->mPagesWhilePrinting);
    EXPECT_FALSE(DocumentText().IsPageLayoutOn());

    // Starting with layout on shows that printing restores the earlier state and does not simply
    // switch layout off at the end.
    DocumentText().ShowPageBreaks();
    EXPECT_TRUE(mDocument->Print());
    EXPECT_TRUE(DocumentText().IsPageLayoutOn()) << "a text already in pages stays so";
}

TEST_F(OBTxeDocumentTest, PageSetupFramesTheTextByTheDocumentsPageAFewPointsDown)
{
    mDocument->UpdatePageSetup();
    EXPECT_EQ(DocumentText().PageGap(), 14);
    const OBGenericRect<int> page = OBPrintAreaInfo().GetPageRect(mDocument->GetPrintSpec());
    // The page moves down by 7, half of the gap of 14, and keeps its size.
    EXPECT_EQ(DocumentText().PageAreaBounds().Top(), page.Top() + 7);
    EXPECT_EQ(DocumentText().PageAreaBounds().mDimension, page.mDimension);
}

TEST_F(OBTxeDocumentTest, NameListsAreACopyOfTheIgnoredWords)
{
    DocumentText().SpellIgnoreLists().mIgnoredWords = {"Vesna", "Ombrel"};
    std::set<std::string> words = mDocument->GetNameLists();
    // The set is ordered, so the words come back sorted whatever order they were stored in.
    EXPECT_EQ(words, (std::set<std::string>{"Ombrel", "Vesna"}));
    words.insert("Extra");
    EXPECT_EQ(DocumentText().SpellIgnoreLists().mIgnoredWords.size(), 2u);
}

TEST(OBTxeDocument, ADatedCopyIsNamedWithoutTheExtensionAndWithTheDate)
{
    // tm_year counts from 1900 and tm_mon from 0, so month 11 is December and the date reads
    // 12-12-2026.
    std::tm date{};
    date.tm_year = 2026 - 1900;
    date.tm_mon = 11;
    date.tm_mday = 12;
    // Just the part after the last dot is dropped, so Act.One.obx keeps Act.One, and a name
    // without a dot is kept whole.
    struct Case {
        const char* name;
        const char* copy;
    } cases[] = {{"Pilot.obx", "Pilot12-12-2026"}, {"Pilot", "Pilot12-12-2026"}, {"Act.One.obx", "Act.One12-12-2026"}};
    for (const Case& c : cases)
        EXPECT_EQ(OBTxeDocument::DatedCopyName(c.name, date), c.copy) << c.name;
}

} // namespace

namespace {

TEST_F(OBTxeDocumentTest, UpdatingTheSpellManagerLendsItTheTextsIgnoreListsAndNeedsAManager)
{
    // This has to come before SetSpellManager, while the document still has no manager.
    EXPECT_THROW(mDocument->UpdateSpellManager(), OBAssert);
    auto manager = std::make_shared<OBTxeTextSpellMgr>(&DocumentText(), boost::shared_ptr<OBIgnoreUncapPolicy>());
    mDocument->SetSpellManager(manager);
    mDocument->UpdateSpellManager();
    // Comparing addresses shows that the manager works on the text's own lists and not on a copy,
    // so the text must live as long as the manager uses them.
    EXPECT_EQ(manager->DocData(), &DocumentText().SpellIgnoreLists());
}

} // namespace
