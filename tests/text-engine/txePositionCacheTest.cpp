#include "tests/text-engine/txeMeasuringFixture.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeTextBlock.h"

namespace {

using Places = std::vector<std::int32_t>;

class txePositionCacheTest : public txeMeasuringFixture {
protected:
    Places BlockPlaces(std::int32_t index)
    {
        txeTextBlock block = Block(index);
        const txeMemory positions = txeBlockPositions(mDocument, &block, nullptr);
        const std::int32_t count = txeGetRecordCount(positions);
        txeMemoryUse<std::int32_t> places(positions);
        Places result(places.get(), places.get() + count);
        txeReleaseCachedPositions(mDocument, positions);
        return result;
    }

    // Edits the first block's text as an insertion would, leaving the cache to be patched.
    void InsertText(std::int32_t place, const std::string& text)
    {
        txeTextBlock block = Block(0);
        const auto count = static_cast<std::int32_t>(text.size());
        std::memcpy(txeInsertRecords(block.text, place, count), text.data(), text.size());
        txeUnuseMemory(block.text);
        block.end += count;
        txeMemoryUse<txeTextBlock>(mDocument->blocks)[0] = block;
        SetTextSize(block.end);
        txeInsertCachedPositions(mDocument, &block, place, count);
    }
};

TEST_F(txePositionCacheTest, ABlockIsMeasuredOnceThenFoundInTheCache)
{
    SetText("abc def");
    EXPECT_EQ(BlockPlaces(0), (Places{0, 6, 12, 18, 24, 30, 36, 42}));
    const std::int32_t measured = mGraphics.measuredCharacters;
    EXPECT_EQ(BlockPlaces(0), (Places{0, 6, 12, 18, 24, 30, 36, 42}));
    EXPECT_EQ(mGraphics.measuredCharacters, measured);
}

TEST_F(txePositionCacheTest, TypingMeasuresOnlyTheTypedCharactersAndMovesTheRest)
{
    SetText("abcdef");
    BlockPlaces(0);
    const std::int32_t before = mGraphics.measuredCharacters;
    InsertText(2, "XY");
    EXPECT_EQ(BlockPlaces(0), (Places{0, 6, 12, 18, 24, 30, 36, 42, 48}));
    EXPECT_EQ(mGraphics.measuredCharacters - before, 2 + 1);  // the two typed and the chunk limit's "W"
    EXPECT_EQ(mGlobals.blockCaches[0].end, 8);
}

TEST_F(txePositionCacheTest, DeletingMovesLaterPlacesBack)
{
    SetText("abcdef");
    BlockPlaces(0);
    txeTextBlock block = Block(0);
    txeDeleteCachedPositions(mDocument, &block, 1, 3);
    txeMemoryUse<std::int32_t> places(mGlobals.blockCaches[0].positions);
    EXPECT_EQ((Places{places[0], places[1], places[2], places[3]}), (Places{0, 6, 12, 18}));
    EXPECT_EQ(txeGetRecordCount(mGlobals.blockCaches[0].positions), 4);
}

TEST_F(txePositionCacheTest, HiddenTextHasNoWidth)
{
    Style(0).styleValues[kTxeHiddenValue] = 1;
    mDocument->attributes |= kTxeHiddenText;
    SetText("abc");
    EXPECT_EQ(BlockPlaces(0), (Places{0, 0, 0, 0}));
}

TEST_F(txePositionCacheTest, AFourthClaimWhileThreeAreInUseFailsInsteadOfTakingAnEntry)
{
    SetBlocks({"ab", "cd", "ef", "gh"});
    for (std::int32_t index = 0; index < 3; ++index) {
        const txeTextBlock block = Block(index);
        txeCacheBlockPositions(mDocument, &block, nullptr, nullptr, txeCacheLookup::FindOrClaim, txeCacheUsers::Any);
    }
    const txeTextBlock fourth = Block(3);
    txeErrorCode raised = 0;
    txeTry(
        &mMemory,
        [&] {
            txeCacheBlockPositions(mDocument, &fourth, nullptr, nullptr, txeCacheLookup::FindOrClaim,
                                   txeCacheUsers::Any);
        },
        [&](txeErrorCode code) { raised = code; });
    EXPECT_EQ(raised, kTxePositionCacheFull);
    for (std::int32_t index = 0; index < 3; ++index)
        EXPECT_EQ(mGlobals.blockCaches[index].start, Block(index).start);
}

TEST_F(txePositionCacheTest, AnIdleEntryIsTakenOverWhenNoneIsFree)
{
    SetBlocks({"ab", "cd", "ef", "gh"});
    for (std::int32_t index = 0; index < 4; ++index)
        BlockPlaces(index);
    EXPECT_EQ(mGlobals.blockCaches[0].start, Block(3).start);
}

// Pagination goes back to a block it has just measured: the entry idle longest goes, not always the first.
TEST_F(txePositionCacheTest, TheEntryIdleLongestIsTakenOverAndABlockUsedLatelyStaysMeasured)
{
    SetBlocks({"ab", "cd", "ef", "gh", "ij"});
    for (const std::int32_t index : {0, 1, 2, 0, 3})
        BlockPlaces(index);
    const std::int32_t measured = mGraphics.measuredCharacters;
    BlockPlaces(0);
    BlockPlaces(2);
    EXPECT_EQ(mGraphics.measuredCharacters, measured);
    BlockPlaces(4);
    EXPECT_EQ(mGlobals.blockCaches[0].start, Block(0).start);
    EXPECT_EQ(mGlobals.blockCaches[1].start, Block(4).start);
}

TEST_F(txePositionCacheTest, ChunksStayWithinSixteenBitWidths)
{
    SetText("W");
    txeRunWalker walker;
    txeWalkBegin(mDocument, 0, &walker, txeWalkParagraphs::Skip);
    mGraphics.wideAdvance = 10;
    EXPECT_EQ(txeMeasureChunkLimit(mDocument, &walker), 3250);
    mGraphics.wideAdvance = 3;
    EXPECT_EQ(txeMeasureChunkLimit(mDocument, &walker), 4096);
    txeWalkEnd(mDocument, txeWalkParagraphs::Skip);
}

TEST_F(txePositionCacheTest, SegmentsOfAlignedLinesHangTheirTrailingBlanks)
{
    SetText("ab  cd");
    txeMemoryUse<txeParRecord>(mDocument->paragraphs)[0].alignment = 2;
    txeTextBlock block = Block(0);
    txeLineRecord lines[2]{};
    lines[0].flags = kTxeLineLast | kTxeLineFirst;
    lines[1].flags = 0x8400;
    const txeMemory positions = txeSegmentPositions(mDocument, &block, &lines[0], 4, 0);
    {
        txeMemoryUse<std::int32_t> places(positions);
        EXPECT_EQ((Places{places[0], places[1], places[2], places[3], places[4]}), (Places{0, 6, 12, 12, 12}));
    }
    txeDisposeMemory(positions);
}

TEST_F(txePositionCacheTest, ForgettingADocumentFreesOnlyItsEntries)
{
    SetText("abc");
    BlockPlaces(0);
    mGlobals.blockCaches[1].start = 0;
    mGlobals.blockCaches[1].tag = mDocument->memoryTag + 1;
    txeForgetDocumentPositions(mDocument);
    EXPECT_EQ(mGlobals.blockCaches[0].start, -1);
    EXPECT_EQ(mGlobals.blockCaches[1].start, 0);
}

} // namespace

namespace {

class txeRangeNoticeTest : public txeMeasuringFixture {
protected:
    static inline std::vector<std::pair<std::int32_t, std::int32_t>> sNotices;
};

TEST_F(txeRangeNoticeTest, StylesThatAskHearOfTheirPartOfTheRangeBlockByBlock)
{
    sNotices.clear();
    SetBlocks({"abcd", "efgh"});
    Style(0).styleFlags |= 0x200;
    Style(0).styleProcs.rangeNotice = [](txeDocument* document, txeStyleRecord*, std::int32_t, std::int32_t start,
                                         std::int32_t end) {
        sNotices.emplace_back(start, end);
        return document;
    };
    txeNotifyStyleRanges(mDocument, 0, 2, 5, kTxeRangeNotice);
    EXPECT_EQ(sNotices, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 4}, {4, 7}}));
    sNotices.clear();
    txeNotifyStyleRanges(mDocument, 0, 2, 5, kTxeActivateNotice);
    EXPECT_TRUE(sNotices.empty());
}

} // namespace
