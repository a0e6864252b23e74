// Style and paragraph runs: lookup, the one operation that gives a range a new record, the clean-up after every
// change, and the insertion style.
//
// Invariant between operations: entry 0 starts at 0, starts strictly increase, the last entry is a sentinel at the
// text size + 2 repeating the index before it, no two neighbours carry the same index, and every entry but the
// sentinel holds one use of its record (a style's use also holds one of its small-capitals record).
#pragma once

#include "text-engine/txeRecords.h"

#include <vector>


// What a set operation changes while it applies records to runs; the clean-up reads which kinds changed from it.
struct txeChangeRecord {
    txeDocument* document = nullptr;
    const txeStyleRecord* styleValues = nullptr;
    const txeStyleRecord* styleMask = nullptr;
    const txeParRecord* parValues = nullptr;
    const txeParRecord* parMask = nullptr;
    const txeTab* tabs = nullptr;
    std::uint32_t tabFlags = 0;
    std::int32_t tabCount = 0;
    std::int32_t leastStart = 0;
    std::int32_t greatestEnd = 0;
    std::int32_t changedRuns = 0;
    // The offsets whose runs the application visited, changed or not; the clean-up merges runs only there.
    bool touchedAny = false;
    txeOffsetPair touched{};
    // The table whose uses the application in progress moves (the style or paragraph table).
    txeMemory records = kTxeNoMemory;
};

// The new record index for one run; returning the run's own index changes nothing.
using txeRunProc = std::uint16_t (*)(txeChangeRecord* change, const txeRun* run, void* context);

// The entry of the run holding the offset (never the sentinel), with the run array left in use for the caller.
txeRun* txeFindRun(txeMemory runs, std::int32_t offset, std::int32_t* entryIndex);
txeRun* txeStyleRunAt(txeDocument* document, std::int32_t offset, std::int32_t* entryIndex);
txeRun* txeParRunAt(txeDocument* document, std::int32_t offset, std::int32_t* entryIndex);
// The record of the run at the offset, its table left in use for the caller.
txeStyleRecord* txeStyleAt(txeDocument* document, std::int32_t offset);
txeParRecord* txeParAt(txeDocument* document, std::int32_t offset);

// Calls the procedure for the run holding the start and each later run that starts before the end.
void txeForEachRun(txeMemory runs, void* context, void (*proc)(void* context, txeRun* run, std::int32_t ordinal),
                   std::int32_t start, std::int32_t end);
// Gives every run overlapping [start, end) the index the procedure returns; the text after the range keeps its
// formatting.
void txeApplyToRuns(txeMemory runs, txeChangeRecord* change, txeRunProc proc, void* context, std::int32_t start,
                    std::int32_t end);
// Gives each given run's record to the text from its start up to the next given run's start, the last one's up to
// the end, as giving each such range in turn through txeApplyToRuns would once the runs are cleaned up; the given runs
// are ordered and lie in a text that is not empty. The caller cleans up the whole table after.
void txeSetRunsInOrder(txeDocument* document, txeMemory runs, const std::vector<txeRun>& given, std::int32_t end);
// Moves one use between records of the change's table; kTxeNoRecord is none.
void txeMoveRecordUse(txeChangeRecord* change, std::uint16_t oldIndex, std::uint16_t newIndex);
// Takes (positive) or gives back (negative) uses of a style and of its small-capitals record.
void txeAddStyleUses(txeDocument* document, std::uint16_t index, std::int32_t uses);
void txeAddParUses(txeDocument* document, std::uint16_t index, std::int32_t uses);

void txeFixRunIndexes(txeMemory runs, std::uint16_t deletedIndex, std::int32_t newRecordCount);
// Restores the run invariants of the kinds the change record changed and deletes unused records.
void txeCleanUpRuns(txeDocument* document, txeChangeRecord* change);
// The same for the runs of the tables named, as after a change of those kinds. Given the offsets of every run changed
// since the runs last held their invariant, only runs there are merged.
enum class txeRecordTables { Styles, Paragraphs, Both };
void txeCleanUp(txeDocument* document, txeRecordTables tables, const txeOffsetPair* touched = nullptr);
// Whether a finished change marks its range for layout.
enum class txeMarkForLayout { No, Yes };
// Cleans up, marks the changed range for layout when asked, and counts the change. Drawing is the redisplay's.
void txeFinishChange(txeDocument* document, txeChangeRecord* change, txeMemory rangeList, txeMarkForLayout invalidate);

// Whether one use of each record is taken for a later txeSetRunsAt.
enum class txeTakeUse { No, Yes };
// The indexes of the records at the offset; with takeUse one use of each is taken for a later txeSetRunsAt.
void txeRecordIndexesAt(txeDocument* document, std::int32_t offset, std::uint16_t* styleIndex,
                        std::uint16_t* parIndex, txeTakeUse takeUse);
// Puts the formatting taken by txeRecordIndexesAt back at the offset after a deletion.
void txeSetRunsAt(txeDocument* document, std::uint16_t styleIndex, std::uint16_t parIndex, std::int32_t offset);

// The style typed text receives.
std::uint16_t txeStyleIndexAtCaret(txeDocument* document);
void txeUpdateInsertionStyle(txeDocument* document);
void txeRefreshInsertionStyle(txeDocument* document);
// Starts from the given style, or the insertion style; a given font is found or stored first.
void txeSetInsertionStyle(txeMemory document, const txeStyleRecord* style, txeFontRecord* font);

// The first entry of the third run array at or after the offset with that array left in use, and the number of
// entries from it to the end; null (no use) when there is none.
txeRun* txeFindMark(txeDocument* document, std::int32_t offset, std::int32_t* count);
