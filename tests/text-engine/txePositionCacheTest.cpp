/*
 * Checks the cache of character places, the running widths at which the characters of a text block
 * start, and the notices that styles get for ranges of text. PlacesOf asks for a block's places,
 * copies them and releases the entry, leaving it idle but still filled. Entries live in
 * mGlobals.blockCaches, where a start of -1 marks a free one. The edit tests fill the cache,
 * change the text, then compare the adjusted entry with places measured from nothing.
 * mGraphics.measuredCharacters shows whether an answer cost new measuring.
 */
#include "tests/text-engine/txeFormatFixture.h"
#include "tests/text-engine/txeMeasuringFixture.h"
#include "tests/text-engine/txeTestEdit.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeTextBlock.h"

namespace {

using Places = std::vector<std::int32_t>;

// The block's places, from the cache when it holds them.
Places PlacesOf(txeDocument* document, txeTextBlock block)
{
    const txeMemory positions = txeBlockPositions(document, &block);
    const std::int32_t count = txeGetRecordCount(positions);
    txeMemoryUse<std::int32_t> places(positions);
    // Copied out before the release, after which another block may take the entry over.
    Places result(places.get(), places.get() + count);
    txeReleaseCachedPositions(document, positions);
    return result;
}

class txePositionCacheTest : public txeMeasuringFixture {
protected:
    Places BlockPlaces(std::int32_t index) { return PlacesOf(mDocument, Block(index)); }
};

TEST_F(txePositionCacheTest, ABlockIsMeasuredOnceThenFoundInTheCache)
{
    SetText("abc def");
    EXPECT_EQ(BlockPlaces(0), (Places{0, 6, 12, 18, 24, 30, 36, 42}));
    const std::int32_t measured = mGraphics.measuredCharacters;
    EXPECT_EQ(BlockPlaces(0), (Places{0, 6, 12, 18, 24, 30, 36, 42}));
    EXPECT_EQ(mGraphics.measuredCharacters, measured);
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
    // Unlike the lookups made through BlockPlaces, these claims are not released, so the three
    // entries stay in use.
    for (std::int32_t index = 0; index < 3; ++index) {
        const txeTextBlock block = Block(index);
        txeCacheBlockPositions(mDocument, &block, nullptr, txeCacheLookup::FindOrClaim, txeCacheUsers::Any);
    }
    const txeTextBlock fourth = Block(3);
    txeErrorCode raised = 0;
    txeTry(
        &mMemory,
        [&] {
            txeCacheBlockPositions(mDocument, &fourth, nullptr, txeCacheLookup::FindOrClaim,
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
    // BlockPlaces releases each entry, so when block 3 comes all three are idle and the first,
    // unused for longest, gives way.
    for (std::int32_t index = 0; index < 4; ++index)
        BlockPlaces(index);
    EXPECT_EQ(mGlobals.blockCaches[0].start, Block(3).start);
}

// Pagination goes back to a block it has just measured: the entry idle longest goes, not always the first.
TEST_F(txePositionCacheTest, TheEntryIdleLongestIsTakenOverAndABlockUsedLatelyStaysMeasured)
{
    SetBlocks({"ab", "cd", "ef", "gh", "ij"});
    // Blocks 0, 1 and 2 fill entries 0, 1 and 2. The second use of block 0 leaves block 1 idle
    // longest, so block 3 replaces it in entry 1.
    for (const std::int32_t index : {0, 1, 2, 0, 3})
        BlockPlaces(index);
    const std::int32_t measured = mGraphics.measuredCharacters;
    BlockPlaces(0);
    BlockPlaces(2);
    EXPECT_EQ(mGraphics.measuredCharacters, measured);
    // Blocks 0 and 2 were just looked up again, so block 3 is now idle longest and block 4 takes
    // its entry, 1.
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
    // 3250 characters of width 10 come to 32500, still below the signed 16-bit maximum of 32767.
    // At width 3 far more would fit, and the cap of 4096 characters decides.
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
        // The two blanks after ab add no width, so the places stop at 12.
        EXPECT_EQ((Places{places[0], places[1], places[2], places[3], places[4]}), (Places{0, 6, 12, 12, 12}));
    }
    // The caller owns these positions. The inner scope ends first so that they are no longer in
    // use when disposed of.
    txeDisposeMemory(positions);
}

TEST_F(txePositionCacheTest, ForgettingADocumentFreesOnlyItsEntries)
{
    SetText("abc");
    BlockPlaces(0);
    // Passes entry 1 off as another document's by giving it a different memory tag.
    mGlobals.blockCaches[1].start = 0;
    mGlobals.blockCaches[1].tag = mDocument->memoryTag + 1;
    txeForgetDocumentPositions(mDocument);
    EXPECT_EQ(mGlobals.blockCaches[0].start, -1);
    EXPECT_EQ(mGlobals.blockCaches[1].start, 0);
}

} // namespace

namespace {

// gtest makes this part of the test's name, so each edit in a list needs a name of its own,
// without spaces.
std::string EditName(const testing::TestParamInfo<txeTestEdit>& info)
{
    return info.param.name;
}

// Characters of 7.2 points, whose places each chunk rounds from its own start, in chunks of at most eight
// characters.
class txeEditedPlacesFixture : public txeFormatFixture {
protected:
    void SetUp() override
    {
        txeFormatFixture::SetUp();
        mGraphics.advance = 7.2;
        // Eight characters of width 4062 come to 32496, while nine would pass 32767; this is what
        // holds chunks to eight.
        mGraphics.wideAdvance = 4062;
    }

    // The first block's places: cached, or measured afresh.
    Places CachedPlaces() { return PlacesOf(mDocument, Block(0)); }
    Places FreshPlaces()
    {
        txeForgetDocumentPositions(mDocument);
        return CachedPlaces();
    }
    void ExpectEditedPlacesMeasuredAfresh(const txeTestEdit& edit)
    {
        // Fills the cache first, so that the edit has an entry to adjust.
        CachedPlaces();
        edit.ApplyTo(mHandle);
        // Taken before FreshPlaces empties the cache, or both sides would be fresh measurements.
        const Places cached = CachedPlaces();
        EXPECT_EQ(cached, FreshPlaces());
        EXPECT_EQ(cached.size(), static_cast<std::size_t>(mDocument->textSize + 1));
    }
};

// One paragraph with a bold run over 10 to 20 and a mark over 28 to 31.
class txeEditedPositionsTest : public txeEditedPlacesFixture, public testing::WithParamInterface<txeTestEdit> {
protected:
    void SetUp() override
    {
        txeEditedPlacesFixture::SetUp();
        Insert("abcdefghijklmnopqrstuvxyz abcdefghij");
        Bold(10, 20);
        // The mark records stay in use while they are written through this pointer, until
        // txeUnuseMemory lets them go.
        auto* mark = static_cast<txeMarkRecord*>(txeInsertRecords(mDocument->firstMarks, 0, 1));
        *mark = txeMarkRecord{};
        mark->start = 28;
        mark->end = 31;
        txeUnuseMemory(mDocument->firstMarks);
    }
};

TEST_P(txeEditedPositionsTest, EditedPlacesAreThePlacesMeasuredAfresh)
{
    ExpectEditedPlacesMeasuredAfresh(GetParam());
}

// An edit is a name, an offset, the text typed there and the number of characters deleted.
// DeletedAcrossARunStart, for one, removes 8 to 11, on both sides of the bold run's start at 10.
INSTANTIATE_TEST_SUITE_P(
    Edits, txeEditedPositionsTest,
    testing::Values(txeTestEdit{"TypedInsideAChunk", 3, "x", 0}, txeTestEdit{"TypedAcrossChunks", 6, "xyz", 0},
                    txeTestEdit{"TypedWhereARunStarts", 10, "xy", 0}, txeTestEdit{"TypedInsideARun", 15, "x", 0},
                    txeTestEdit{"TypedAtTheEnd", 36, "xyz", 0}, txeTestEdit{"PastedOverALimit", 1, "0123456789012", 0},
                    txeTestEdit{"DeletedInsideAChunk", 2, "", 3}, txeTestEdit{"DeletedAcrossARunStart", 8, "", 4},
                    txeTestEdit{"DeletedARun", 10, "", 10}, txeTestEdit{"TypedInsideAMark", 29, "xy", 0},
                    txeTestEdit{"DeletedAcrossAMarkEnd", 30, "", 3}, txeTestEdit{"DeletedTheEnd", 33, "", 3}),
    EditName);

// From the bold run on, the text is unchanged and its chunks still begin at the same distance from
// the run's start, so their places need a shift and no measuring.
TEST_F(txeEditedPositionsTest, TypingMeasuresTheChunksUpToTheNextRunAndMovesTheRest)
{
    CachedPlaces();
    const std::int32_t before = mGraphics.measuredCharacters;
    Insert("x", 3);
    // Eight and three characters up to the bold run, and the chunk limit's "W".
    EXPECT_EQ(mGraphics.measuredCharacters - before, 8 + 3 + 1);
    EXPECT_EQ(CachedPlaces(), FreshPlaces());
}

TEST_F(txeEditedPositionsTest, TypingIntoAMeasuredEmptyBlockKeepsItsEntry)
{
    txeSelectOffsets(mHandle, 0, mDocument->textSize, kTxeClickCharacters, txeDraw::No);
    txeDeleteRange(mHandle, nullptr, kTxeDrawNone);
    ASSERT_EQ(mDocument->textSize, 0);
    CachedPlaces();
    Insert("ab", 0);
    // An entry in use must still start at 0, where the emptied block starts; the typed text must
    // not end up under another offset.
    for (const txeBlockCache& cache : mGlobals.blockCaches) {
        if (cache.start != -1) {
            EXPECT_EQ(cache.start, 0);
        }
    }
    EXPECT_EQ(CachedPlaces(), FreshPlaces());
}

// Paragraphs of 20, 3, 0 and 12 characters, the first and last longer than a chunk, each ended by a return but the
// last: 0-19 and 20, 21-23 and 24, 25, 26-37.
class txeParagraphPositionsTest : public txeEditedPlacesFixture, public testing::WithParamInterface<txeTestEdit> {
protected:
    void SetUp() override
    {
        txeEditedPlacesFixture::SetUp();
        Insert("abcdefghijklmnopqrst\rabc\r\rdefghijklmno");
    }
};

TEST_P(txeParagraphPositionsTest, EditedPlacesAreThePlacesMeasuredAfresh)
{
    ExpectEditedPlacesMeasuredAfresh(GetParam());
}

// DeletedAcrossParagraphs removes 18 to 26, taking three returns with it and joining the first
// paragraph to the last. PastedParagraphs goes the other way and brings a return in.
INSTANTIATE_TEST_SUITE_P(
    Edits, txeParagraphPositionsTest,
    testing::Values(txeTestEdit{"TypedInAParagraphsFirstChunk", 3, "x", 0},
                    txeTestEdit{"TypedInAParagraphsLastChunk", 17, "x", 0},
                    txeTestEdit{"TypedAParagraphEnd", 5, "\r", 0},
                    txeTestEdit{"TypedIntoAnEmptyParagraph", 25, "xy", 0},
                    txeTestEdit{"TypedAtAParagraphsStart", 21, "x", 0},
                    txeTestEdit{"PastedParagraphs", 2, "0123456789\r01234", 0},
                    txeTestEdit{"DeletedAParagraphEnd", 20, "", 1}, txeTestEdit{"DeletedAcrossParagraphs", 18, "", 9},
                    txeTestEdit{"DeletedTheLastParagraphsStart", 26, "", 3}),
    EditName);

// The chunks before the edited one are kept, and the paragraphs after the edited one only move.
TEST_F(txeParagraphPositionsTest, TypingMeasuresItsParagraphFromTheEditedChunkOn)
{
    CachedPlaces();
    std::int32_t before = mGraphics.measuredCharacters;
    Insert("x", 17);
    // The first paragraph's last chunk, six characters with its return, and the chunk limit's "W".
    EXPECT_EQ(mGraphics.measuredCharacters - before, 6 + 1);
    before = mGraphics.measuredCharacters;
    // An insert in the first chunk shifts the text across the limits of the chunks after it, so
    // the earlier saving is not possible here.
    Insert("x", 3);
    // All of its 23 characters, in chunks of 8, 8 and 7.
    EXPECT_EQ(mGraphics.measuredCharacters - before, 23 + 1);
    EXPECT_EQ(CachedPlaces(), FreshPlaces());
}

// A line's width then does not depend on the text before its paragraph.
TEST_F(txeParagraphPositionsTest, AParagraphIsMeasuredAsItWouldBeAlone)
{
    const Places places = CachedPlaces();
    Places fromItsStart;
    for (std::size_t index = 26; index < places.size(); ++index)
        fromItsStart.push_back(places[index] - places[26]);
    // 7.2 points a character rounded from the paragraph's start, and from its second chunk's.
    EXPECT_EQ(fromItsStart, (Places{0, 7, 14, 22, 29, 36, 43, 50, 58, 65, 72, 80, 87}));
}

} // namespace

namespace {

class txeRangeNoticeTest : public txeMeasuringFixture {
protected:
    // Static so that a notice procedure without captures can reach it. It outlives the fixture, so
    // the test empties it first.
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
    // Start 2 and length 5 cover 2 to 7. The second block starts at 4, so the style hears of 2 to
    // 4 and then of 4 to 7.
    txeNotifyStyleRanges(mDocument, 0, 2, 5, kTxeRangeNotice);
    EXPECT_EQ(sNotices, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 4}, {4, 7}}));
    sNotices.clear();
    // The same range sent as a different notice must not reach rangeNotice.
    txeNotifyStyleRanges(mDocument, 0, 2, 5, kTxeActivateNotice);
    EXPECT_TRUE(sNotices.empty());
}

} // namespace
