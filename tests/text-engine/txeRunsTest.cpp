/*
 * Exercises the lists of style and paragraph runs, the record tables they point into, and the
 * walker that reads both together. The helpers apply one record over a range through
 * txeApplyToRuns; a clean-up or txeFinishChange then removes unused records, after which the style
 * checks can compare use counts with the runs. Run lists end in a sentinel record, which the
 * helper Runs leaves out. Several tests hold a fast path against a plain one, such as a single
 * pass against separate sets, or a moved walk against a fresh one. Random generators have fixed
 * seeds, so a failing step can be repeated.
 */
#include "text-engine/txeRuns.h"

#include "tests/text-engine/txeTextFixture.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeRunWalker.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace {

// Passes the wanted index to the callback below. ApplyStyle and ApplyPar must set it before they
// call txeApplyToRuns.
std::uint16_t gNewIndex = 0;

// Answers with the same record whatever run it is asked about, so a whole range ends up with one
// record.
std::uint16_t GiveNewIndex(txeChangeRecord*, const txeRun*, void*)
{
    return gNewIndex;
}

class txeRunsTest : public txeTextFixture {
protected:
    std::vector<std::pair<std::int32_t, std::uint16_t>> Runs(txeMemory runs)
    {
        std::vector<std::pair<std::int32_t, std::uint16_t>> entries;
        const std::int32_t count = txeGetRecordCount(runs);
        txeMemoryUse<txeRun> records(runs);
        // Stops one short of the count, because the last record is the sentinel and not a run of
        // text.
        for (std::int32_t index = 0; index < count - 1; ++index)
            entries.emplace_back(records[index].runStart, records[index].runIndex);
        return entries;
    }
    txeRun Sentinel(txeMemory runs)
    {
        txeRun sentinel;
        txeGetRecord(runs, txeGetRecordCount(runs) - 1, &sentinel);
        return sentinel;
    }
    // Copies record 0 and changes only the size, kept in 16.16 fixed point: 24 points are stored
    // as 24 << 16. No run uses the new record until it is applied, so a clean-up in between may
    // delete it.
    std::uint16_t StyleWithSize(std::int32_t points)
    {
        txeStyleRecord style;
        txeGetRecord(mDocument->styles, 0, &style);
        style.pointSize = points << 16;
        return txeAddStyle(mDocument, kTxeSetRecordNotice, &style);
    }
    // Leaves the tables as the apply left them: a caller that checks use counts must clean up or
    // finish the change first. The record returned still points to mAnyStyle, which is a member so
    // that it outlives this call.
    txeChangeRecord ApplyStyle(std::uint16_t index, std::int32_t start, std::int32_t end)
    {
        txeChangeRecord change;
        change.document = mDocument;
        change.styleValues = &mAnyStyle;
        gNewIndex = index;
        txeApplyToRuns(mDocument->styleRuns, &change, GiveNewIndex, nullptr, start, end);
        return change;
    }
    txeChangeRecord ApplyPar(std::uint16_t index, std::int32_t start, std::int32_t end)
    {
        txeChangeRecord change;
        change.document = mDocument;
        change.parValues = &mAnyPar;
        gNewIndex = index;
        txeApplyToRuns(mDocument->paragraphRuns, &change, GiveNewIndex, nullptr, start, end);
        return change;
    }
    std::int32_t UseCount(std::int32_t index)
    {
        txeStyleRecord style;
        txeGetRecord(mDocument->styles, index, &style);
        return style.useCount;
    }

    // Every invariant of the style runs, and use counts that match the runs exactly.
    void ExpectStyleInvariants()
    {
        const auto runs = Runs(mDocument->styleRuns);
        // A failed assertion leaves only this helper, not the test that called it. It guards
        // front() and back() below, which need at least one run.
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.front().first, 0);
        // Starts rise strictly, so no run is empty, and neighbours use different records, since
        // equal ones should have been joined. No run starts at or after the text's end.
        for (std::size_t index = 1; index < runs.size(); ++index) {
            EXPECT_LT(runs[index - 1].first, runs[index].first);
            EXPECT_NE(runs[index - 1].second, runs[index].second);
            EXPECT_LT(runs[index].first, mDocument->textSize);
        }
        const txeRun sentinel = Sentinel(mDocument->styleRuns);
        // The sentinel starts two past the text, at 8 for six characters, and repeats the record
        // of the last real run.
        EXPECT_EQ(sentinel.runStart, mDocument->textSize + 2);
        EXPECT_EQ(sentinel.runIndex, runs.back().second);
        const std::int32_t count = txeGetRecordCount(mDocument->styles);
        // Record 0 has one use that belongs to no run. With runs of record 0, big and record 0,
        // the counts must be 3 for record 0 and 1 for big.
        std::map<std::int32_t, std::int32_t> expected{{0, 1}};
        for (const auto& [start, index] : runs) {
            ASSERT_LT(index, count);
            ++expected[index];
            txeStyleRecord style;
            txeGetRecord(mDocument->styles, index, &style);
            // A run in small capitals also uses the record derived from its style, so it counts
            // towards two records.
            if (style.styleValues[kTxeSmallCapsValue] != 0)
                ++expected[style.smallCapsIndex];
        }
        for (std::int32_t index = 0; index < count; ++index) {
            EXPECT_EQ(UseCount(index), expected[index]) << "style " << index;
            // After a clean-up a record without uses may remain only when it is the insertion
            // style.
            if (UseCount(index) == 0) {
                EXPECT_EQ(index, mDocument->insertionStyle);
            }
        }
    }

    txeStyleRecord mAnyStyle{};
    txeParRecord mAnyPar{};
};

using Entries = std::vector<std::pair<std::int32_t, std::uint16_t>>;

TEST_F(txeRunsTest, ApplyingInsideARunSplitsItAndApplyingBackJoinsIt)
{
    SetText("0123456789abcdef");
    const std::uint16_t big = StyleWithSize(24);
    // The one run of 16 characters is cut at 5 and at 10, but only the middle piece gets another
    // record, hence one change and three runs.
    EXPECT_EQ(ApplyStyle(big, 5, 10).changedRuns, 1);
    EXPECT_EQ(Runs(mDocument->styleRuns), (Entries{{0, 0}, {5, big}, {10, 0}}));
    txeCleanUp(mDocument, txeRecordTables::Styles);
    ExpectStyleInvariants();

    // The range already has this record, so no change is counted and the runs are not cut again.
    EXPECT_EQ(ApplyStyle(big, 5, 10).changedRuns, 0);
    EXPECT_EQ(Runs(mDocument->styleRuns), (Entries{{0, 0}, {5, big}, {10, 0}}));

    txeChangeRecord back = ApplyStyle(0, 5, 10);
    EXPECT_EQ(back.leastStart, 5);
    EXPECT_EQ(back.greatestEnd, 10);
    // Finishing the change must leave one run and one record: big has lost its last use. Yes is
    // what lets the test expect the changed mark on the document.
    txeFinishChange(mDocument, &back, kTxeNoMemory, txeMarkForLayout::Yes);
    EXPECT_EQ(Runs(mDocument->styleRuns), (Entries{{0, 0}}));
    EXPECT_EQ(txeGetRecordCount(mDocument->styles), 1);
    EXPECT_TRUE(mDocument->attributes & kTxeChangedSinceDrawn);
    ExpectStyleInvariants();
}

TEST_F(txeRunsTest, ApplyingToTheWholeTextReplacesTheRunAndTheSentinelFollows)
{
    SetText("abcdef");
    const std::uint16_t big = StyleWithSize(24);
    ApplyStyle(big, 0, 6);
    txeCleanUp(mDocument, txeRecordTables::Styles);
    EXPECT_EQ(Runs(mDocument->styleRuns), (Entries{{0, big}}));
    // The run that the sentinel copied is gone, so its index must move to the new record as well.
    EXPECT_EQ(Sentinel(mDocument->styleRuns).runIndex, big);
    ExpectStyleInvariants();
}

TEST_F(txeRunsTest, AnEmptyTextChangesItsOnlyRunInPlace)
{
    const std::uint16_t big = StyleWithSize(24);
    // In an empty text the range 0 to 0 still reaches the only run, which starts at 0 and has no
    // characters.
    ApplyStyle(big, 0, 0);
    EXPECT_EQ(Runs(mDocument->styleRuns), (Entries{{0, big}}));
    txeCleanUp(mDocument, txeRecordTables::Styles);
    ExpectStyleInvariants();
}

TEST_F(txeRunsTest, FindingARunBeyondTheTextGivesTheLastRealRun)
{
    SetText("abcdefghij");
    const std::uint16_t big = StyleWithSize(24);
    ApplyStyle(big, 4, 10);
    txeCleanUp(mDocument, txeRecordTables::Styles);
    // The run of big starts at 4 and the sentinel at 12. Offsets at the text's end, between the
    // two, and far beyond the sentinel must all give entry 1, not the sentinel's entry 2.
    for (const std::int32_t offset : {0, 3, 4, 9, 10, 11, 500}) {
        std::int32_t entry = -1;
        const txeRun* run = txeFindRun(mDocument->styleRuns, offset, &entry);
        txeUnuseMemory(mDocument->styleRuns);
        EXPECT_EQ(entry, offset < 4 ? 0 : 1) << offset;
        EXPECT_EQ(run->runIndex, offset < 4 ? 0 : big);
    }
}

TEST_F(txeRunsTest, UnusedRecordsAreDeletedUnlessKeptOrTheInsertionStyle)
{
    SetText("abcdefghij");
    const std::uint16_t first = StyleWithSize(20);
    const std::uint16_t second = StyleWithSize(30);
    ApplyStyle(first, 0, 3);
    ApplyStyle(second, 6, 9);
    txeCleanUp(mDocument, txeRecordTables::Styles);

    // This takes away the only use of first. The three clean-ups that follow differ only in what
    // protects it: kTxeKeepAsIs, then being the insertion style, then nothing.
    ApplyStyle(0, 0, 3);
    mDocument->attributes2 |= kTxeKeepAsIs;
    txeCleanUp(mDocument, txeRecordTables::Styles);
    EXPECT_EQ(txeGetRecordCount(mDocument->styles), 3);

    mDocument->attributes2 = 0;
    mDocument->insertionStyle = first;
    txeCleanUp(mDocument, txeRecordTables::Styles);
    EXPECT_EQ(txeGetRecordCount(mDocument->styles), 3);

    mDocument->insertionStyle = second;
    txeCleanUp(mDocument, txeRecordTables::Styles);
    EXPECT_EQ(txeGetRecordCount(mDocument->styles), 2);
    // The tables then hold records 0, 1 and 2. Deleting 1 moves second from 2 to 1, and the
    // insertion style and the runs that name it must be renumbered together.
    EXPECT_EQ(mDocument->insertionStyle, second - 1);
    EXPECT_EQ(Runs(mDocument->styleRuns), (Entries{{0, 0}, {6, second - 1}, {9, 0}}));
    ExpectStyleInvariants();
}

TEST_F(txeRunsTest, AnEmptyLastParagraphRunIsRemovedUnlessTheTextEndsWithABreak)
{
    SetText("a\r");
    txeParRecord paragraph;
    txeGetRecord(mDocument->paragraphs, 0, &paragraph);
    paragraph.spaceBefore = 6;
    const std::uint16_t spaced = txeAddPar(mDocument, kTxeSetRecordNotice, &paragraph);
    // Puts a run at offset 2, the text's end, just before the sentinel. It is inserted directly
    // and not applied, so its use has to be counted by hand.
    const auto addFinalRun = [&] {
        *static_cast<txeRun*>(txeInsertRecords(mDocument->paragraphRuns, 1, 1)) = {2, spaced, 0};
        txeUnuseMemory(mDocument->paragraphRuns);
        txeAddParUses(mDocument, spaced, 1);
    };
    addFinalRun();
    txeCleanUp(mDocument, txeRecordTables::Paragraphs);
    EXPECT_EQ(Runs(mDocument->paragraphRuns), (Entries{{0, 0}}));
    EXPECT_EQ(txeGetRecordCount(mDocument->paragraphs), 1);

    const std::uint16_t kept = txeAddPar(mDocument, kTxeSetRecordNotice, &paragraph);
    // The clean-up removed the record together with the run, so adding it again gives the same
    // index. The second half relies on that.
    ASSERT_EQ(kept, spaced);
    addFinalRun();
    // The text is the same in both halves. The attribute alone decides whether the empty last run
    // stays.
    mDocument->attributes |= kTxeEndsWithBreak;
    txeCleanUp(mDocument, txeRecordTables::Paragraphs);
    EXPECT_EQ(Runs(mDocument->paragraphRuns), (Entries{{0, 0}, {2, spaced}}));
}

TEST_F(txeRunsTest, SmallCapitalRecordsCountTheUsesOfTheRecordsDerivedFromThem)
{
    SetText("abcdefghij");
    txeStyleRecord style;
    txeGetRecord(mDocument->styles, 0, &style);
    style.styleValues[kTxeSmallCapsValue] = -1;
    const std::uint16_t capitals = txeAddStyle(mDocument, kTxeSetRecordNotice, &style);
    // Two separate runs use the record, so it and the record derived from it must each count two
    // uses. Record 0 has the three stretches between and around them and its own extra use, four
    // in all.
    ApplyStyle(capitals, 2, 4);
    ApplyStyle(capitals, 6, 8);
    txeCleanUp(mDocument, txeRecordTables::Styles);
    ExpectStyleInvariants();
    // With the last run in small capitals gone, both the record and its derived one must be
    // deleted, which leaves record 0.
    ApplyStyle(0, 0, 10);
    txeCleanUp(mDocument, txeRecordTables::Styles);
    EXPECT_EQ(txeGetRecordCount(mDocument->styles), 1);
}

TEST_F(txeRunsTest, TheInsertionStyleKeepsItsSmallCapitalsRecord)
{
    SetText("abc");
    txeStyleRecord style;
    txeGetRecord(mDocument->styles, 0, &style);
    style.styleValues[kTxeSmallCapsValue] = -1;
    style.pointSize = 20 << 16;
    // No run uses this style, only the insertion style names it. The clean-up must still keep the
    // derived record, or smallCapsIndex would point at nothing useful.
    mDocument->insertionStyle = txeAddStyle(mDocument, kTxeInsertionStyleNotice, &style);
    txeCleanUp(mDocument, txeRecordTables::Styles);
    txeStyleRecord insertion;
    txeGetRecord(mDocument->styles, mDocument->insertionStyle, &insertion);
    ASSERT_LT(insertion.smallCapsIndex, txeGetRecordCount(mDocument->styles));
    txeStyleRecord derived;
    txeGetRecord(mDocument->styles, insertion.smallCapsIndex, &derived);
    // The derived size is three quarters of the original: 20 points give 15.
    EXPECT_EQ(derived.pointSize, 15 << 16);
}

TEST_F(txeRunsTest, ParagraphLookupsInAnyOrderFindTheRunThatHoldsTheOffset)
{
    SetText(std::string(60, 'x'));
    std::vector<std::uint16_t> records;
    // Ten runs of six characters get the indents 1 to 10, so an indent tells which run was found:
    // offset 59 lies in the tenth, and offset 40, in 36 to 42, in the seventh.
    for (std::int32_t run = 0; run < 10; ++run) {
        txeParRecord paragraph;
        txeGetRecord(mDocument->paragraphs, 0, &paragraph);
        paragraph.leftIndent = run + 1;
        records.push_back(txeAddPar(mDocument, kTxeSetRecordNotice, &paragraph));
        ApplyPar(records.back(), run * 6, run * 6 + 6);
    }
    const auto indentAt = [&](std::int32_t offset) {
        // txeParAt leaves the paragraph table in use, so the value is copied out before the table
        // is released.
        const std::int32_t indent = txeParAt(mDocument, offset)->leftIndent;
        txeUnuseMemory(mDocument->paragraphs);
        return indent;
    };
    // What a search of the whole list finds.
    const auto expectedAt = [&](std::int32_t offset) {
        const std::uint16_t record = txeFindRun(mDocument->paragraphRuns, offset, nullptr)->runIndex;
        txeUnuseMemory(mDocument->paragraphRuns);
        txeParRecord paragraph;
        txeGetRecord(mDocument->paragraphs, record, &paragraph);
        return paragraph.leftIndent;
    };
    // Rising, falling and random orders, some of them past the text's end, make a lookup start
    // from near and far entries. An answer that depended on the lookup before it would differ from
    // the full search.
    std::vector<std::int32_t> offsets;
    for (std::int32_t offset = 0; offset <= 61; ++offset)
        offsets.push_back(offset);
    for (std::int32_t offset = 61; offset >= 0; --offset)
        offsets.push_back(offset);
    std::mt19937 random(20261215);
    for (int step = 0; step < 200; ++step)
        offsets.push_back(static_cast<std::int32_t>(random() % 70));
    offsets.push_back(500);
    for (const std::int32_t offset : offsets)
        ASSERT_EQ(indentAt(offset), expectedAt(offset)) << offset;
    EXPECT_EQ(indentAt(59), 10);

    // The runs change under the entry found last.
    ASSERT_EQ(indentAt(40), 7);
    // Offset 40 was looked up just before, in a run with indent 7. The change now covers it with
    // indent 1, so a remembered entry that was not checked again would give the old value.
    ApplyPar(records[0], 0, 42);
    for (std::int32_t offset = 61; offset >= 0; --offset)
        ASSERT_EQ(indentAt(offset), expectedAt(offset)) << offset;
    EXPECT_EQ(indentAt(40), 1);
}

TEST_F(txeRunsTest, RandomAppliesAndRemovalsKeepTheInvariants)
{
    SetText(std::string(200, 'x'));
    std::mt19937 random(20261213);
    std::vector<std::uint16_t> sizes{8, 9, 10, 11, 12, 14, 18};
    for (int step = 0; step < 400; ++step) {
        // Both ends lie between 0 and 200, the text's end included. They are put in order below,
        // and when they are equal the range is empty.
        const std::int32_t a = static_cast<std::int32_t>(random() % 201);
        const std::int32_t b = static_cast<std::int32_t>(random() % 201);
        const auto points = static_cast<std::int32_t>(sizes[random() % sizes.size()]);
        txeStyleRecord style;
        txeGetRecord(mDocument->styles, 0, &style);
        style.pointSize = points << 16;
        style.styleValues[kTxeSmallCapsValue] = random() % 5 == 0 ? -1 : 0;
        // About one step in four goes back to record 0, so records lose their uses and get deleted
        // as well as added.
        const std::uint16_t index = random() % 4 == 0 ? 0 : txeAddStyle(mDocument, kTxeSetRecordNotice, &style);
        txeChangeRecord change = ApplyStyle(index, std::min(a, b), std::max(a, b));
        txeFinishChange(mDocument, &change, kTxeNoMemory, txeMarkForLayout::No);
        ExpectStyleInvariants();
        // The helper's assertions do not stop this loop, so it stops here and names the first step
        // that broke an invariant.
        if (HasFailure())
            FAIL() << "after step " << step;
    }
}

TEST_F(txeRunsTest, RecordsTakenAtADeletionArePutBack)
{
    SetText("abcdefghij");
    const std::uint16_t big = StyleWithSize(24);
    ApplyStyle(big, 5, 10);
    txeCleanUp(mDocument, txeRecordTables::Styles);
    std::uint16_t style = 0;
    std::uint16_t paragraph = 0;
    // Yes takes a use of both records, so they survive a clean-up even if their runs go.
    // txeSetRunsAt accounts for that use, which the exact counts afterwards confirm.
    txeRecordIndexesAt(mDocument, 5, &style, &paragraph, txeTakeUse::Yes);
    EXPECT_EQ(style, big);
    txeSetRunsAt(mDocument, style, paragraph, 5);
    txeCleanUp(mDocument, txeRecordTables::Both);
    EXPECT_EQ(Runs(mDocument->styleRuns), (Entries{{0, 0}, {5, big}}));
    ExpectStyleInvariants();

    txeRecordIndexesAt(mDocument, 5, &style, &paragraph, txeTakeUse::Yes);
    // The first run, 0 to 5, is cut at 3. Its rest takes the style of big and joins the run that
    // began at 5, so a single run from 3 remains.
    txeSetRunsAt(mDocument, style, paragraph, 3);
    txeCleanUp(mDocument, txeRecordTables::Both);
    EXPECT_EQ(Runs(mDocument->styleRuns), (Entries{{0, 0}, {3, big}}));
    ExpectStyleInvariants();
}

TEST_F(txeRunsTest, TypedTextIsNeverHidden)
{
    SetText("abc");
    mDocument->attributes |= kTxeHiddenText;
    txeStyleRecord hidden;
    txeGetRecord(mDocument->styles, 0, &hidden);
    hidden.styleValues[kTxeHiddenValue] = 1;
    // The whole text is hidden, including the character before the caret at 3, so simply copying
    // the style found there would hide what is typed next.
    ApplyStyle(txeAddStyle(mDocument, kTxeSetRecordNotice, &hidden), 0, 3);
    txeCleanUp(mDocument, txeRecordTables::Styles);
    txeMemoryUse<txeSelectionPoint>(mDocument->selectionPoints)[0].offset = 3;
    txeUpdateInsertionStyle(mDocument);
    txeStyleRecord insertion;
    txeGetRecord(mDocument->styles, mDocument->insertionStyle, &insertion);
    EXPECT_EQ(insertion.styleValues[kTxeHiddenValue], 0);
    EXPECT_EQ(insertion.pointSize, 12 << 16);
}

TEST_F(txeRunsTest, TheWalkerStepsRunByRunAndReadsMarkClasses)
{
    SetText("abcdefghij");
    const std::uint16_t big = StyleWithSize(24);
    ApplyStyle(big, 4, 7);
    txeCleanUp(mDocument, txeRecordTables::Styles);
    {
        txeMarkRecord mark{};
        mark.start = 5;
        // The mark ends at an exclusive 6: a walk at 5 reads class 9, and one step further on it
        // reads 0.
        mark.end = 6;
        mark.currentValue = 9;
        *static_cast<txeMarkRecord*>(txeInsertRecords(mDocument->firstMarks, 0, 1)) = mark;
        txeUnuseMemory(mDocument->firstMarks);
    }
    txeRunWalker walker;
    txeWalkBegin(mDocument, 0, &walker, txeWalkParagraphs::Walk);
    // The starting position is noted first, because txeWalkNextRun moves before anything is read.
    // The last stop is the text's end, 10, which still reads the last run's style.
    std::vector<std::pair<std::int32_t, std::int32_t>> seen{{walker.walkOffset, walker.walkStyle->pointSize >> 16}};
    while (txeWalkNextRun(&walker))
        seen.emplace_back(walker.walkOffset, walker.walkStyle->pointSize >> 16);
    EXPECT_EQ(seen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 12}, {4, 24}, {7, 12}, {10, 12}}));
    EXPECT_TRUE(txeWalkSetOffset(&walker, 5));
    EXPECT_EQ(walker.walkClass, 9);
    EXPECT_EQ(walker.walkStyle->pointSize, 24 << 16);
    txeWalkMove(&walker, 1);
    EXPECT_EQ(walker.walkClass, 0);
    // From offset 6, inside the run 4 to 7, this goes back to 3, the last character of the run
    // before, and not to that run's start.
    EXPECT_TRUE(txeWalkPrevRunEnd(&walker));
    EXPECT_EQ(walker.walkOffset, 3);
    EXPECT_EQ(walker.walkStyle->pointSize, 12 << 16);
    EXPECT_NE(walker.walkPar, nullptr);
    txeWalkEnd(mDocument, txeWalkParagraphs::Walk);
    // The walk keeps the tables in use from its beginning to its end. A count of 0 shows that the
    // steps in between left no use behind.
    EXPECT_EQ(txeGetUseCount(mDocument->styles), 0);
}

// Ranges set in one pass leave the runs, their records and the records' uses as setting each range in turn does, with
// empty ranges among them, ranges up to or short of the text's end, and an empty last paragraph after a final break.
TEST_F(txeRunsTest, RangesSetInOnePassLeaveWhatSettingEachInTurnLeaves)
{
    constexpr std::int32_t kSize = 40;
    SetText(std::string(kSize, 'x'));
    struct Outcome {
        Entries styleRuns, parRuns;
        std::vector<std::int32_t> styleUses, parUses;
        bool operator==(const Outcome&) const = default;
    };
    // The record is passed only for its type, which lets one lambda read both tables. It serves as
    // the buffer for each record read.
    const auto uses = [](txeMemory table, auto record) {
        std::vector<std::int32_t> counts;
        for (std::int32_t index = 0; index < txeGetRecordCount(table); ++index) {
            txeGetRecord(table, index, &record);
            counts.push_back(record.useCount);
        }
        return counts;
    };
    // A fresh random start, then the given runs over [their first start, end) of both kinds, set one way or the other.
    const auto outcome = [&](std::uint32_t seed, bool inOnePass) {
        // Brings both lists back to a single run of record 0. The break attribute is cleared
        // before the clean-up so that an empty last paragraph run from the call before is removed
        // as well.
        ApplyStyle(0, 0, kSize);
        ApplyPar(0, 0, kSize);
        mDocument->attributes &= ~kTxeEndsWithBreak;
        txeCleanUp(mDocument, txeRecordTables::Both);
        // Both ways must meet the same start and the same given runs. That holds because the
        // random draws all come before the branch on inOnePass, and neither branch draws.
        std::mt19937 random(seed);
        const auto offset = [&](std::int32_t from, std::int32_t to) {
            // Both ends can be drawn. When from equals to, the remainder by 1 is 0 and the result
            // is from.
            return from + static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(to - from + 1));
        };
        std::vector<std::uint16_t> styles;
        std::vector<std::uint16_t> pars;
        for (std::int32_t points = 8; points < 12; ++points) {
            styles.push_back(StyleWithSize(points));
            txeParRecord paragraph;
            txeGetRecord(mDocument->paragraphs, 0, &paragraph);
            paragraph.spaceBefore = points;
            pars.push_back(txeAddPar(mDocument, kTxeSetRecordNotice, &paragraph));
        }
        for (int step = 0; step < 6; ++step) {
            const std::int32_t start = offset(0, kSize);
            const std::int32_t end = offset(start, kSize);
            ApplyStyle(styles[random() % styles.size()], start, end);
            ApplyPar(pars[random() % pars.size()], start, end);
        }
        if (random() % 2 == 0)
            mDocument->attributes |= kTxeEndsWithBreak;
        const std::int32_t end = random() % 2 == 0 ? kSize : offset(0, kSize);
        const auto givenRuns = [&](const std::vector<std::uint16_t>& records) {
            std::vector<txeRun> given;
            // The limit is drawn again at each check, but it is at least 1 and at most 5, so the
            // list has one to five entries. Starts never fall, and two equal ones make the earlier
            // range empty.
            for (std::int32_t start = offset(0, end); given.size() < 1 + random() % 5; start = offset(start, end))
                given.push_back({start, records[random() % records.size()], 0});
            return given;
        };
        const std::vector<txeRun> givenStyles = givenRuns(styles);
        const std::vector<txeRun> givenPars = givenRuns(pars);
        if (inOnePass) {
            txeSetRunsInOrder(mDocument, mDocument->styleRuns, givenStyles, end);
            txeSetRunsInOrder(mDocument, mDocument->paragraphRuns, givenPars, end);
        } else {
            // A given run reaches to the start of the next, and the last one to end. Starts 4, 4
            // and 10 with end 20 stand for 4 to 4, 4 to 10 and 10 to 20.
            for (std::size_t index = 0; index < givenStyles.size(); ++index)
                ApplyStyle(givenStyles[index].runIndex, givenStyles[index].runStart,
                           index + 1 < givenStyles.size() ? givenStyles[index + 1].runStart : end);
            for (std::size_t index = 0; index < givenPars.size(); ++index)
                ApplyPar(givenPars[index].runIndex, givenPars[index].runStart,
                         index + 1 < givenPars.size() ? givenPars[index + 1].runStart : end);
        }
        txeCleanUp(mDocument, txeRecordTables::Both);
        return Outcome{Runs(mDocument->styleRuns), Runs(mDocument->paragraphRuns),
                       uses(mDocument->styles, txeStyleRecord{}), uses(mDocument->paragraphs, txeParRecord{})};
    };
    for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
        const Outcome inTurn = outcome(seed, false);
        const Outcome inOnePass = outcome(seed, true);
        ASSERT_TRUE(inOnePass == inTurn) << "seed " << seed;
        // The document still holds the result of the single pass here, so this checks its style
        // runs and use counts.
        ExpectStyleInvariants();
    }
}

// A walk moved into or out of a mark reads the same class, style and paragraph as a walk begun there, whichever
// list holds the mark and in whatever direction it moves; so does one walk set from each place to every other in
// turn, which mostly moves where nothing but the offset changes, and one moved on to each place without its quiet
// range before it is set to every other.
TEST_F(txeRunsTest, AMovedWalkReadsWhatAFreshWalkReadsWithMarksInBothLists)
{
    SetText("abcdefghijklmnopqrstuvwxyz0123");
    // The styled stretch and the marks overlap on purpose. The mark 15 to 20 runs past the style's
    // end at 18, and 5 to 9 in the first list lies within 3 to 12 in the second, so a move may
    // change the class, the style or both.
    ApplyStyle(StyleWithSize(24), 10, 18);
    txeCleanUp(mDocument, txeRecordTables::Styles);
    const auto addMarks = [](txeMemory list, std::initializer_list<std::array<std::int32_t, 3>> marks) {
        // Marks are inserted in the order given, so the lists passed in must already be sorted by
        // start.
        std::int32_t index = 0;
        for (const auto& [start, end, value] : marks) {
            txeMarkRecord mark{};
            mark.start = start;
            mark.end = end;
            mark.currentValue = static_cast<std::int16_t>(value);
            *static_cast<txeMarkRecord*>(txeInsertRecords(list, index++, 1)) = mark;
            txeUnuseMemory(list);
        }
    };
    addMarks(mDocument->firstMarks, {{{5, 9, 7}}, {{15, 20, 8}}});
    addMarks(mDocument->secondMarks, {{{3, 12, 5}}, {{22, 26, 6}}});
    const auto read = [](const txeRunWalker& walker) {
        // Style, paragraph and font are compared as pointers, so two walks must stand on the same
        // records and not merely on equal ones.
        return std::tuple(walker.walkClass, walker.walkStyle, walker.walkPar, walker.walkFont);
    };
    // Failing pairs are collected and compared with an empty list at the end, so one report shows
    // the whole pattern of the 31 by 31 moves.
    std::vector<std::pair<std::int32_t, std::int32_t>> wrong;
    std::vector<std::pair<std::int32_t, std::int32_t>> wrongSet;
    std::vector<std::pair<std::int32_t, std::int32_t>> wrongMovedOn;
    // These two walks stay open through both loops, so what they remember from one pair is carried
    // into the next. The walks named moved and fresh begin anew for each pair.
    txeRunWalker wandering;
    txeWalkBegin(mDocument, 0, &wandering, txeWalkParagraphs::Walk);
    txeRunWalker movingOn;
    txeWalkBegin(mDocument, 0, &movingOn, txeWalkParagraphs::Walk);
    for (std::int32_t from = 0; from <= mDocument->textSize; ++from) {
        for (std::int32_t to = 0; to <= mDocument->textSize; ++to) {
            txeRunWalker moved;
            txeWalkBegin(mDocument, from, &moved, txeWalkParagraphs::Walk);
            // Read before the move, as the reference for movingOn, which has to agree at from as
            // well as at to.
            const auto atFrom = read(moved);
            txeWalkMove(&moved, to - from);
            txeRunWalker fresh;
            txeWalkBegin(mDocument, to, &fresh, txeWalkParagraphs::Walk);
            if (read(moved) != read(fresh))
                wrong.emplace_back(from, to);
            txeWalkSetOffset(&wandering, from);
            txeWalkSetOffset(&wandering, to);
            if (read(wandering) != read(fresh))
                wrongSet.emplace_back(from, to);
            txeWalkMoveOn(&movingOn, from - movingOn.walkOffset);
            // Kept in a variable because the next call moves the walker away from from.
            const bool movedOnWrong = read(movingOn) != atFrom;
            txeWalkSetOffset(&movingOn, to);
            if (movedOnWrong || read(movingOn) != read(fresh))
                wrongMovedOn.emplace_back(from, to);
            // txeWalkEnd is given the document and not a walker, so the number of calls has to
            // match the walks begun: two here for moved and fresh, and two after the loops for the
            // long ones.
            txeWalkEnd(mDocument, txeWalkParagraphs::Walk);
            txeWalkEnd(mDocument, txeWalkParagraphs::Walk);
        }
    }
    txeWalkEnd(mDocument, txeWalkParagraphs::Walk);
    txeWalkEnd(mDocument, txeWalkParagraphs::Walk);
    EXPECT_EQ(wrong, (std::vector<std::pair<std::int32_t, std::int32_t>>{}));
    EXPECT_EQ(wrongSet, (std::vector<std::pair<std::int32_t, std::int32_t>>{}));
    EXPECT_EQ(wrongMovedOn, (std::vector<std::pair<std::int32_t, std::int32_t>>{}));
}

} // namespace
