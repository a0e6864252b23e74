/*
 * Checks how a document's text is divided into blocks, and how those blocks are split, merged,
 * marked for layout, located and reloaded. The blocks cover the text in order without gaps, each
 * running from its start up to the next block's start. Tests set the blocks up, change flags or
 * text where needed, and call txeRebalanceBlocks() or a lookup directly. AllText() then confirms
 * that no characters were lost and that the offsets still join up.
 */
#include "text-engine/txeTextBlock.h"

#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class txeTextBlockTest : public txeTextFixture {
protected:
    std::int32_t BlockCount() { return txeGetRecordCount(mDocument->blocks); }
    void FlagBlock(std::int32_t index, std::uint16_t flags)
    {
        // The use lasts just for this statement, so the block array is not held when the test goes
        // on.
        txeMemoryUse<txeTextBlock>(mDocument->blocks)[index].flags |= flags;
    }

    // The text of the blocks in order, and whether their offsets join up.
    std::string AllText()
    {
        std::string text;
        std::int32_t expectedStart = 0;
        for (std::int32_t index = 0; index < BlockCount(); ++index) {
            EXPECT_EQ(Block(index).start, expectedStart);
            text += BlockText(index);
            expectedStart = Block(index).end;
        }
        EXPECT_EQ(expectedStart, mDocument->textSize);
        return text;
    }
};

std::string TextWithBreakAt(std::size_t length, std::size_t breakAt)
{
    std::string text(length, 'a');
    text[breakAt] = '\r';
    return text;
}

TEST_F(txeTextBlockTest, ABlockLongerThanTheMaximumSplitsAfterAParagraphEnd)
{
    // One character over the maximum of 10 240. The return at 6000 stays with the first block, so
    // the cut falls at 6001.
    const std::string text = TextWithBreakAt(10241, 6000);
    SetText(text);
    EXPECT_TRUE(txeRebalanceBlocks(mDocument));
    ASSERT_EQ(BlockCount(), 2);
    EXPECT_EQ(Block(0).end, 6001);
    EXPECT_EQ(Block(1).start, 6001);
    EXPECT_EQ(Block(1).flags & kTxeBlockNeedsLayout, kTxeBlockNeedsLayout);
    EXPECT_EQ(AllText(), text);
}

TEST_F(txeTextBlockTest, TheBlockCutShortKeepsNoRoomForTheCharactersMovedOut)
{
    const std::string text = TextWithBreakAt(30000, 6000);
    SetText(text);
    ASSERT_TRUE(txeRebalanceBlocks(mDocument));
    // The 23 999 characters after the first cut are still over the maximum and may be cut again,
    // so only a lower limit is checked.
    ASSERT_GE(BlockCount(), 2);
    // The first block starts at 0, so its end is also its length, and the room kept has to equal
    // it.
    EXPECT_EQ(txeGetMemoryHeader(Block(0).text).allocatedCount, Block(0).end);
    EXPECT_EQ(AllText(), text);
}

TEST_F(txeTextBlockTest, ABlockOfExactlyTheMaximumIsNotSplit)
{
    SetText(TextWithBreakAt(10240, 6000));
    EXPECT_FALSE(txeRebalanceBlocks(mDocument));
    EXPECT_EQ(BlockCount(), 1);
}

TEST_F(txeTextBlockTest, WithoutParagraphEndOrBreakTheMiddleIsTaken)
{
    struct Case {
        std::string text;
        std::int32_t split;
    };
    const std::string plain(100, 'a');
    std::string spaced(100, 'a');
    spaced[60] = ' ';
    std::string late = TextWithBreakAt(100, 80);
    // Plain text is cut in the middle at 50, and a space at 60 moves the cut to 61, just after it.
    // The return at 80 is not used, and the cut stays at 50.
    for (const Case& c : {Case{plain, 50}, Case{spaced, 61}, Case{late, 50}}) {
        SetText(c.text);
        txeTextBlock block = Block(0);
        EXPECT_EQ(txeDefaultBlockSplit(mDocument, &block), c.split);
    }
}

// Kept outside the test because the hook is a plain function and cannot capture. The test sets it
// to zero before use.
std::int32_t gSplitsAsked = 0;

std::int32_t RefuseEverySplit(txeDocument*, txeTextBlock*)
{
    ++gSplitsAsked;
    // Zero tells the caller that there is no place to cut, so the block stays whole.
    return 0;
}

TEST_F(txeTextBlockTest, ABlockTheHookWillNotCutIsAskedAgainOnlyAfterGrowingByHalfTheMaximum)
{
    mDocument->hooks.BlockSplitHook = RefuseEverySplit;
    gSplitsAsked = 0;
    const std::string piece(64, 'a');
    // One paragraph appended to in small pieces up to four times the maximum (10 240).
    for (int count = 0; count < 640; ++count)
        txeInsertTyped(mHandle, reinterpret_cast<const std::uint8_t*>(piece.data()), 64, mDocument->textSize,
                       kTxeInputString, kTxeKeyPlain, kTxeDrawNone);
    EXPECT_EQ(BlockCount(), 1);
    EXPECT_EQ(AllText(), std::string(40960, 'a'));
    // Once past the maximum, and again at 15 360, 20 480 and so on: not at every rebalance.
    EXPECT_GE(gSplitsAsked, 1);
    // From 10 240 to 40 960 in steps of 5120 there are seven sizes at which to ask, against 640
    // insertions.
    EXPECT_LE(gSplitsAsked, 7);
}

TEST_F(txeTextBlockTest, TheOnlyEmptyBlockStays)
{
    // A lone empty block has no neighbour to merge into, and the result is false because nothing
    // changed.
    EXPECT_FALSE(txeRebalanceBlocks(mDocument));
    EXPECT_EQ(BlockCount(), 1);
    EXPECT_EQ(Block(0).start, 0);
}

TEST_F(txeTextBlockTest, FlaggedAndEmptyBlocksMergeIntoTheNext)
{
    struct Case {
        std::vector<std::string> blocks;
        std::int32_t flagged;
        std::vector<std::string> merged;
    };
    // The first case merges by flag, while the other two show that an empty block goes away
    // without one, in the middle or at the front. An index of -1 sets no flag.
    for (const Case& c : {Case{{"one ", "two ", "three"}, 1, {"one ", "two three"}},
                          Case{{"one ", "", "two"}, -1, {"one ", "two"}},
                          Case{{"", "one"}, -1, {"one"}}}) {
        SetBlocks(c.blocks);
        if (c.flagged >= 0)
            FlagBlock(c.flagged, kTxeBlockMergeNext);
        EXPECT_TRUE(txeRebalanceBlocks(mDocument));
        ASSERT_EQ(BlockCount(), static_cast<std::int32_t>(c.merged.size()));
        // The room of the blocks merged away is given back.
        EXPECT_EQ(txeGetMemoryHeader(mDocument->blocks).allocatedCount, BlockCount());
        for (std::int32_t index = 0; index < BlockCount(); ++index)
            EXPECT_EQ(BlockText(index), c.merged[static_cast<std::size_t>(index)]);
        // Called for the checks inside it, so the text it returns is not needed.
        AllText();
    }
}

TEST_F(txeTextBlockTest, InvalidatingMarksTheBlocksOfTheRange)
{
    SetBlocks({"aaaa", "bbbb", "cccc"});
    // Flags have to start at zero, because the comparison below is with the whole flag word and
    // not with one bit.
    const auto clearFlags = [&] {
        txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        for (std::int32_t index = 0; index < 3; ++index)
            blocks[index].flags = 0;
    };
    struct Case {
        std::int32_t start, end;
        bool marked[3];
    };
    // The blocks cover 0 to 4, 4 to 8 and 8 to 12. The range 5 to 7 lies inside the second, while
    // 2 to 6 touches the first two.
    for (const Case& c : {Case{5, 7, {false, true, false}}, Case{2, 6, {true, true, false}}}) {
        clearFlags();
        txeInvalidateRange(mDocument, c.start, c.end);
        for (std::int32_t index = 0; index < 3; ++index)
            EXPECT_EQ(Block(index).flags == kTxeBlockNeedsLayout, c.marked[index]) << c.start << " " << index;
    }
}

TEST_F(txeTextBlockTest, TextPointersReachTheCharactersOfTheRightBlock)
{
    SetBlocks({"abc", "def"});
    txeMemory array = kTxeNoMemory;
    std::int32_t left = 0;
    // Offset 4 is the second character of the block that starts at 3, so two characters are left
    // in that block, counting this one.
    const std::uint8_t* at = txeTextPointer(mHandle, 4, &array, &left);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(*at, 'e');
    EXPECT_EQ(left, 2);
    // The pointer comes with a use of the text held for the caller, which has to release it once
    // done reading.
    EXPECT_EQ(txeGetUseCount(array), 1);
    txeUnuseMemory(array);
    // Offset 6 is the end of the text. There is no character to point to, and no use is left
    // behind on the last block.
    EXPECT_EQ(txeBlockTextPointer(mDocument, 6, &array, nullptr), nullptr);
    EXPECT_EQ(txeGetUseCount(Block(1).text), 0);
}

// Reads block text from a string standing for the file.
std::string gFile;

txeErrorCode ReadFromFile(void* buffer, std::int16_t, std::int32_t* position, std::int32_t* length, txeMemory)
{
    // Copies bytes without adding an ending zero, as a read from a file would.
    gFile.copy(static_cast<char*>(buffer), static_cast<std::size_t>(*length), static_cast<std::size_t>(*position));
    return 0;
}

TEST_F(txeTextBlockTest, FileBackedTextIsDroppedUnderPressureAndReadBackButEditedTextNeverIs)
{
    gFile = "abcdefgh";
    SetBlocks({"abcd", "efgh"});
    mDocument->textSourceReference = 1;
    mDocument->textReadProc = ReadFromFile;
    {
        txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        // The second block's characters start at position 4 of the source, and that is where they
        // are read from again.
        blocks[1].filePosition = 4;
        // Once edited, a block's text no longer matches the source, so dropping it would lose the
        // change.
        blocks[0].textState = kTxeTextEdited;
    }
    // Text is freed by going through the documents in this list, so the test's document has to be
    // entered in it.
    mMemory.documentList = txeAllocMemory(&mMemory, sizeof(txeMemory), 1, 0, txeClearRecords::Yes);
    txeMemoryUse<txeMemory>(mMemory.documentList)[0] = mHandle;

    // The amount asked for is far more than the text holds, so a block that stays is kept by rule
    // and not because enough was already freed.
    EXPECT_GT(txeFreeBlockText(&mMemory, kTxeNoMemory, 1 << 20), 0);
    EXPECT_NE(Block(0).text, kTxeNoMemory);
    EXPECT_EQ(Block(1).text, kTxeNoMemory);

    txeMemory array = kTxeNoMemory;
    // Asking for offset 5 brings the dropped text back through the read procedure, then points to
    // its second character.
    const std::uint8_t* at = txeBlockTextPointer(mDocument, 5, &array, nullptr);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(*at, 'f');
    txeUnuseMemory(array);
    EXPECT_EQ(BlockText(1), "efgh");
    // The test made this list itself, so it disposes of it and clears the field before the
    // fixture's TearDown() runs.
    txeDisposeMemory(mMemory.documentList);
    mMemory.documentList = kTxeNoMemory;
}

TEST_F(txeTextBlockTest, WideningTurnsEachCharacterIntoATwoByteUnit)
{
    SetText("ab");
    txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
    txeWidenBlockText(mDocument, &blocks[0]);
    EXPECT_EQ(txeGetRecordSize(blocks[0].text), 2);
    // The count stays at 2 while each record grows from one byte to two, so offsets into the block
    // keep their meaning.
    ASSERT_EQ(txeGetRecordCount(blocks[0].text), 2);
    txeMemoryUse<std::uint8_t> units(blocks[0].text);
    // The high byte comes first. The length of 4 is given because the expected bytes include
    // zeros, at which a plain literal would end.
    EXPECT_EQ(std::string(units.get(), units.get() + 4), std::string("\0a\0b", 4));
}

} // namespace
