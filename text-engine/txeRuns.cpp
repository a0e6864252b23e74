/*
 * Keeps the sorted arrays that say which style or paragraph record governs each stretch of text,
 * and the use counts that decide when a record can go. Lookups are binary searches over the run
 * starts. A change may leave redundant entries behind, so a clean-up follows it that merges
 * neighbours, trims the end, rewrites the sentinel and then deletes unused records, in that order.
 * Code that adds, removes or reassigns an entry settles its use at once or hands over a use taken
 * earlier.
 */
#include "text-engine/txeRuns.h"

#include "text-engine/txeDocument.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>

namespace {

// The gap leaves room for a run that starts at the text size itself, as an empty final paragraph
// has: in a text of 10 it starts at 10 and the sentinel at 12, so starts still increase strictly.
constexpr std::int32_t kSentinelBeyondText = 2;

using Runs = txeMemoryUse<txeRun>;

txeMemory TableOfRuns(const txeDocument* document, txeMemory runs)
{
    return runs == document->styleRuns ? document->styles : document->paragraphs;
}

void AddUses(txeDocument* document, txeMemory table, std::uint16_t index, std::int32_t uses)
{
    if (table == document->styles)
        txeAddStyleUses(document, index, uses);
    else
        txeAddParUses(document, index, uses);
}

// Binary search for the last entry starting at or before the offset. High begins at the sentinel,
// which is not returned when a real entry precedes it, because the midpoint rounds down to low.
// With starts 0, 5, 9 and a sentinel at 14, offset 9 moves low to 1, then to 2, and gives 2. An
// offset past the sentinel gives the last real entry.
std::int32_t FindRunIndex(const txeRun* runs, std::int32_t count, std::int32_t offset)
{
    std::int32_t low = 0;
    std::int32_t high = count - 1;
    std::int32_t middle = high / 2;
    while (high - low > 1) {
        if (offset >= runs[middle].runStart)
            low = middle;
        else
            high = middle;
        middle = (low + high) / 2;
    }
    return middle;
}

// The entry index of the run holding the offset, with no use left open.
std::int32_t EntryAt(txeMemory runs, std::int32_t offset)
{
    std::int32_t entry = 0;
    txeFindRun(runs, offset, &entry);
    txeUnuseMemory(runs);
    return entry;
}

// Inserts an entry with the runs' use still held; the caller refreshes its address.
void InsertRun(txeMemory runs, std::int32_t index, std::int32_t start, std::uint16_t record)
{
    auto* entry = static_cast<txeRun*>(txeInsertRecords(runs, index, 1));
    *entry = {start, record, 0};
}

// Gives back the entry's use while its index can still be read. Later entries then move down by
// one.
void RemoveRun(txeDocument* document, txeMemory runs, std::int32_t index)
{
    txeRun removed;
    txeGetRecord(runs, index, &removed);
    AddUses(document, TableOfRuns(document, runs), removed.runIndex, -1);
    txeDeleteRecords(runs, index, 1);
}

void Widen(txeChangeRecord* change, std::int32_t start, std::int32_t end)
{
    // A fresh change record has a least start of 0, which would win the comparison, so the first
    // changed run sets the value outright. Reassign therefore widens before it counts the run.
    if (change->changedRuns == 0 || start < change->leastStart)
        change->leastStart = start;
    change->greatestEnd = std::max(change->greatestEnd, end);
}

// Gives the entry a new record, moving one use; the run reaches up to the given end.
void Reassign(txeChangeRecord* change, txeRun& run, std::uint16_t record, std::int32_t runEnd)
{
    if (run.runIndex == record)
        return;
    txeMoveRecordUse(change, run.runIndex, record);
    run.runIndex = record;
    Widen(change, run.runStart, runEnd);
    ++change->changedRuns;
}

// Which entry of two neighbours the merge removes.
enum class Redundant { None, Earlier, Later };

Redundant JudgePair(const txeRun& previous, const txeRun& run, std::int32_t beyondText)
{
    // Of two entries at one offset the earlier covers nothing: the later holds the text's style.
    if (run.runStart == previous.runStart && run.runIndex != previous.runIndex)
        return Redundant::Earlier;
    // An entry at or past the sentinel's place covers no text, and one that starts before its
    // predecessor breaks the order. A repeated index goes because the earlier run then covers its
    // text.
    if (run.runStart < previous.runStart || run.runIndex == previous.runIndex || run.runStart >= beyondText)
        return Redundant::Later;
    return Redundant::None;
}

// The first entry index from the given one up to the last that JudgePair finds redundant against its neighbour
// before, with what to remove; the sentinel is never judged.
std::pair<std::int32_t, Redundant> NextRedundant(txeMemory runs, std::int32_t from, std::int32_t last,
                                                 std::int32_t beyondText)
{
    // Clipping to the sentinel's index allows last to name the sentinel, as EntriesAround does
    // when no run starts after the range.
    const std::int32_t end = std::min(last + 1, txeGetRecordCount(runs) - 1);
    Runs entries(runs);
    for (std::int32_t index = from; index < end; ++index) {
        if (const Redundant found = JudgePair(entries[index - 1], entries[index], beyondText); found != Redundant::None)
            return {index, found};
    }
    return {end, Redundant::None};
}

// Removes the redundant entries among those from the first entry index to the last, judging each against the entry
// kept before it, so that a removal exposes the next pair at once.
void MergeEntries(txeDocument* document, txeMemory runs, std::int32_t first, std::int32_t last)
{
    const std::int32_t beyondText = document->textSize + kSentinelBeyondText;
    // Each removal shifts the entries down, so last moves with them. With records 1, 2, 1 starting
    // at 0, 5, 5, the pair at 5 loses record 2, then the remaining entry at 5 repeats record 1 and
    // goes too.
    for (std::int32_t index = std::max(first, 1);; --last) {
        const auto [found, redundant] = NextRedundant(runs, index, last, beyondText);
        if (redundant == Redundant::None)
            return;
        if (redundant == Redundant::Earlier) {
            RemoveRun(document, runs, found - 1);
            // The later entry has slid into the removed one's place and has a new predecessor, so
            // judging steps back by one, though not to entry 0, which has none.
            index = std::max(found - 1, 1);
        } else {
            RemoveRun(document, runs, found);
            index = found;
        }
    }
}

// The entry indexes a change of the offsets from start to end may have left redundant: those starting inside and the
// first one after.
std::pair<std::int32_t, std::int32_t> EntriesAround(txeMemory runs, std::int32_t start, std::int32_t end)
{
    const std::int32_t count = txeGetRecordCount(runs);
    Runs entries(runs);
    const txeRun* begin = entries.get();
    const auto byStart = [](const txeRun& run, std::int32_t offset) { return run.runStart < offset; };
    // Both searches leave out the sentinel. With starts 0, 4, 8, 12 and a range from 4 to 8 the
    // result is entries 1 to 3: entry 3 lies outside, but the run before it may now carry the same
    // index.
    const auto first = std::lower_bound(begin, begin + count - 1, start, byStart) - begin;
    const auto afterEnd = std::upper_bound(begin, begin + count - 1, end,
                                           [](std::int32_t offset, const txeRun& run) { return offset < run.runStart; });
    return {static_cast<std::int32_t>(first), static_cast<std::int32_t>(afterEnd - begin)};
}

void MergeRuns(txeDocument* document, txeMemory runs, const txeOffsetPair* touched)
{
    if (document->textSize == 0) {
        // Entry 0 and the sentinel remain, so lookups in an empty text still find a record.
        while (txeGetRecordCount(runs) > 2)
            RemoveRun(document, runs, 1);
        return;
    }
    if (touched == nullptr) {
        MergeEntries(document, runs, 1, txeGetRecordCount(runs) - 2);
        return;
    }
    const auto [first, last] = EntriesAround(runs, touched->start, touched->end);
    MergeEntries(document, runs, first, last);
}

// A style run needs a character to cover, so runs starting at or past the text size go, from the
// back. The first run stays, since lookups need an entry before the sentinel.
void RemoveTrailingStyleRuns(txeDocument* document)
{
    const txeMemory runs = document->styleRuns;
    for (;;) {
        const std::int32_t last = txeGetRecordCount(runs) - 2;
        txeRun run;
        txeGetRecord(runs, last, &run);
        if (last == 0 || run.runStart == 0 || run.runStart < document->textSize)
            return;
        RemoveRun(document, runs, last);
    }
}

void RemoveEmptyFinalParagraphRun(txeDocument* document)
{
    const txeMemory runs = document->paragraphRuns;
    const std::int32_t last = txeGetRecordCount(runs) - 2;
    if (document->textSize == 0 || (document->attributes & kTxeEndsWithBreak) || last == 0)
        return;
    txeRun run;
    txeGetRecord(runs, last, &run);
    if (run.runStart == document->textSize)
        RemoveRun(document, runs, last);
}

// Must follow merging and trimming, because the sentinel copies the index of whichever entry ended
// up last. The sentinel holds no use, so no count moves here.
void SettleEnds(txeDocument* document, txeMemory runs)
{
    const std::int32_t count = txeGetRecordCount(runs);
    Runs entries(runs);
    entries[0].runStart = 0;
    entries[count - 1].runIndex = entries[count - 2].runIndex;
    entries[count - 1].runStart = document->textSize + kSentinelBeyondText;
}

// Indexes above the deleted one drop by one in the runs, in the small-capitals links and in the
// insertion style: after deleting 3, a link to 5 becomes 4. One left unshifted would name the
// following record.
void AfterStyleDeleted(txeDocument* document, std::uint16_t deleted)
{
    const std::int32_t count = txeGetRecordCount(document->styles);
    txeFixRunIndexes(document->styleRuns, deleted, count);
    txeMemoryUse<txeStyleRecord> styles(document->styles);
    for (std::int32_t index = 0; index < count; ++index) {
        if (styles[index].smallCapsIndex > deleted)
            --styles[index].smallCapsIndex;
    }
    if (document->insertionStyle > deleted)
        --document->insertionStyle;
}

void AfterParagraphDeleted(txeDocument* document, std::uint16_t deleted)
{
    txeFixRunIndexes(document->paragraphRuns, deleted, txeGetRecordCount(document->paragraphs));
}

txeDocument* AnnounceDeleted(txeDocument* document, txeStyleRecord& style)
{
    return style.styleProcs.recordDeleted(document, &style, kTxeRecordDeletedNotice);
}

txeDocument* AnnounceDeleted(txeDocument* document, txeParRecord& paragraph)
{
    return paragraph.parProcs.recordDeleted(document, &paragraph, kTxeRecordDeletedNotice);
}

// The insertion style holds no use, yet it and its small-capitals record must stay.
bool KeptStyle(txeDocument* document, std::int32_t index)
{
    if (index == document->insertionStyle)
        return true;
    txeStyleRecord insertion;
    txeGetRecord(document->styles, document->insertionStyle, &insertion);
    // The link counts only while the small-capitals value is set; otherwise a leftover index would
    // keep an unused record alive.
    return insertion.styleValues[kTxeSmallCapsValue] != 0 && index == insertion.smallCapsIndex;
}

bool KeptParagraph(txeDocument*, std::int32_t)
{
    return false;
}

// The index of the first record from the given one that has no use, or the record count.
template <class Record>
std::int32_t FirstUnused(txeMemory table, std::int32_t from)
{
    const std::int32_t count = txeGetRecordCount(table);
    txeMemoryUse<Record> records(table);
    while (from < count && records[from].useCount != 0)
        ++from;
    return from;
}

// Deletes the records without uses (but the ones kept), each announced to its own procedure first.
template <class Record>
void DeleteUnused(txeDocument* document, txeMemory table, bool (*kept)(txeDocument*, std::int32_t),
                  void (*afterDelete)(txeDocument*, std::uint16_t))
{
    // After a deletion the search resumes at the same index, because the next record has moved
    // into it.
    for (std::int32_t index = FirstUnused<Record>(table, 0); index < txeGetRecordCount(table);
         index = FirstUnused<Record>(table, index)) {
        if (kept(document, index)) {
            ++index;
            continue;
        }
        // The temporary use lasts to the end of this statement, so the record stays in use during
        // its procedure's call and is released before the deletion.
        AnnounceDeleted(document, txeMemoryUse<Record>(table)[index]);
        txeDeleteRecords(table, index, 1);
        // The indexes must be corrected before the next turn, since KeptStyle compares with the
        // insertion style's index, which may just have shifted.
        afterDelete(document, static_cast<std::uint16_t>(index));
    }
}

// The steps of the clean-up that differ between the two kinds of runs.
struct RunKind {
    txeMemory runs;
    txeMemory table;
    void (*trim)(txeDocument*);
    void (*deleteUnused)(txeDocument*);
};

void CleanUpKind(txeDocument* document, const RunKind& kind, const txeOffsetPair* touched)
{
    MergeRuns(document, kind.runs, touched);
    kind.trim(document);
    SettleEnds(document, kind.runs);
    // Comes after SettleEnds so that the sentinel already repeats a live index when indexes shift.
    // With the keep flag set, unused records stay but runs are still merged.
    if (!(document->attributes2 & kTxeKeepAsIs))
        kind.deleteUnused(document);
    txeCompactMemory(kind.table);
}

// Runs are merged only where the change touched them when it says where; elsewhere they already hold the invariant.
void CleanUpKinds(txeDocument* document, bool styles, bool paragraphs, const txeOffsetPair* touched)
{
    if (styles)
        CleanUpKind(document,
                    {document->styleRuns, document->styles, RemoveTrailingStyleRuns,
                     [](txeDocument* d) { DeleteUnused<txeStyleRecord>(d, d->styles, KeptStyle, AfterStyleDeleted); }},
                    touched);
    if (paragraphs)
        CleanUpKind(document, {document->paragraphRuns, document->paragraphs, RemoveEmptyFinalParagraphRun,
                               [](txeDocument* d) {
                                   DeleteUnused<txeParRecord>(d, d->paragraphs, KeptParagraph, AfterParagraphDeleted);
                               }},
                    touched);
}

void Touch(txeChangeRecord* change, std::int32_t start, std::int32_t end)
{
    // The default range is 0 to 0, and taking a minimum with it would stretch the touched range
    // back to the start of the text.
    if (!change->touchedAny)
        change->touched = {start, end};
    change->touched = {std::min(change->touched.start, start), std::max(change->touched.end, end)};
    change->touchedAny = true;
}

std::uint16_t StyleIndexAt(txeDocument* document, std::int32_t offset)
{
    return txeMemoryUse<txeRun>(document->styleRuns)[EntryAt(document->styleRuns, offset)].runIndex;
}

// Settles the one use the caller took with the index: it is given back when no text follows, and
// otherwise passes to the entry that now names the style. Equal neighbours are left for the
// clean-up.
void PutStyleBack(txeDocument* document, std::uint16_t styleIndex, std::int32_t offset)
{
    if (offset >= document->textSize) {
        txeAddStyleUses(document, styleIndex, -1);
        return;
    }
    const std::int32_t at = EntryAt(document->styleRuns, offset);
    Runs runs(document->styleRuns);
    if (runs[at].runStart == offset) {
        // The entry's own use goes with the record it had.
        txeAddStyleUses(document, runs[at].runIndex, -1);
        runs[at].runIndex = styleIndex;
        return;
    }
    InsertRun(document->styleRuns, at + 1, offset, styleIndex);
}

// The use taken earlier is settled once on each path: the two insertions pass it to a new entry,
// and the last path gives it back.
void PutParagraphBack(txeDocument* document, std::uint16_t parIndex, std::int32_t offset)
{
    txeOffsetPair bounds{offset, offset};
    document->hooks.ParagraphBoundsHook(document, &bounds);
    const std::int32_t at = EntryAt(document->paragraphRuns, bounds.end);
    Runs runs(document->paragraphRuns);
    if (runs[at].runStart != bounds.end) {
        InsertRun(document->paragraphRuns, at + 1, bounds.end, parIndex);
        return;
    }
    if (offset == bounds.start)
        InsertRun(document->paragraphRuns, at, offset, parIndex);
    else
        txeAddParUses(document, parIndex, -1);
}

} // namespace

// The use begun here stays open, so the caller must end it with txeUnuseMemory; EntryAt serves
// callers that need just the index.
txeRun* txeFindRun(txeMemory runs, std::int32_t offset, std::int32_t* entryIndex)
{
    const std::int32_t count = txeGetRecordCount(runs);
    auto* entries = static_cast<txeRun*>(txeUseMemory(runs));
    const std::int32_t index = FindRunIndex(entries, count, offset);
    if (entryIndex)
        *entryIndex = index;
    return &entries[index];
}

txeRun* txeStyleRunAt(txeDocument* document, std::int32_t offset, std::int32_t* entryIndex)
{
    return txeFindRun(document->styleRuns, offset, entryIndex);
}

txeRun* txeParRunAt(txeDocument* document, std::int32_t offset, std::int32_t* entryIndex)
{
    return txeFindRun(document->paragraphRuns, offset, entryIndex);
}

txeStyleRecord* txeStyleAt(txeDocument* document, std::int32_t offset)
{
    const std::uint16_t index = StyleIndexAt(document, offset);
    return static_cast<txeStyleRecord*>(txeRecordPointer(document->styles, index, txeBeginUse::Yes));
}

namespace {

// The entry of the run holding the offset, looked for first from the entry before the hint to a few on from it.
std::int32_t EntryNear(const txeRun* runs, std::int32_t count, std::int32_t offset, std::int32_t hint)
{
    constexpr std::int32_t kNear = 4;
    // A hint of 7 tries entries 6 to 10. An entry is accepted when the offset lies between its
    // start and the next one's, so a wrong hint costs time but does not change the answer.
    for (std::int32_t at = std::max(hint - 1, 0); at < hint + kNear && at + 1 < count; ++at) {
        if (runs[at].runStart > offset)
            break;
        if (offset < runs[at + 1].runStart)
            return at;
    }
    return FindRunIndex(runs, count, offset);
}

} // namespace

txeParRecord* txeParAt(txeDocument* document, std::int32_t offset)
{
    std::uint16_t index = 0;
    {
        // Layout asks about the paragraph it asked about last, or one just after it, far more often than any other.
        // The entry found last is only a place to look first, so one kept for another list does no harm.
        thread_local std::int32_t lastEntry = 0;
        const std::int32_t count = txeGetRecordCount(document->paragraphRuns);
        const Runs runs(document->paragraphRuns);
        lastEntry = EntryNear(runs.get(), count, offset, lastEntry);
        index = runs[lastEntry].runIndex;
    }
    return static_cast<txeParRecord*>(txeRecordPointer(document->paragraphs, index, txeBeginUse::Yes));
}

void txeForEachRun(txeMemory runs, void* context, void (*proc)(void* context, txeRun* run, std::int32_t ordinal),
                   std::int32_t start, std::int32_t end)
{
    const std::int32_t count = txeGetRecordCount(runs);
    std::int32_t index = EntryAt(runs, start);
    Runs entries(runs);
    // The count is read once, so the procedure may alter an entry but must not add or remove any.
    for (std::int32_t ordinal = 0; index < count - 1; ++index, ++ordinal) {
        // The first run is visited even when the range is empty, so a caret still yields its run.
        if (ordinal > 0 && entries[index].runStart >= end)
            break;
        proc(context, &entries[index], ordinal);
    }
}

// Splits the run at the start, reassigns the runs up to the end and splits again there. Applying
// record 2 to offsets 3 to 6 of a text of 10 that is all record 1 gives starts 0, 3, 6 with
// records 1, 2, 1. Nothing is merged here, so a clean-up must follow.
void txeApplyToRuns(txeMemory runs, txeChangeRecord* change, txeRunProc proc, void* context, std::int32_t start,
                    std::int32_t end)
{
    txeDocument* document = change->document;
    change->records = TableOfRuns(document, runs);
    std::int32_t index = EntryAt(runs, start);
    Runs entries(runs);
    // Read before any change, because the entry covering the end may be given the new record
    // below.
    const std::uint16_t after = entries[EntryAt(runs, end)].runIndex;
    const txeRun first = entries[index];
    const std::int32_t size = document->textSize;
    // Two cases change an entry without splitting: an empty text, and an empty range at the text's
    // end where a run already starts.
    const bool inPlace = size == 0 || (start == end && end == first.runStart && end == size);
    // The empty paragraph after a final break holds no character, yet takes a run of its own at the text end.
    const bool finalParagraph = start == end && end == size && runs == document->paragraphRuns &&
                                (document->attributes & kTxeEndsWithBreak);
    // Anywhere else an empty range holds no character to format.
    if (!inPlace && !finalParagraph && start >= end)
        return;
    Touch(change, start, end);
    const std::uint16_t record = proc(change, &first, context);
    if (inPlace) {
        Reassign(change, entries[index], record, end);
        return;
    }
    if (record != first.runIndex) {
        if (start > first.runStart) {
            // The placeholder holds no use, so Reassign takes one for the new record and gives
            // none back; the entry before keeps its own for the text in front.
            InsertRun(runs, ++index, start, kTxeNoRecord);
            entries.Refresh();
        }
        Reassign(change, entries[index], record, std::min(end, entries[index + 1].runStart));
    }
    if (finalParagraph)
        return;
    std::int32_t next = index + 1;
    const std::int32_t sentinel = txeGetRecordCount(runs) - 1;
    for (; next < sentinel && entries[next].runStart < end; ++next) {
        const txeRun copy = entries[next];
        Reassign(change, entries[next], proc(change, &copy, context), std::min(end, entries[next + 1].runStart));
    }
    if (next < sentinel && entries[next].runStart == end)
        return;
    // Without this entry the last run visited would reach over the text behind the range. It is
    // added even if no record changed; where it is redundant, the clean-up takes it out again.
    InsertRun(runs, next, end, after);
    AddUses(document, change->records, after, 1);
}

// Swaps a block of entries in one deletion and one insertion. With records 1 and 2 at 0 and 8 in a
// text of 12, giving 3 at 2 and 4 at 5 with an end of 7 yields starts 0, 2, 5, 7, 8 with records
// 1, 3, 4, 1, 2.
void txeSetRunsInOrder(txeDocument* document, txeMemory runs, const std::vector<txeRun>& given, std::int32_t end)
{
    if (given.empty())
        return;
    const txeMemory table = TableOfRuns(document, runs);
    const std::int32_t first = EntryAt(runs, given.front().runStart);
    const std::int32_t last = EntryAt(runs, end);
    // An empty last range at the text's end gives its record to the place after the text, as an empty final
    // paragraph takes one; anywhere else the entry there already holds what follows the ranges.
    const bool endTakesLast = given.back().runStart == end && end == document->textSize;
    std::vector<txeRun> replaced(given.begin(), given.end());
    std::int32_t from = first;
    std::int32_t to = last + 1;
    {
        const Runs entries(runs);
        if (entries[first].runStart < given.front().runStart)
            ++from;
        // A run that starts exactly at the end stays. One that began earlier is carried on by an
        // extra entry at the end with its old record.
        if (entries[last].runStart == end && !endTakesLast)
            --to;
        else if (entries[last].runStart < end && !endTakesLast)
            replaced.push_back({end, entries[last].runIndex, 0});
        for (std::int32_t index = from; index < to; ++index)
            AddUses(document, table, entries[index].runIndex, -1);
    }
    // A count may touch zero between the two loops without losing its record, because deletion
    // waits for the clean-up.
    for (const txeRun& run : replaced)
        AddUses(document, table, run.runIndex, 1);
    const auto count = static_cast<std::int32_t>(replaced.size());
    // The two are equal when the ranges lie inside a single run, and nothing is replaced then.
    if (to > from)
        txeDeleteRecords(runs, from, to - from);
    std::copy(replaced.begin(), replaced.end(), static_cast<txeRun*>(txeInsertRecords(runs, from, count)));
    txeUnuseMemory(runs);
}

void txeAddStyleUses(txeDocument* document, std::uint16_t index, std::int32_t uses)
{
    if (index == kTxeNoRecord)
        return;
    txeMemoryUse<txeStyleRecord> styles(document->styles);
    txeStyleRecord& style = styles[index];
    style.useCount += uses;
    // One use of a style also moves its small-capitals record's count, so the linked record lasts
    // while the style is in use. A style linked to itself is counted once.
    if (style.styleValues[kTxeSmallCapsValue] != 0 && style.smallCapsIndex != index)
        styles[style.smallCapsIndex].useCount += uses;
}

void txeAddParUses(txeDocument* document, std::uint16_t index, std::int32_t uses)
{
    if (index == kTxeNoRecord)
        return;
    txeMemoryUse<txeParRecord>(document->paragraphs)[index].useCount += uses;
}

void txeMoveRecordUse(txeChangeRecord* change, std::uint16_t oldIndex, std::uint16_t newIndex)
{
    AddUses(change->document, change->records, oldIndex, -1);
    AddUses(change->document, change->records, newIndex, 1);
}

void txeFixRunIndexes(txeMemory runs, std::uint16_t deletedIndex, std::int32_t newRecordCount)
{
    // Every run holds a use of its record, so none names the deleted one; when it was the last none names one after.
    if (deletedIndex >= newRecordCount)
        return;
    const std::int32_t count = txeGetRecordCount(runs);
    Runs entries(runs);
    // The sentinel is included, since the index it repeats has to shift as well. With record 1
    // deleted, indexes 2 and 3 become 1 and 2 while 0 stays.
    for (std::int32_t index = 0; index < count; ++index) {
        std::uint16_t& record = entries[index].runIndex;
        if (record == kTxeNoRecord)
            continue;
        if (record > deletedIndex)
            --record;
        else if (record >= newRecordCount)
            record = static_cast<std::uint16_t>(newRecordCount - 1);
    }
}

void txeCleanUpRuns(txeDocument* document, txeChangeRecord* change)
{
    // A tab change cleans the paragraph kind. If no range was touched, the null pointer makes the
    // merge go through the whole array.
    CleanUpKinds(document, change->styleValues != nullptr, change->parValues != nullptr || change->tabs != nullptr,
                 change->touchedAny ? &change->touched : nullptr);
}

void txeCleanUp(txeDocument* document, txeRecordTables tables, const txeOffsetPair* touched)
{
    CleanUpKinds(document, tables != txeRecordTables::Paragraphs, tables != txeRecordTables::Styles, touched);
}

void txeFinishChange(txeDocument* document, txeChangeRecord* change, txeMemory rangeList, txeMarkForLayout invalidate)
{
    txeDisposeMemoryIfAny(rangeList);
    // Comes before the early return because an application that changed no record may still have
    // inserted an entry at the range's end.
    txeCleanUpRuns(document, change);
    if (change->changedRuns == 0 && !(document->attributes & kTxeChangedSinceDrawn))
        return;
    if (invalidate == txeMarkForLayout::Yes)
        txeInvalidateRange(document, change->leastStart, change->greatestEnd);
    if (change->changedRuns != 0) {
        document->attributes |= kTxeChangedSinceDrawn;
        ++document->changeCounter;
    }
}

// The paragraph pointer may be null, and then no paragraph use is taken. A later txeSetRunsAt
// spends one use of each kind, so it needs both taken here.
void txeRecordIndexesAt(txeDocument* document, std::int32_t offset, std::uint16_t* styleIndex,
                        std::uint16_t* parIndex, txeTakeUse takeUse)
{
    *styleIndex = StyleIndexAt(document, offset);
    if (takeUse == txeTakeUse::Yes)
        txeAddStyleUses(document, *styleIndex, 1);
    if (!parIndex)
        return;
    *parIndex = Runs(document->paragraphRuns)[EntryAt(document->paragraphRuns, offset)].runIndex;
    if (takeUse == txeTakeUse::Yes)
        txeAddParUses(document, *parIndex, 1);
}

void txeSetRunsAt(txeDocument* document, std::uint16_t styleIndex, std::uint16_t parIndex, std::int32_t offset)
{
    PutStyleBack(document, styleIndex, offset);
    PutParagraphBack(document, parIndex, offset);
}

std::uint16_t txeStyleIndexAtCaret(txeDocument* document)
{
    const std::int32_t caret = txeClampOffset(document, -1);
    // When the hook returns 0 for a caret past the start, the style comes from the character
    // before it: with a run starting at 5, a caret at 5 looks up offset 4.
    const bool withinParagraph = caret > 0 && document->hooks.ParagraphBoundsHook(document, nullptr) == 0;
    return StyleIndexAt(document, withinParagraph ? caret - 1 : caret);
}

void txeUpdateInsertionStyle(txeDocument* document)
{
    if (document->selectionRangeCount > 1)
        return;
    document->insertionStyle = txeStyleIndexAtCaret(document);
    txeRefreshInsertionStyle(document);
}

// Works on a copy, so the stored record, which runs may share, is not altered. A prepared style is
// measured before it is stored, and a result of 0 leaves the insertion style alone.
void txeRefreshInsertionStyle(txeDocument* document)
{
    txeStyleRecord style;
    txeGetRecord(document->styles, document->insertionStyle, &style);
    if (document->globals->prepareInsertedStyle(document, &style, txeClampOffset(document, -1)) == 0)
        return;
    txeMeasureStyle(document, &style);
    document->insertionStyle = txeAddStyle(document, kTxeInsertionStyleNotice, &style);
}

void txeSetInsertionStyle(txeMemory handle, const txeStyleRecord* given, txeFontRecord* font)
{
    txeMemoryUse<txeDocument> document(handle);
    txeStyleRecord style;
    if (given)
        style = *given;
    else
        txeGetRecord(document->styles, document->insertionStyle, &style);
    if (font) {
        // A negative result leaves the style with the font it already had.
        const std::int32_t fontIndex = txeAddFont(document.get(), font);
        if (fontIndex >= 0)
            style.fontIndex = static_cast<std::int16_t>(fontIndex);
    }
    document->insertionStyle = txeAddStyle(document.get(), kTxeInsertionStyleNotice, &style);
}

txeRun* txeFindMark(txeDocument* document, std::int32_t offset, std::int32_t* count)
{
    const txeMemory marks = document->thirdRuns;
    const std::int32_t total = txeGetRecordCount(marks);
    Runs entries(marks);
    const auto at = std::find_if(entries.get(), entries.get() + total,
                                 [&](const txeRun& entry) { return entry.runStart >= offset; });
    const auto index = static_cast<std::int32_t>(at - entries.get());
    if (count)
        *count = total - index;
    if (index == total)
        return nullptr;
    // This second use begins before entries ends its own on return, so the address handed out
    // stays good until the caller ends it.
    txeUseMemory(marks);
    return at;
}
