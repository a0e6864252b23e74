/*
 * Checks that edits keep text, caret, runs and screen in step. A typical test inserts text
 * undrawn, displays it once to set a known screen, clears the recorded drawing, makes one edit and
 * then compares the text, the caret or what was drawn and filled. Expected positions rest on
 * 6-point characters in a 60-point column, and points are written vertical first. Tests that need
 * special styles, paragraphs or marks write the records into the document by hand, adding uses for
 * the style and paragraph runs they add. Hooks are plain functions, so they report through vectors
 * at file level, which must be cleared before use.
 */
#include "tests/text-engine/txeEditingFixture.h"
#include "text-engine/internal/txeCaretMove.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Sizes of the insertions seen by RecordPieces, in order.
std::vector<std::int32_t> gPieces;

void RecordPieces(txeDocument*, std::int32_t, std::int32_t delta)
{
    // Deletions come with a negative delta and are left out, so the list holds insertions alone.
    if (delta > 0)
        gPieces.push_back(delta);
}

std::int32_t AlwaysBuffer(txeDocument*, const std::uint8_t*, std::int32_t)
{
    // A nonzero answer makes typed keys wait in the buffer instead of going into the text.
    return 1;
}

class txeEditingTest : public txeEditingFixture {
protected:
    void SetUp() override
    {
        txeEditingFixture::SetUp();
        // The vector outlives the fixture, so pieces from an earlier test would otherwise still be
        // in it.
        gPieces.clear();
    }
    // The rows redisplays painted or noted since the last call, top and bottom.
    std::pair<std::int32_t, std::int32_t> TakeRows()
    {
        // Taking the rows also forgets them, so a test that wants the rows of one edit must first
        // take those of the display before it.
        std::pair<std::int32_t, std::int32_t> rows;
        txeTakeRedrawnRows(mHandle, &rows.first, &rows.second);
        return rows;
    }
};

TEST_F(txeEditingTest, TypingAndDeletingKeepsTextCaretAndSizeInStep)
{
    Type("hello world");
    EXPECT_EQ(Text(), "hello world");
    EXPECT_EQ(Caret(), 11);
    Type("\x08\x08");
    EXPECT_EQ(Text(), "hello wor");
    txeSetCaretOffset(mHandle, 0);
    Type("\x08");  // at the start nothing goes
    // The forward delete takes the "h" after the caret, which leaves 8 of the 9 characters.
    Type("\x7F");  // forward delete
    EXPECT_EQ(Text(), "ello wor");
    EXPECT_EQ(mDocument->textSize, 8);
    Select(1, 4);
    // With a selection, one backspace removes "llo" and nothing more: the "e" before it stays, and
    // the selection collapses to a caret at 1.
    Type("\x08");
    EXPECT_EQ(Text(), "e wor");
    EXPECT_EQ(txeRangeCount(mHandle), 0);
    EXPECT_EQ(Caret(), 1);
}

TEST_F(txeEditingTest, TypedTextReplacesTheSelectionAndMovesLaterPointsAndMarks)
{
    Insert("abcdefghij");
    Select(2, 5);
    // "cde" gives way to "XY", so the caret lands at 2 + 2 = 4. Deleting the two characters before
    // it then pulls it back to 2.
    Type("XY");
    EXPECT_EQ(Text(), "abXYfghij");
    EXPECT_EQ(Caret(), 4);
    txeOffsetPair range{0, 2};
    txeDeleteRange(mHandle, &range, kTxeDrawNone);
    EXPECT_EQ(Text(), "XYfghij");
    EXPECT_EQ(Caret(), 2);
}

TEST_F(txeEditingTest, BufferedTypingWaitsForTheNextEdit)
{
    // The hook must be in place before the first key, since it decides whether that key is held
    // back.
    mDocument->hooks.KeyBufferHook = AlwaysBuffer;
    Type("ab", kTxeDrawDefault);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(txeInsertTyped(mHandle, Bytes("c"), 1, -1, kTxeInputTyped, kTxeKeyPlain, kTxeDrawDefault), 0);
    // An empty range deletes nothing, but the call still puts the waiting keys into the text
    // first. That is how "abc" appears, with "c" after the earlier "ab".
    txeOffsetPair nothing{0, 0};
    txeDeleteRange(mHandle, &nothing, kTxeDrawNone);
    EXPECT_EQ(Text(), "abc");
}

TEST_F(txeEditingTest, HiddenTextIsNeitherDeletedByKeysNorStoppedInside)
{
    // The text becomes "abHHcd", and the runs written below hide offsets 2 to 4.
    Insert("ab");
    Insert("HH", -1);
    Insert("cd", -1);
    txeStyleRecord hidden = Style(0);
    hidden.styleValues[10] = 1;
    const std::uint16_t hiddenIndex = txeAddStyle(mDocument, 0, &hidden);
    *static_cast<txeRun*>(txeInsertRecords(mDocument->styleRuns, 1, 2)) = txeRun{2, hiddenIndex, 0};
    txeMemoryUse<txeRun>(mDocument->styleRuns)[2] = txeRun{4, 0, 0};
    txeUnuseMemory(mDocument->styleRuns);
    // Records written by hand are not counted by themselves, so the uses are raised to match: one
    // for the hidden run and one more for style 0.
    txeAddStyleUses(mDocument, hiddenIndex, 1);
    txeAddStyleUses(mDocument, 0, 1);
    mDocument->attributes |= kTxeHiddenText;
    // The caret stands just after the hidden "HH", so the backspace meets hidden text and must
    // leave it alone.
    txeSetCaretOffset(mHandle, 4);
    Type("\x08");
    EXPECT_EQ(Text(), "abHHcd");
    txeSetCaretOffset(mHandle, 1);
    // Stepping over "b" leads to 2, where the hidden run begins, so the caret goes on to its end
    // at 4.
    Type("\x1D");  // right: a run of hidden characters is crossed in one step
    EXPECT_EQ(Caret(), 4);
    std::int32_t offset = 3;
    // The result tells whether the offset moved: 3 lies inside the hidden run and becomes 4, while
    // 4 is already outside and stays.
    EXPECT_EQ(txeStepOffHidden(mDocument, &offset), 1);
    EXPECT_EQ(offset, 4);
    EXPECT_EQ(txeStepOffHidden(mDocument, &offset), 0);
}

TEST_F(txeEditingTest, ParagraphRunsFollowWholeParagraphDeletions)
{
    Insert("one\rtwo\rthree");
    // This is a copy of the record, so changing the indent leaves paragraph record 0 as it was.
    txeParRecord indented = txeMemoryUse<txeParRecord>(mDocument->paragraphs)[0];
    indented.leftIndent = 6;
    const std::uint16_t second = txeAddPar(mDocument, 0, &indented);
    txeAddParUses(mDocument, second, 1);
    // Only "two" has the indented paragraph.
    auto* added = static_cast<txeRun*>(txeInsertRecords(mDocument->paragraphRuns, 1, 2));
    // The paragraphs start at 0, 4 and 8. The run at 8 returns to record 0, so "three" is not
    // indented.
    added[0] = txeRun{4, second, 0};
    added[1] = txeRun{8, 0, 0};
    txeUnuseMemory(mDocument->paragraphRuns);
    txeAddParUses(mDocument, 0, 1);
    const std::int32_t before = txeGetRecordCount(mDocument->paragraphRuns);
    // This removes the "w" alone. The paragraph keeps its end, so its run must survive and still
    // start at 4.
    txeOffsetPair middle{5, 6};
    txeDeleteRange(mHandle, &middle, kTxeDrawNone);
    EXPECT_EQ(Runs(mDocument->paragraphRuns)[1].runStart, 4);
    EXPECT_EQ(txeGetRecordCount(mDocument->paragraphRuns), before);
    txeOffsetPair whole{4, 7};  // "to\r"
    txeDeleteRange(mHandle, &whole, kTxeDrawNone);
    EXPECT_EQ(Text(), "one\rthree");
    // The run of "two" went; the runs on both sides had one record and became one.
    const std::vector<txeRun> runs = Runs(mDocument->paragraphRuns);
    // One real run is left for both paragraphs, and the second entry closes the list.
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].runIndex, 0);
    // Text added at the very end must extend the last run and not create another.
    Insert("!", mDocument->textSize);
    EXPECT_EQ(txeGetRecordCount(mDocument->paragraphRuns), 2);
}

TEST_F(txeEditingTest, RefusedInputChangesNothing)
{
    mDocument->attributes2 |= kTxeInputRefused;
    EXPECT_EQ(txeInsertTyped(mHandle, Bytes("a"), 1, -1, kTxeInputTyped, kTxeKeyPlain, kTxeDrawDefault), 0);
    EXPECT_EQ(mDocument->textSize, 0);
}

TEST_F(txeEditingTest, LargeStringsGoInPiecesNoLargerThanABlock)
{
    // The hook is told of each shift in offsets, which shows the size of the pieces the string was
    // cut into.
    mDocument->hooks.OffsetsShiftedHook = RecordPieces;
    Insert(std::string(25000, 'x'), -1, kTxeDrawDefault);
    EXPECT_EQ(mDocument->textSize, 25000);
    // Two full pieces make 20480, and the remaining 4520 bring the sum to 25000.
    ASSERT_EQ(gPieces, (std::vector<std::int32_t>{10240, 10240, 4520}));
    // A block may grow to one and a half pieces, 15360 characters, but not beyond.
    for (std::int32_t index = 0; index < txeGetRecordCount(mDocument->blocks); ++index)
        EXPECT_LE(Block(index).end - Block(index).start, 10240 + 10240 / 2);
    EXPECT_EQ(Text(), std::string(25000, 'x'));
}

TEST_F(txeEditingTest, DeletingAcrossBlocksJoinsTheText)
{
    SetBlocks({"abc\r", "def\r", "ghi"});
    // The range starts in the first block, swallows the second and ends in the third. It takes 7
    // of the 11 characters, both paragraph ends among them.
    txeOffsetPair range{2, 9};
    txeDeleteRange(mHandle, &range, kTxeDrawNone);
    EXPECT_EQ(Text(), "abhi");
    EXPECT_EQ(mDocument->textSize, 4);
}

TEST_F(txeEditingTest, InsertedTextJoinsTheStyleRunBeforeIt)
{
    Insert("aaaa");
    std::uint16_t styleB = 0;
    {
        txeStyleRecord style = Style(0);
        style.pointSize = 24 << 16;
        // The count before appending is the index the new record will get, so it has to be read
        // first.
        styleB = static_cast<std::uint16_t>(txeGetRecordCount(mDocument->styles));
        *static_cast<txeStyleRecord*>(txeAppendRecords(mDocument->styles, 1, txeClearRecords::No)) = style;
        txeUnuseMemory(mDocument->styles);
    }
    Insert("bbbb");
    // Style B from offset 4, set by hand.
    txeRun* first = static_cast<txeRun*>(txeInsertRecords(mDocument->styleRuns, 1, 1));
    *first = txeRun{4, styleB, 0};
    txeUnuseMemory(mDocument->styleRuns);
    txeAddStyleUses(mDocument, styleB, 1);
    mDocument->insertionStyle = 65535;
    // Offset 4 is where the two styles meet. The "c" joins the run of "a"s before it, so style B
    // now starts at 5; the "d" at the front pushes it to 6.
    Insert("c", 4);
    const std::vector<txeRun> runs = Runs(mDocument->styleRuns);
    EXPECT_EQ(runs[1].runStart, 5);
    Insert("d", 0);
    EXPECT_EQ(Runs(mDocument->styleRuns)[1].runStart, 6);
}

TEST_F(txeEditingTest, ShiftRunsMovesRunsAfterThePivotOnly)
{
    struct Case {
        txeJoinRun join;
        std::int32_t expected;
    };
    // The second run starts exactly at the pivot, 5, and the join choice settles its fate: with
    // Yes it moves by 3 to 8, with No it stays. The run at 12 moves to 15 either way.
    for (const Case& c : {Case{txeJoinRun::Yes, 8}, Case{txeJoinRun::No, 5}}) {
        const txeMemory runs = txeAllocMemory(&mMemory, sizeof(txeRun), 3, 0, txeClearRecords::Yes);
        {
            // The inner scope ends the use of the memory before txeShiftRuns works on it.
            txeMemoryUse<txeRun> entries(runs);
            entries[0] = {0, 0, 0};
            entries[1] = {5, 1, 0};
            entries[2] = {12, 1, 0};
        }
        txeShiftRuns(runs, 5, 3, c.join);
        {
            txeMemoryUse<txeRun> entries(runs);
            EXPECT_EQ(entries[0].runStart, 0);
            EXPECT_EQ(entries[1].runStart, c.expected);
            EXPECT_EQ(entries[2].runStart, 15);
        }
        txeDisposeMemory(runs);
    }
}

TEST_F(txeEditingTest, ShiftRunsKeepsTheFirstOfTwoRunsAtOneStartAndMovesNoneBeforeTheDeletion)
{
    struct Case {
        std::int32_t delta;
        std::vector<std::int32_t> expected;
    };
    // Two runs start at 5. Inserting 4 leaves the first there and moves the second to 9. Deleting
    // 7 would take the second to -2, so it is held at the pivot, 4, while the run at 12 goes to 5.
    for (const Case& c : {Case{4, {0, 5, 9, 16}}, Case{-7, {0, 5, 4, 5}}}) {
        const txeMemory runs = txeAllocMemory(&mMemory, sizeof(txeRun), 4, 0, txeClearRecords::Yes);
        {
            txeMemoryUse<txeRun> entries(runs);
            entries[0] = {0, 0, 0};
            entries[1] = {5, 1, 0};
            entries[2] = {5, 2, 0};
            entries[3] = {12, 1, 0};
        }
        txeShiftRuns(runs, 4, c.delta, txeJoinRun::No);
        {
            txeMemoryUse<txeRun> entries(runs);
            for (std::size_t i = 0; i < c.expected.size(); ++i)
                EXPECT_EQ(entries[static_cast<std::int32_t>(i)].runStart, c.expected[i]) << c.delta << " run " << i;
        }
        txeDisposeMemory(runs);
    }
}

TEST_F(txeEditingTest, TypingRedrawsOnlyTheChangedLine)
{
    Insert("one two\rthree\rfour");
    // A full display first puts the three lines on the screen. Its records are then cleared, so
    // what remains comes from the typing.
    txeDisplay(mHandle, nullptr, kTxeNoMemory, kTxeNoMemory, nullptr, kTxeDrawOver);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"one two", "three", "four"}));
    mGraphics.drawn.clear();
    mGraphics.filled.clear();
    // The second line starts at 8, so offset 10 lies after "th".
    txeSetCaretOffset(mHandle, 10);
    Type("X", kTxeDrawDefault);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"thXree"}));
    EXPECT_FALSE(mGraphics.filled.empty());  // the line was erased before drawing
}

TEST_F(txeEditingTest, DeletingTheLastLinesRepaintsTheStripTheyCovered)
{
    Insert("one\rtwo\rthree");
    txeDisplay(mHandle, nullptr, kTxeNoMemory, kTxeNoMemory, nullptr, kTxeDrawOver);
    // The old bottom must be read before the deletion, which shortens the text.
    const std::int32_t oldBottom = mDocument->lastBlockBottom;
    mGraphics.filled.clear();
    // Offsets 3 to 13 take everything after "one". The vacated area has no line left to draw in
    // it, so it is covered by a fill reaching down to the old bottom.
    txeOffsetPair tail{3, 13};
    txeDeleteRange(mHandle, &tail, kTxeDrawDefault);
    ASSERT_FALSE(mGraphics.filled.empty());
    EXPECT_EQ(mGraphics.filled.back().first.bottom, oldBottom);
}

TEST_F(txeEditingTest, RedisplaysTellTheRowsTheyPaintedOnce)
{
    Insert("one two\rthree\rfour");
    txeDisplay(mHandle, nullptr, kTxeNoMemory, kTxeNoMemory, nullptr, kTxeDrawOver);
    const auto [top, bottom] = TakeRows();
    EXPECT_LE(top, 0);
    EXPECT_GE(bottom, mDocument->lastBlockBottom);
    // A top not above the bottom means that there are no rows.
    EXPECT_GE(TakeRows().first, TakeRows().second) << "taken rows are forgotten";

    mGraphics.filled.clear();
    txeSetCaretOffset(mHandle, 10);
    Type("X", kTxeDrawDefault);
    // Exactly one fill is required because its rectangle serves as the expected rows below.
    ASSERT_EQ(mGraphics.filled.size(), 1u);
    const txeShortRect erased = mGraphics.filled.back().first;
    const std::pair<std::int32_t, std::int32_t> line{erased.top, erased.bottom};
    EXPECT_EQ(TakeRows(), line) << "the typed line alone";

    // Deleting the last lines: down to where the text used to end.
    const std::int32_t oldBottom = mDocument->lastBlockBottom;
    txeOffsetPair tail{3, mDocument->textSize};
    txeDeleteRange(mHandle, &tail, kTxeDrawDefault);
    EXPECT_GE(TakeRows().second, oldBottom);
}

// An edit whose caller repaints what it changed paints nothing itself: it notes the rows a painting edit paints.
TEST_F(txeEditingTest, AnEditLeftToItsCallerOnlyNotesItsRows)
{
    Insert("one two\rthree\rfour");
    txeDisplay(mHandle, nullptr, kTxeNoMemory, kTxeNoMemory, nullptr, kTxeDrawOver);
    TakeRows();
    txeSetCaretOffset(mHandle, 10);
    Type("X", kTxeDrawDefault);
    // These rows come from an edit that paints and are the standard for the same kind of edit with
    // painting turned off.
    const std::pair<std::int32_t, std::int32_t> painted = TakeRows();
    mGraphics.drawn.clear();
    mGraphics.filled.clear();

    txeSetEditRowsOnly(mHandle, true);
    // "Y" goes into the same line as "X", so the rows noted must be equal to those painted.
    Type("Y", kTxeDrawDefault);
    EXPECT_EQ(TakeRows(), painted) << "the typed line";
    const std::int32_t oldBottom = mDocument->lastBlockBottom;
    txeOffsetPair tail{3, mDocument->textSize};
    txeDeleteRange(mHandle, &tail, kTxeDrawDefault);
    EXPECT_GE(TakeRows().second, oldBottom) << "down to where the deleted lines ended";
    EXPECT_EQ(DrawnTexts(), std::vector<std::string>{});
    EXPECT_TRUE(mGraphics.filled.empty());

    txeSetEditRowsOnly(mHandle, false);
    // The caret was inside the deleted tail and fell back to 3, so "Z" follows "one". That it is
    // drawn shows painting is on again.
    Type("Z", kTxeDrawDefault);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"oneZ"}));
}

TEST_F(txeEditingTest, LinesOutsideThePortsClipAreNotDrawn)
{
    Insert("one\rtwo\rthree\rfour\rfive");
    txeDisplay(mHandle, nullptr, kTxeNoMemory, kTxeNoMemory, nullptr, kTxeDrawOver);
    const std::int32_t bottom = mDocument->lastBlockBottom;
    // The five lines are equally high, so a fifth of the bottom is the height of one. The clip
    // below leaves just the band of the last line.
    const auto lineHeight = static_cast<std::int16_t>(bottom / 5);
    mGraphics.drawn.clear();
    mGraphics.SetCurrentPort(txeDevicePort(&mDocument->device));
    mGraphics.SetClip({txeShortRect{static_cast<std::int16_t>(bottom - lineHeight), 0,
                                    static_cast<std::int16_t>(bottom), 200}});
    txeDisplay(mHandle, nullptr, kTxeNoMemory, kTxeNoMemory, nullptr, kTxeDrawOver);
    const std::vector<std::string> drawn = DrawnTexts();
    // Nothing is claimed about "four", which borders on the clip.
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "five"), drawn.end());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "one"), drawn.end());
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "two"), drawn.end());
}

TEST_F(txeEditingTest, ClicksMapToOffsetsAndBack)
{
    Insert("abcdef\rghij");
    struct Case {
        txePoint point;
        std::int32_t offset;
    };
    const std::int32_t lineHeight = Style(0).ascent + Style(0).descent;
    // A click goes to the nearer character edge. On the first line, 8 is nearer to 6 and gives 1,
    // while 9 is halfway between 6 and 12 and gives 2. On the second line, 13 gives 7 + 2 = 9. A
    // point far right stops at 6, before the return; below the text gives the end, 11, and above
    // it the start.
    for (const Case& c : {Case{{2, 0}, 0}, Case{{2, 8}, 1}, Case{{2, 9}, 2}, Case{{2, 500}, 6},
                          Case{{lineHeight + 2, 13}, 9}, Case{{900, 0}, 11}, Case{{-50, 30}, 0}}) {
        txeTrackClick(mHandle, &c.point, kTxeMouseDown, 0, 0, txeAutoScroll::No);
        txeTrackClick(mHandle, &c.point, kTxeMouseUp, 0, 0, txeAutoScroll::No);
        EXPECT_EQ(Caret(), c.offset) << c.point.v << "," << c.point.h;
        txeRect caret;
        txeCaretRect(mHandle, c.offset, &caret);
        txeSelectionPoint back;
        // The way back starts from the caret's own rectangle, one point below its top so that the
        // hit falls within the line.
        const txePoint at{caret.top + 1, caret.right};
        txeHitTest(mDocument, &at, 0, &back);
        EXPECT_EQ(back.offset, c.offset);
    }
}

TEST_F(txeEditingTest, DraggingExtendsFromWhereTheClickBegan)
{
    Insert("abcdefghij");
    // At 6 points a character, 12 is offset 2 and 42 is offset 7.
    const txePoint down{2, 12};
    const txePoint drag{2, 42};
    txeTrackClick(mHandle, &down, kTxeMouseDown, 0, 0, txeAutoScroll::No);
    txeTrackClick(mHandle, &drag, kTxeMouseStillDown, 0, 0, txeAutoScroll::No);
    txeTrackClick(mHandle, &drag, kTxeMouseUp, 0, 0, txeAutoScroll::No);
    std::int32_t least = 0;
    std::int32_t greatest = 0;
    txeSelectionBounds(mHandle, &least, &greatest);
    EXPECT_EQ(least, 2);
    EXPECT_EQ(greatest, 7);
    EXPECT_EQ(txeRangeCount(mHandle), 1);
    EXPECT_FALSE(mGraphics.highlighted.empty());
}

TEST_F(txeEditingTest, RedisplayModesDrawEraseOrLeaveAlone)
{
    Insert("one\rtwo\rthree");
    struct Case {
        std::int16_t mode;
        bool draws;
        bool repaintsStrip;
    };
    // A strip is repainted when some fill reaches the old bottom. Clean draws the text without
    // that fill, over and erase do both, and none does neither.
    for (const Case& c : {Case{kTxeDrawNone, false, false}, Case{kTxeDrawOver, true, true},
                          Case{kTxeDrawClean, true, false}, Case{kTxeDrawErase, true, true}}) {
        txeDisplay(mHandle, nullptr, kTxeNoMemory, kTxeNoMemory, nullptr, kTxeDrawOver);
        const std::int32_t oldBottom = mDocument->lastBlockBottom;
        const std::int32_t size = mDocument->textSize;
        txeOffsetPair tail{3, size};
        // The deletion itself draws nothing, so the screen still shows the old lines and the mode
        // under test alone decides what happens to them.
        txeDeleteRange(mHandle, &tail, kTxeDrawNone);
        mGraphics.drawn.clear();
        mGraphics.filled.clear();
        txeDisplay(mHandle, nullptr, kTxeNoMemory, kTxeNoMemory, nullptr, c.mode);
        EXPECT_EQ(!mGraphics.drawn.empty(), c.draws) << c.mode;
        const bool strip = std::any_of(mGraphics.filled.begin(), mGraphics.filled.end(),
                                       [&](const auto& fill) { return fill.first.bottom == oldBottom; });
        EXPECT_EQ(strip, c.repaintsStrip) << c.mode;
        // Puts the deleted text back, so the next mode starts from the same three lines.
        Insert("\rtwo\rthree", 3);
    }
}

TEST_F(txeEditingTest, RangesBelowTheWindowAreNotDrawn)
{
    const txeRect small{0, 0, 12, 60};
    txeSetShapeRect(mDocument->visibleArea, &small);
    txeComputeShapeBounds(mDocument->visibleArea);
    Insert("one\rtwo\rthree");
    // The range from 8 is "three", which lies below the 12-point window. The result is still 13,
    // the end of the text, though nothing was drawn.
    EXPECT_EQ(txeRedisplay(mDocument, nullptr, 8, -1, kTxeNoMemory, nullptr, kTxeDrawOver, txeCaretAfter::Leave), 13);
    EXPECT_TRUE(mGraphics.drawn.empty());
    // A line within a few pixels of the window is drawn too.
    EXPECT_EQ(txeRedisplay(mDocument, nullptr, 0, -1, kTxeNoMemory, nullptr, kTxeDrawOver, txeCaretAfter::Leave), 8);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(txeEditingTest, DisplayingIntoAnotherDeviceLeavesTheDocumentsOwn)
{
    Insert("one");
    const txeGraphicDevice own = mDocument->device;
    txeGraphicDevice other = own;
    other.origin = {100, 100};
    txeDisplay(mHandle, &other, kTxeNoMemory, kTxeNoMemory, nullptr, kTxeDrawOver);
    EXPECT_EQ(mDocument->device.origin, own.origin);
    ASSERT_EQ(mGraphics.drawn.size(), 1u);
    // The line starts at the left edge of the column, so its position is the other device's origin
    // alone.
    EXPECT_EQ(mGraphics.drawn[0].lefts[0], 100);
}

TEST_F(txeEditingTest, WordDragsKeepTheFirstWordAndMouseUpMergesTouchingRanges)
{
    Insert("ab cd ef");
    const txePoint inCd{2, 22};
    const txePoint inAb{2, 3};
    txeTrackClick(mHandle, &inCd, kTxeMouseDown, kTxeClickWords, 0, txeAutoScroll::No);
    // The drag goes backwards from "cd" to "ab". The word first clicked stays selected, so the
    // selection runs from 0 to 5 and not from 0 to 3.
    txeTrackClick(mHandle, &inAb, kTxeMouseStillDown, kTxeClickWords, 0, txeAutoScroll::No);
    txeTrackClick(mHandle, &inAb, kTxeMouseUp, kTxeClickWords, 0, txeAutoScroll::No);
    std::int32_t least = 0;
    std::int32_t greatest = 0;
    txeSelectionBounds(mHandle, &least, &greatest);
    EXPECT_EQ(least, 0);
    EXPECT_EQ(greatest, 5);

    Select(0, 2);
    // The ranges touch at 2 but remain two until the mouse goes up. That event also extends the
    // selection to 42 / 6 = 7, leaving one range from 0 to 7.
    txeSelectOffsets(mHandle, 2, 5, kTxeClickAddRange, txeDraw::No);
    EXPECT_EQ(txeRangeCount(mHandle), 2);
    const txePoint inEf{2, 42};
    txeTrackClick(mHandle, &inEf, kTxeMouseUp, kTxeClickExtend, 0, txeAutoScroll::No);
    EXPECT_EQ(txeRangeCount(mHandle), 1);
    txeSelectionBounds(mHandle, &least, &greatest);
    EXPECT_EQ(least, 0);
    EXPECT_EQ(greatest, 7);
}

TEST_F(txeEditingTest, ClicksOnARangeMarkTellItsProcedure)
{
    Insert("ab cd ef");
    txeMarkRecord mark{};
    mark.start = 3;
    mark.end = 5;
    mark.procedure = [](txeDocument* document, txeMarkRecord*, std::int16_t kind, std::int32_t start,
                        const std::uint8_t*) {
        // Each call appends a digit, the kind plus one, so kind 0 leaves a trace too. Kind 0 gives
        // 1, then kind 2 gives 1 * 10 + 3 = 13, which shows both the calls and their order.
        document->applicationValues[0] = document->applicationValues[0] * 10 + static_cast<std::uint32_t>(kind) + 1;
        document->applicationValues[1] = static_cast<std::uint32_t>(start);
        return document;
    };
    *static_cast<txeMarkRecord*>(txeInsertRecords(mDocument->firstMarks, 0, 1)) = mark;
    txeUnuseMemory(mDocument->firstMarks);
    const txePoint inCd{2, 22};
    // A click on a mark returns the complement of the mark's start, here ~3 = -4. A mark at 0
    // would give -1, which differs from the 0 returned for a click on no mark.
    EXPECT_EQ(txeTrackClick(mHandle, &inCd, kTxeMouseDown, 0, 0, txeAutoScroll::No), ~3);
    EXPECT_EQ(txeTrackClick(mHandle, &inCd, kTxeMouseUp, 0, 0, txeAutoScroll::No), ~3);
    EXPECT_EQ(mDocument->applicationValues[0], 13u);  // kinds 0 on the way down, 2 on the way up
    EXPECT_EQ(mDocument->applicationValues[1], 3u);
    const txePoint inAb{2, 3};
    EXPECT_EQ(txeTrackClick(mHandle, &inAb, kTxeMouseDown, 0, 0, txeAutoScroll::No), 0);
}

TEST_F(txeEditingTest, AClickRightOfAParagraphEndLandsBeforeIt)
{
    Insert("ab\rcd");
    txeSelectionPoint hit;
    const txePoint far{2, 55};
    txeHitTest(mDocument, &far, 0, &hit);
    // Offset 3 would already belong to the next line, so the hit stops before the return.
    EXPECT_EQ(hit.offset, 2);
    EXPECT_TRUE(hit.flags & kTxePointAtLineEnd);
}

TEST_F(txeEditingTest, ArrowKeysStepAndCollapse)
{
    Insert("abcdefghijkl");
    Select(5, 10);
    // Left steps from the start of the selection, 5, to 4; it does not merely collapse to 5.
    Type("\x1C");  // left
    EXPECT_EQ(Caret(), 4);
    EXPECT_EQ(txeRangeCount(mHandle), 0);
    Type("\x1D\x1D");  // right twice
    EXPECT_EQ(Caret(), 6);
    // With the extend flag the caret's place, 6, stays as one end of the selection and the other
    // end moves to 7.
    Type("\x1D", kTxeDrawNone, kTxeKeyExtend);
    std::int32_t least = 0;
    std::int32_t greatest = 0;
    txeSelectionBounds(mHandle, &least, &greatest);
    EXPECT_EQ(least, 6);
    EXPECT_EQ(greatest, 7);
    txeSetCaretOffset(mHandle, 0);
    Type("\x1C");
    EXPECT_EQ(Caret(), 0);
}

TEST_F(txeEditingTest, UpAndDownMoveBetweenLines)
{
    Insert("abcdefghijklmnop");  // the second line starts at 9
    txeSetCaretOffset(mHandle, 13);
    // The caret is 4 characters into the second line, 13 - 9, and keeps that distance on the
    // first. Going down again gives 9 + 4 = 13.
    Type("\x1E");  // up
    EXPECT_EQ(Caret(), 4);
    Type("\x1E");  // up again stays on the first line
    EXPECT_EQ(Caret(), 4);
    Type("\x1F");  // down
    EXPECT_EQ(Caret(), 13);
}

TEST_F(txeEditingTest, SmartQuotesOpenAfterBlanksAndCloseAfterLetters)
{
    mDocument->attributes |= kTxeSmartQuotes;
    txeInstallDefaultProcedures(&mGlobals);
    // The default procedures have to be installed before they are copied into style 0, the style
    // of the typed text.
    txeMemoryUse<txeStyleRecord>(mDocument->styles)[0].styleProcs = mGlobals.defaultStyleProcs;
    Type("\"a b\" it's");
    // The literal is split after \xD2 because the "a" would otherwise be read as another hex
    // digit.
    EXPECT_EQ(Text(), "\xD2" "a b\xD3 it\xD5s");
    mDocument->attributes &= ~kTxeSmartQuotes;
    Type("\"");
    EXPECT_EQ(Text().back(), '"');
}

} // namespace

namespace {

// The test's set-up does not clear this vector, so the test that uses it does so itself.
std::vector<std::int32_t> gPreparedAt;

std::int32_t RecordPreparation(txeDocument* document, txeStyleRecord* style, std::int32_t offset)
{
    gPreparedAt.push_back(offset);
    // The default preparation still runs, so recording the offset does not change the outcome.
    return txeDefaultPrepareInsertedStyle(document, style, offset);
}

} // namespace

TEST_F(txeEditingTest, TheApplicationPreparesTheStyleOfTextInsertedAtTheCaret)
{
    Insert("abcd");
    // The procedure is set after the text is in, so the insertion of "abcd" is not recorded.
    mGlobals.prepareInsertedStyle = RecordPreparation;
    gPreparedAt.clear();
    // An empty selection is a caret at 2. Placing it is enough to have the style prepared, before
    // any text is typed there.
    Select(2, 2);

    ASSERT_FALSE(gPreparedAt.empty());
    EXPECT_EQ(gPreparedAt.back(), 2);
}
