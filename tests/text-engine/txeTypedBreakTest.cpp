// Where lines break must not depend on how the text came in: typed key by key, pasted, inserted at once or read
// from a file, the same text in the script font's fractional advances breaks at the same places.
#include "tests/text-engine/txeEditingFixture.h"
#include "tests/text-engine/txeTestEdit.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeFileReader.h"
#include "text-engine/txeFileWriter.h"
#include "text-engine/txeMemoryIo.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeTransfer.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Starts = std::vector<std::int32_t>;

enum class Entry { Typed, Pasted, Inserted, Read };
constexpr const char* kEntryNames[] = {"Typed", "Pasted", "Inserted", "Read"};

struct BreakCase {
    const char* name;
    std::string text;
    Starts starts;
};

// 7.2 points a character in a column of 432 points: 60 characters reach the margin exactly.
class txeTypedBreakTest : public txeEditingFixture,
                          public testing::WithParamInterface<std::tuple<Entry, BreakCase>> {
protected:
    void SetUp() override
    {
        txeEditingFixture::SetUp();
        mGraphics.advance = 7.2;
        SetColumn();
    }
    void TearDown() override
    {
        if (mOther != kTxeNoMemory)
            txeDisposeDocument(mOther);
        txeEditingFixture::TearDown();
    }

    void Enter(const std::string& text, Entry entry)
    {
        switch (entry) {
        case Entry::Typed:
            for (const char character : text)
                Type(std::string(1, character), kTxeDrawDefault);
            break;
        case Entry::Pasted:
            txePasteDocument(mHandle, Other(text), 0, kTxeDrawNone);
            break;
        case Entry::Inserted:
            Insert(text);
            break;
        case Entry::Read:
            ReadFrom(Other(text));
            break;
        }
    }

    void SetColumn(std::int32_t width = 432)
    {
        const txeRect column{0, 0, 1000, width};
        txeSetShapeRect(mDocument->pageArea, &column);
        txeComputeShapeBounds(mDocument->pageArea);
        txeSetShapeRect(mDocument->visibleArea, &column);
        txeComputeShapeBounds(mDocument->visibleArea);
    }

    Starts LineStarts()
    {
        txeUpdateDocumentHeight(mDocument, txeLayOutLast::Yes);
        return txeLineStarts(mDocument);
    }

private:
    // Another document holding the text.
    txeMemory Other(const std::string& text)
    {
        mOther = txeNewDocument(&mGlobals);
        txeInsertTyped(mOther, Bytes(text), static_cast<std::int32_t>(text.size()), -1, kTxeInputString,
                       kTxeKeyPlain, kTxeDrawNone);
        return mOther;
    }
    void ReadFrom(txeMemory source)
    {
        const txeMemory file = txeAllocMemory(&mMemory, 1, 0, 0, txeClearRecords::No);
        std::int32_t position = 0;
        ASSERT_EQ(txeWriteDocumentItems(source, &position, txeMemoryWriteProc, file), 0);
        position = 0;
        txeUnuseMemory(mHandle);
        const txeErrorCode code = txeReadDocument(mHandle, &position, nullptr, 0, txeMemoryReadProc, file);
        mDocument = static_cast<txeDocument*>(txeUseMemory(mHandle));
        txeDisposeMemory(file);
        ASSERT_EQ(code, 0);
        SetColumn();
    }

    txeMemory mOther = kTxeNoMemory;
};

TEST_P(txeTypedBreakTest, LinesBreakAlikeHoweverTheTextCameIn)
{
    const auto& [entry, breaks] = GetParam();
    Enter(breaks.text, entry);
    ASSERT_EQ(Text(), breaks.text);
    EXPECT_EQ(LineStarts(), breaks.starts);
}

std::string Words(int count)
{
    std::string words;
    for (int word = 0; word < count; ++word)
        words += "abc ";
    return words;
}

INSTANTIATE_TEST_SUITE_P(
    Margins, txeTypedBreakTest,
    testing::Combine(
        testing::Values(Entry::Typed, Entry::Pasted, Entry::Inserted, Entry::Read),
        testing::Values(
            // A word's last letter on the margin moves down; a blank or a hyphen there stays.
            BreakCase{"LetterOnTheMargin", Words(14) + "abcd efgh\rij", {0, 56, 66}},
            BreakCase{"ShortOfTheMargin", Words(14) + "abc efgh\rij", {0, 60, 65}},
            BreakCase{"OneOverTheMargin", Words(14) + "abcde fg\rij", {0, 56, 65}},
            BreakCase{"BlanksPastTheMargin", Words(14) + "abc    de\rij", {0, 63, 66}},
            BreakCase{"HyphenOnTheMargin", Words(14) + "abc- defg\rij", {0, 61, 66}})),
    [](const testing::TestParamInfo<std::tuple<Entry, BreakCase>>& info) {
        return std::string(kEntryNames[static_cast<int>(std::get<0>(info.param))]) + std::get<1>(info.param).name;
    });

} // namespace

namespace {

// A column of 425 points: whether a line of 59 characters of 7.2 points fits depends on where the rounding of its
// places starts.
class txeEditedParagraphTest : public txeTypedBreakTest {
protected:
    void SetUp() override
    {
        txeTypedBreakTest::SetUp();
        SetColumn(425);
    }

    // The text laid out, then edited and laid out in part, with its places kept or measured again.
    Starts EditedStarts(const std::string& text, const txeTestEdit& edit, bool placesKept)
    {
        TearDown();
        SetUp();
        Insert(text);
        LineStarts();
        if (!placesKept)
            txeForgetDocumentPositions(mDocument);
        edit.ApplyTo(mHandle);
        return LineStarts();
    }
    Starts FreshStarts(const std::string& text)
    {
        TearDown();
        SetUp();
        Insert(text);
        return LineStarts();
    }
};

const std::string kParagraph = Words(13) + "abcdefg h " + Words(3);
const std::string kLongParagraph = Words(20) + "abc efgh" + Words(20) + "abc efgh";

struct EditedParagraphCase {
    std::string text;
    txeTestEdit edit;
};

// The lines an edit leaves are those of the same text laid out afresh: those after it in its paragraph are built
// again, and those of the next paragraphs are kept.
TEST_F(txeEditedParagraphTest, LinesAfterAnEditBreakAsTheSameTextLaidOutAfresh)
{
    for (const auto& [text, edit] : {
             EditedParagraphCase{"pp\r" + kParagraph, {"TypedInTheParagraphBefore", 0, "x", 0}},
             EditedParagraphCase{"pppp\r" + kParagraph, {"DeletedInTheParagraphBefore", 0, "", 1}},
             EditedParagraphCase{kLongParagraph, {"TypedEarlierInTheParagraph", 0, "x", 0}},
         }) {
        for (const bool placesKept : {true, false}) {
            SCOPED_TRACE(std::string(edit.name) + (placesKept ? "" : "MeasuredAgain"));
            const Starts edited = EditedStarts(text, edit, placesKept);
            EXPECT_EQ(edited, FreshStarts(Text()));
        }
    }
}

// Where each visual line starts and its left edge.
using Lines = std::vector<std::pair<std::int32_t, std::int32_t>>;

class txeJoinedParagraphTest : public txeEditedParagraphTest {
protected:
    static constexpr std::int32_t kIndent = 144;

    Lines LaidOutLines()
    {
        txeUpdateDocumentHeight(mDocument, txeLayOutLast::Yes);
        Lines lines;
        const txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        for (std::int32_t index = 0; index < txeGetRecordCount(mDocument->blocks); ++index) {
            const txeTextBlock& block = blocks[index];
            const std::int32_t count = txeGetRecordCount(block.lineRecords);
            const txeMemoryUse<txeLineRecord> records(block.lineRecords);
            for (std::int32_t line = 0; line + 1 < count; ++line)
                if (records[line].flags & kTxeLineFirst)
                    lines.emplace_back(block.start + records[line].start, records[line].bounds.left);
        }
        return lines;
    }
    void Indent(std::int32_t start, std::int32_t end, std::int32_t left)
    {
        const txeOffsetPair range{start, end};
        txeSetIndents(mHandle, &range, {left, 0, 0}, {-1, 0, 0}, kTxeDrawNone);
    }
    std::int32_t LeftIndentAt(std::int32_t offset)
    {
        const txeOffsetPair at{offset, offset};
        txeIndents indents;
        txeIndents mask;
        std::int32_t left = 0;
        std::int32_t right = 0;
        txeGetIndents(mHandle, &at, &indents, &mask, &left, &right);
        return indents.left;
    }
};

// The lines of a paragraph joined to an indented one by taking out the paragraph end between them all take the
// joined paragraph's indent, with places kept or measured again, wherever the new lines meet the old ones, and in
// the blocks after when the paragraph runs on into them.
TEST_F(txeJoinedParagraphTest, AJoinedParagraphIsLaidOutWholeInItsOneFormat)
{
    const std::string second = Words(14) + "abcdefghijklmnopqrst " + Words(30);
    for (const std::int32_t blockSize : {0, 100}) {
        for (const std::string& first : {std::string("(ppp)"), std::string("(ppppppppp)"), Words(10)}) {
            for (const bool placesKept : {true, false}) {
                SCOPED_TRACE(first + (placesKept ? "" : ", measured again") +
                             (blockSize > 0 ? ", small blocks" : ""));
                const auto fresh = [this, blockSize] {
                    TearDown();
                    SetUp();
                    if (blockSize > 0)
                        mGlobals.maximumBlockSize = blockSize;
                };
                fresh();
                Insert(first + "\r" + second);
                const auto joint = static_cast<std::int32_t>(first.size());
                Indent(0, joint, kIndent);
                LaidOutLines();
                if (!placesKept)
                    txeForgetDocumentPositions(mDocument);
                txeTestEdit{"join", joint, "", 1}.ApplyTo(mHandle);
                const std::int32_t indent = LeftIndentAt(0);
                ASSERT_EQ(LeftIndentAt(mDocument->textSize), indent);
                const Lines edited = LaidOutLines();
                fresh();
                Insert(first + second);
                Indent(0, mDocument->textSize, indent);
                EXPECT_EQ(edited, LaidOutLines());
            }
        }
    }
}

TEST_F(txeEditedParagraphTest, AParagraphBreaksAlikeWhateverTextStandsBeforeIt)
{
    for (const std::string& before : {std::string(), std::string("p\r"), std::string("pp\r"), std::string("ppp\r")}) {
        SCOPED_TRACE(before);
        const auto start = static_cast<std::int32_t>(before.size());
        // Its places rounded from its own start, "abcdefg" moves down.
        const Starts paragraph{start, start + 52};
        const Starts starts = FreshStarts(before + kParagraph);
        EXPECT_EQ(Starts(starts.end() - 2, starts.end()), paragraph);
    }
}

} // namespace
