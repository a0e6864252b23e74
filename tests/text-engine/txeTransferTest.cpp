/*
 * Checks that text copied into a document of its own and inserted elsewhere arrives with its
 * formats, marks and spacing. Each test builds a source through the fixture, copies a range or the
 * selection out, puts the copy into the same or a new document, and reads back text, styles and
 * paragraphs. Further documents are registered with the test class, which disposes of them at the
 * end. Progress reports reach the tests through a list shared by the whole file.
 */
#include "tests/text-engine/txeFormatFixture.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeMarks.h"
#include "text-engine/txeStyleSheets.h"
#include "text-engine/txeTransfer.h"

#include <string>
#include <vector>

namespace {

// The hook is a plain function with no state of its own, so its reports land here. The list is
// emptied before each test and before each transfer that is checked.
std::vector<std::int32_t> gProgress;

void RecordProgress(txeDocument*, std::int16_t operation, std::int32_t done, std::int32_t)
{
    // Packs operation and count into one number: operation 1 with 24001 done gives 1024001. The
    // two stay apart as long as the count is below a million.
    gProgress.push_back(operation * 1000000 + done);
}

class txeTransferTest : public txeFormatFixture {
protected:
    void SetUp() override
    {
        txeFormatFixture::SetUp();
        gProgress.clear();
    }
    void TearDown() override
    {
        // These documents were made from the fixture's globals, so they go before the fixture is
        // torn down.
        for (const txeMemory document : mOthers)
            txeDisposeDocument(document);
        txeFormatFixture::TearDown();
    }
    // Takes over ownership and returns the same handle, so a call can be wrapped in place and the
    // document is disposed of even when an assertion ends the test early.
    txeMemory Keep(txeMemory document)
    {
        mOthers.push_back(document);
        return document;
    }
    std::string TextOf(txeMemory handle)
    {
        std::string all;
        txeMemoryUse<txeDocument> document(handle);
        for (std::int32_t offset = 0; offset < document->textSize; ++offset) {
            txeMemory array = kTxeNoMemory;
            // The text is fetched one byte at a time by offset, so the caller need not know how it
            // is divided into blocks. Each lookup may put an array in use, which is released
            // before the next one.
            const std::uint8_t* byte = txeBlockTextPointer(document.get(), offset, &array, nullptr);
            all += static_cast<char>(*byte);
            txeUnuseMemory(array);
        }
        return all;
    }

    std::vector<txeMemory> mOthers;
};

TEST_F(txeTransferTest, TwoRangesCopyOutAsTwoPiecesAndPasteAtTheirDistance)
{
    Insert("abcdefghij");
    Bold(1, 2);
    txeSelectOffsets(mHandle, 1, 3, kTxeClickCharacters, txeDraw::No);
    txeSelectOffsets(mHandle, 6, 8, kTxeClickAddRange, txeDraw::No);
    const txeMemory copy = Keep(txeCopyOut(mHandle, kTxeNoMemory, nullptr));
    ASSERT_NE(copy, kTxeNoMemory);
    EXPECT_EQ(TextOf(copy), "bcgh");
    {
        txeMemoryUse<txeDocument> document(copy);
        // The pieces keep their distance but count from the first: 1 to 3 and 6 to 8 become 0 to 2
        // and 5 to 7, though the text "bcgh" has no gap.
        EXPECT_EQ(txeDocumentPieces(document.get()), (std::vector<txeOffsetPair>{{0, 2}, {5, 7}}));
    }
    txeSetCaretOffset(mHandle, 10);
    Insert("0123456789");
    // The caret is moved away from 12, so the result shows that the offset passed in decides where
    // the pieces go.
    txeSetCaretOffset(mHandle, 0);
    txePasteDocument(mHandle, copy, 12, kTxeDrawNone);
    // The first piece at 12, the second at 12 + 5.
    EXPECT_EQ(Text(), "abcdefghij01bc234gh56789");
    // "bc" takes 12 and 13, the target's own "234" fills the gap, and "gh" starts at 17. The bold
    // "b" shows at 1 and again at 12.
    EXPECT_EQ(BoldMap(), ".B..........B...........");
}

TEST_F(txeTransferTest, StylesFontsAndSheetsMapIntoTheTarget)
{
    Insert("abc\rdef");
    txeStyleRecord sheet = Style(0);
    sheet.pointSize = 20 << 16;
    const std::int32_t id = txeNewStyleSheet(mHandle, &sheet, nullptr);
    const txeOffsetPair word{4, 7};
    txeApplyStyleSheet(mHandle, &word, id, kTxeDrawNone);
    SetLeftIndent(4, 7, 15);
    const txeOffsetPair all{0, 7};
    const txeMemory copy = Keep(txeCopyRangeOut(mHandle, &all));

    const txeMemory target = Keep(txeNewDocument(&mGlobals));
    txeInsertDocument(target, copy, 0, txeTransferContent::Formatted, kTxeDrawNone, txeTransferParagraphs::AsCopied);
    EXPECT_EQ(TextOf(target), "abc\rdef");
    txeStyleRecord values;
    txeStyleRecord mask;
    // Offset 5 lies inside the word that got both the sheet and the indent.
    const txeOffsetPair e{5, 6};
    txeGetStyleInfo(target, &e, txeInfoMask::SameThroughout, &values, &mask);
    EXPECT_EQ(values.pointSize, 20 << 16);
    ASSERT_LT(values.styleSheetId, 0);
    txeStyleRecord mapped;
    // A style refers to its sheet by the negated id. It is looked up among the target's sheets, so
    // the id need not equal the one in the source.
    EXPECT_EQ(txeGetStyleSheet(target, -values.styleSheetId, &mapped), 1);
    EXPECT_EQ(mapped.pointSize, 20 << 16);
    txeParRecord paragraph;
    txeParRecord parMask;
    txeGetParInfo(target, &e, txeInfoMask::SameThroughout, &paragraph, &parMask);
    EXPECT_EQ(paragraph.leftIndent, 15);

    // Text only leaves the target's formats.
    const txeMemory plain = Keep(txeNewDocument(&mGlobals));
    txeInsertDocument(plain, copy, 0, txeTransferContent::TextOnly, kTxeDrawNone, txeTransferParagraphs::AsCopied);
    txeGetStyleInfo(plain, &e, txeInfoMask::SameThroughout, &values, &mask);
    EXPECT_NE(values.pointSize, 20 << 16);
}

TEST_F(txeTransferTest, APartialParagraphKeepsTheTargetsFormatUnlessWholeParagraphsAreAsked)
{
    Insert("xxxx\ryyyy");
    SetLeftIndent(5, 5, 30);
    // Takes "xx", the break and "yy", so the indented second paragraph is copied only in part.
    const txeOffsetPair part{2, 7};
    const txeMemory copy = Keep(txeCopyRangeOut(mHandle, &part));
    for (const auto paragraphs : {txeTransferParagraphs::AsCopied, txeTransferParagraphs::Whole}) {
        const txeMemory target = Keep(txeNewDocument(&mGlobals));
        txeInsertTyped(target, Bytes("AB"), 2, 0, kTxeInputString, kTxeKeyPlain, kTxeDrawNone);
        txeInsertDocument(target, copy, 1, txeTransferContent::Formatted, kTxeDrawNone, paragraphs);
        EXPECT_EQ(TextOf(target), "Axx\ryyB");
        txeParRecord paragraph;
        txeParRecord mask;
        // In "Axx", break, "yyB", offset 5 is in the second paragraph, which ends with the
        // target's own "B". Only the whole-paragraph choice gives it the indent of 30.
        const txeOffsetPair last{5, 5};
        txeGetParInfo(target, &last, txeInfoMask::SameThroughout, &paragraph, &mask);
        EXPECT_EQ(paragraph.leftIndent, paragraphs == txeTransferParagraphs::Whole ? 30 : 0);
        const txeOffsetPair first{0, 0};
        txeGetParInfo(target, &first, txeInfoMask::SameThroughout, &paragraph, &mask);
        EXPECT_EQ(paragraph.leftIndent, 0) << "the paragraph the insertion began in is the target's";
    }
}

TEST_F(txeTransferTest, MarksTravelWithTheirText)
{
    Insert("abcdef");
    {
        txeMarkRecord mark{};
        mark.start = 2;
        mark.end = 4;
        mark.procedure = txeFirstListMarkProc;
        *static_cast<txeMarkRecord*>(txeInsertRecords(mDocument->firstMarks, 0, 1)) = mark;
        // Inserting records leaves their memory in use, so it is released once the mark is
        // written.
        txeUnuseMemory(mDocument->firstMarks);
    }
    const txeOffsetPair range{1, 5};
    const txeMemory copy = Keep(txeCopyRangeOut(mHandle, &range));
    txePasteDocument(mHandle, copy, 0, kTxeDrawNone);
    // The three are the pasted mark, the original one and the closing record that ends the list.
    ASSERT_EQ(txeGetRecordCount(mDocument->firstMarks), 3);
    txeMarkRecord first;
    txeGetRecord(mDocument->firstMarks, 0, &first);
    // The mark at 2 to 4 lies 1 to 3 within a copy that began at 1, and pasting at 0 leaves it
    // there.
    EXPECT_EQ(first.start, 1);
    EXPECT_EQ(first.end, 3);
}

// Progress is reported only above 24000 characters, both ways.
TEST_F(txeTransferTest, ProgressIsReportedOnlyForLargeTransfers)
{
    for (const auto& [size, reported] : {std::pair{24000, false}, std::pair{24001, true}}) {
        gProgress.clear();
        const txeMemory source = Keep(txeNewDocument(&mGlobals));
        const std::string text(static_cast<std::size_t>(size), 'a');
        txeInsertTyped(source, Bytes(text), size, 0, kTxeInputString, kTxeKeyPlain, kTxeDrawNone);
        // The hook is set only after the source is filled, so the reports come from the copying
        // alone.
        txeMemoryUse<txeDocument>(source)->hooks.ProgressHook = RecordProgress;
        const txeMemory copy = Keep(txeCopyRangeOut(source, &(const txeOffsetPair&)txeOffsetPair{0, size}));
        EXPECT_EQ(!gProgress.empty(), reported) << size;
        if (reported) {
            EXPECT_EQ(gProgress.back(), 1000000 + size);
        }
        gProgress.clear();
        mDocument->hooks.ProgressHook = RecordProgress;
        txePasteDocument(mHandle, copy, 0, kTxeDrawNone);
        EXPECT_EQ(!gProgress.empty(), reported) << size;
        if (reported) {
            // Inserting reports as operation 2, copying out as operation 1, and the last report of
            // each gives the full size.
            EXPECT_EQ(gProgress.back(), 2000000 + size);
        }
    }
}

} // namespace
