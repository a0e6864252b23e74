/*
 * Moves text between documents by inserting plain characters first and then laying styles,
 * paragraph formats and marks over them, since runs and marks can be set only at offsets that
 * already exist. Copying out and inserting both go through TransferPiece; they differ in who hears
 * of progress, where the pieces land and how sheets are matched. Record indices mean something
 * only within one document's tables, so each style, font and paragraph format is mapped into the
 * target's tables before its runs are set. Appending formatted text is a separate path, whose runs
 * already bear the document's own indices.
 */
#include "text-engine/txeTransfer.h"

#include "text-engine/txeDocument.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

using Document = txeMemoryUse<txeDocument>;

// Reports progress of a large transfer to one document's ProgressHook.
struct Progress {
    // The document whose hook is called: the source when copying out, the target when inserting.
    txeDocument* document = nullptr;
    std::int16_t operation = 0;
    std::int32_t done = 0;
    std::int32_t total = 0;

    void Advance(std::int32_t count)
    {
        // The count goes on even for a quiet transfer. It is the total that decides about reports,
        // not the amount done: a total of 24000 reports nothing, while one of 24001 reports from
        // the first piece on.
        done += count;
        if (total > kTxeQuietTransferSize)
            document->hooks.ProgressHook(document, operation, done, total);
    }
};

std::vector<std::uint8_t> ReadText(txeDocument* document, std::int32_t start, std::int32_t end)
{
    // Collects the range block by block. The result is shorter than the range when no text is
    // found at an offset, and empty when the end is not past the start.
    std::vector<std::uint8_t> bytes;
    // A negative difference would turn into a huge unsigned size, hence the lower bound of 0.
    bytes.reserve(static_cast<std::size_t>(std::max(end - start, 0)));
    for (std::int32_t at = start; at < end;) {
        txeMemory array = kTxeNoMemory;
        std::int32_t left = 0;
        const std::uint8_t* text = txeBlockTextPointer(document, at, &array, &left);
        if (!text)
            break;
        // With 300 characters left in the block and 200 still wanted, 200 are taken; with 500
        // wanted, 300 are taken and the next pass starts in the following block.
        const std::int32_t count = std::min(left, end - at);
        bytes.insert(bytes.end(), text, text + count);
        // Each pointer obtained leaves its block's text in use, so every pass releases it, and
        // does so after the bytes are copied.
        txeUnuseMemory(array);
        at += count;
    }
    return bytes;
}

// Raw text takes no pending insertion style while this lives.
class StNoInsertionStyle {
public:
    // The pending style is taken out of the document here and put back by the destructor, so the
    // insertions in between find none and the user's choice outlives them.
    explicit StNoInsertionStyle(txeDocument* document)
        : mDocument(document), mInsertionStyle(std::exchange(document->insertionStyle, kTxeNoRecord))
    {
    }
    ~StNoInsertionStyle() { mDocument->insertionStyle = mInsertionStyle; }
    // A copy would put the style back a second time, at the end of its own life.
    StNoInsertionStyle(const StNoInsertionStyle&) = delete;
    StNoInsertionStyle& operator=(const StNoInsertionStyle&) = delete;

private:
    txeDocument* mDocument;
    std::uint16_t mInsertionStyle;
};

void InsertRaw(txeDocument* target, const std::uint8_t* bytes, std::int32_t count, std::int32_t at)
{
    // The characters take the ordinary route of a typed string, without drawing; a caller that
    // wants the change shown redraws once at the end.
    txeInsertTyped(target->self, bytes, count, at, kTxeInputString, kTxeKeyPlain, kTxeDrawNone);
}

// Raw text goes in block by block.
void InsertText(txeDocument* target, const std::vector<std::uint8_t>& bytes, std::int32_t at, Progress* progress)
{
    const StNoInsertionStyle raw(target);
    const auto size = static_cast<std::int32_t>(bytes.size());
    // The lower bound of 1 keeps the loop moving when the maximum is 0 or less. With a maximum of
    // 1000, 2500 characters go in as 1000, 1000 and 500.
    const std::int32_t piece = std::max(target->globals->maximumBlockSize, 1);
    for (std::int32_t done = 0; done < size;) {
        const std::int32_t count = std::min(piece, size - done);
        InsertRaw(target, bytes.data() + done, count, at + done);
        done += count;
        progress->Advance(count);
    }
}

std::int32_t LastBlockLength(txeDocument* document)
{
    // Needs at least one block, as the last one is read without a check.
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    return blocks[count - 1].end - blocks[count - 1].start;
}

// Raw text goes in at the end in groups of pieces. Inserting a string rebalances the blocks, which splits only a
// block grown past the largest size, so each group closes with the piece that grows the last block past it: the
// blocks split where inserting the pieces one by one would split them. A piece larger than a block goes alone.
void AppendPieces(txeDocument* document, const std::vector<std::uint8_t>& bytes,
                  const std::vector<std::int32_t>& pieceLengths)
{
    // The lengths must add up to the byte count: only the bytes they cover are inserted, while the
    // caller places its runs by the byte count.
    const StNoInsertionStyle raw(document);
    const std::int32_t largest = document->globals->maximumBlockSize;
    // The pending group is [start, end) of the bytes: already passed over, not yet inserted.
    std::int32_t start = 0;
    std::int32_t end = 0;
    const auto insertGroup = [&] {
        // An empty group inserts nothing, so a group may be closed at any point without a check by
        // the caller.
        if (end > start)
            InsertRaw(document, bytes.data() + start, end - start, document->textSize);
        start = end;
    };
    for (const std::int32_t length : pieceLengths) {
        // What is pending goes in first, so that the oversized piece forms a group of its own.
        if (length > largest)
            insertGroup();
        end += length;
        // The last block is measured anew each time because an insertion may have split it. With a
        // largest size of 1000 and a last block of 900, pieces of 60 and 60 give 960, which waits,
        // then 1020, which closes the group at 120 characters.
        if (length > largest || LastBlockLength(document) + end - start > largest)
            insertGroup();
    }
    // The pieces left over never grew the last block past the largest size, so no test in the loop
    // closed their group.
    insertGroup();
}

// Gives [start, end) of the runs one record.
void SetRunsTo(txeDocument* document, txeMemory runs, std::int32_t start, std::int32_t end, std::uint16_t index)
{
    txeChangeRecord change;
    change.document = document;
    // The callback ignores the run it is shown and returns the index passed as context, so
    // whatever records the range had are replaced by this one.
    txeApplyToRuns(
        runs, &change,
        [](txeChangeRecord*, const txeRun*, void* context) { return *static_cast<const std::uint16_t*>(context); },
        &index, start, end);
}

// Each run's record over [its start, the next run's start) of the text appended at the offset.
void SetAppendedRuns(txeDocument* document, txeMemory runs, const std::vector<txeRun>& given, std::int32_t at,
                     std::int32_t size)
{
    // The starts count from the old end of the text, so a copy is shifted: with the old end at
    // 500, runs at 0 and 20 become 500 and 520, and the last reaches to 500 plus the size.
    std::vector<txeRun> placed(given);
    for (txeRun& run : placed)
        run.runStart += at;
    txeSetRunsInOrder(document, runs, placed, at + size);
}

// How a sheet's id goes into the target. A sheet is known by its id (a script finds its elements by it), and sheets
// of equal formats can stand for different things. Equal takes the first equal sheet; Matched first takes the
// target's sheet of the same id when equal (putting a kept copy back); Kept also keeps an id free in the target.
enum class SheetIds { Equal, Matched, Kept };

// A sheet of the source as a sheet of the target: one there as the ids ask, or a copy under a new id.
template <class Record>
std::int32_t MapSheet(txeDocument* target, Record sheet, std::int32_t Record::*id,
                      std::uint16_t (*add)(txeDocument*, std::int32_t, Record*), txeMemory table, SheetIds ids)
{
    // Saved because the comparisons below overwrite the sheet's id.
    const std::int32_t own = sheet.*id;
    std::int32_t greatest = 0;
    std::int32_t equal = 0;
    bool ownTaken = false;
    const std::int32_t count = txeGetRecordCount(table);
    for (std::int32_t index = 0; index < count; ++index) {
        Record candidate;
        txeGetRecord(table, index, &candidate);
        // The table holds ordinary records besides sheets. A sheet has a positive id, and a record
        // that follows a sheet bears that id negated.
        if (candidate.*id <= 0)
            continue;
        greatest = std::max(greatest, candidate.*id);
        // The sheet borrows the candidate's id for the comparison, so that two sheets differing in
        // nothing but their ids count as equal.
        sheet.*id = candidate.*id;
        const bool same = txeRecordsEqual(candidate, sheet);
        if (candidate.*id == own && same && ids != SheetIds::Equal)
            return own;
        // Reached with the same id when the formats differ or the ids don't matter; a taken id
        // can't be given to a copy.
        ownTaken = ownTaken || candidate.*id == own;
        if (same && equal == 0)
            equal = candidate.*id;
    }
    // Take a target with sheets 1 and 4 and a source sheet 3 that equals sheet 1. Kept stores a
    // copy under 3, as that id is free; Equal and Matched return 1. Were no sheet equal, those two
    // would store a copy under 5, one above the greatest.
    const bool keep = ids == SheetIds::Kept && !ownTaken && own > 0;
    if (equal != 0 && !keep)
        return equal;
    const std::int32_t given = keep ? own : greatest + 1;
    sheet.*id = given;
    // The flag marks the record as a sheet for the add; callers refer to it by the id returned, so
    // the index that the add gives back isn't needed.
    sheet.recordFlags |= kTxeStoreAsSheet;
    add(target, kTxeNewSheetNotice, &sheet);
    return given;
}

std::int16_t MapFont(txeDocument* source, txeDocument* target, const txeStyleRecord& style)
{
    // A font index belongs to one document, so the font itself is fetched from the source and
    // added to the target. A negative result of the add becomes index 0.
    txeFontRecord font = txeFontOfStyle(source, style);
    const std::int32_t index = txeAddFont(target, &font);
    return static_cast<std::int16_t>(std::max(index, 0));
}

std::uint16_t MapStyle(txeDocument* source, txeDocument* target, std::uint16_t index, SheetIds ids)
{
    // Maps the sheet first, as the style must bear the id the sheet has in the target, and adds
    // the style itself last.
    txeStyleRecord style;
    txeGetRecord(source->styles, index, &style);
    if (style.styleSheetId != 0) {
        if (const txeStyleRecord* found = txeFindStyleSheet(source, -style.styleSheetId, nullptr)) {
            // Copied before the table is released, since the pointer leads into the source's
            // table.
            txeStyleRecord sheet = *found;
            txeUnuseMemory(source->styles);
            // The sheet's font is mapped before the sheet is compared, because the target's sheets
            // hold the target's font indices.
            sheet.fontIndex = MapFont(source, target, sheet);
            style.styleSheetId =
                -MapSheet(target, sheet, &txeStyleRecord::styleSheetId, txeAddStyle, target->styles, ids);
        }
    }
    style.fontIndex = MapFont(source, target, style);
    return txeAddStyle(target, kTxeSetRecordNotice, &style);
}

std::uint16_t MapPar(txeDocument* source, txeDocument* target, std::uint16_t index, SheetIds ids)
{
    // Works as MapStyle does, but a paragraph format has no font index to map.
    txeParRecord paragraph;
    txeGetRecord(source->paragraphs, index, &paragraph);
    if (paragraph.parStyleSheetId != 0) {
        if (const txeParRecord* found = txeFindParStyleSheet(source, -paragraph.parStyleSheetId, nullptr)) {
            const txeParRecord sheet = *found;
            txeUnuseMemory(source->paragraphs);
            paragraph.parStyleSheetId =
                -MapSheet(target, sheet, &txeParRecord::parStyleSheetId, txeAddPar, target->paragraphs, ids);
        }
    }
    return txeAddPar(target, kTxeSetRecordNotice, &paragraph);
}

std::vector<txeRun> RunsOf(txeMemory runs)
{
    // A snapshot, closing entry included, so that the table need not stay in use while other
    // tables change.
    std::vector<txeRun> all(static_cast<std::size_t>(txeGetRecordCount(runs)));
    txeMemoryUse<txeRun> entries(runs);
    std::copy(entries.get(), entries.get() + all.size(), all.begin());
    return all;
}

void CopyStyleRuns(txeDocument* source, std::int32_t start, std::int32_t end, txeDocument* target,
                   std::int32_t at, SheetIds ids)
{
    const std::vector<txeRun> runs = RunsOf(source->styleRuns);
    std::vector<std::pair<std::uint16_t, std::uint16_t>> mapped;
    // The last entry only closes the run before it and has no characters of its own.
    for (std::size_t index = 0; index + 1 < runs.size(); ++index) {
        // Each run is clipped to the range and then shifted. With runs starting at 0, 10 and 30,
        // copying [5, 20) to offset 100 sets [100, 105) to the first record and [105, 115) to the
        // second.
        const std::int32_t from = std::max(runs[index].runStart, start);
        const std::int32_t to = std::min(runs[index + 1].runStart, end);
        if (from >= to)
            continue;
        const std::uint16_t record = runs[index].runIndex;
        // Several runs often share a record; each record is mapped once per call and its result
        // reused.
        auto known = std::find_if(mapped.begin(), mapped.end(), [&](const auto& pair) { return pair.first == record; });
        if (known == mapped.end())
            known = mapped.insert(mapped.end(), {record, MapStyle(source, target, record, ids)});
        SetRunsTo(target, target->styleRuns, at + from - start, at + to - start, known->second);
    }
}

txeOffsetPair ParagraphBoundsAt(txeDocument* document, std::int32_t offset)
{
    // The hook gets an empty pair at the offset and sets it to the bounds of the paragraph there.
    txeOffsetPair bounds{offset, offset};
    document->hooks.ParagraphBoundsHook(document, &bounds);
    return bounds;
}

std::uint16_t ParIndexAt(txeDocument* document, std::int32_t offset)
{
    // The index is read while the run table is still in use from the lookup.
    const std::uint16_t index = txeParRunAt(document, offset, nullptr)->runIndex;
    txeUnuseMemory(document->paragraphRuns);
    return index;
}

// Each source paragraph's format goes to the target paragraph that took its text when that paragraph lies inside
// the inserted text. With whole paragraphs a paragraph that begins inside the inserted text takes it too, and a
// source ending with a break gives the paragraph after the insertion the format of its own empty last paragraph,
// which a copy-out takes from the paragraph that followed the copied text. The paragraph the insertion begins in
// keeps its format: it is the target's.
void CopyParagraphFormats(txeDocument* source, std::int32_t start, std::int32_t end, txeDocument* target,
                          std::int32_t at, bool whole, SheetIds ids)
{
    const std::int32_t insertedEnd = at + end - start;
    for (std::int32_t offset = start; offset < end;) {
        const txeOffsetPair paragraph = ParagraphBoundsAt(source, offset);
        const txeOffsetPair received = ParagraphBoundsAt(target, at + offset - start);
        // Say paragraphs of 10, 10 and 10 characters go in at 105, inside a target paragraph that
        // starts at 100. The first lands in [100, 115), starts before 105 and is passed over;
        // [115, 125) takes its format; the last begins at 125 and runs on past 135, so it takes
        // its format only with whole paragraphs.
        if (received.start >= at && (whole || received.end <= insertedEnd))
            SetRunsTo(target, target->paragraphRuns, received.start, received.end,
                      MapPar(source, target, ParIndexAt(source, offset), ids));
        // Moves on by at least one character, so the loop ends even if the hook returns bounds
        // that don't reach past the offset.
        offset = std::max(paragraph.end, offset + 1);
    }
    if (whole && end == source->textSize && (source->attributes & kTxeEndsWithBreak)) {
        const txeOffsetPair after = ParagraphBoundsAt(target, insertedEnd);
        SetRunsTo(target, target->paragraphRuns, after.start, after.end,
                  MapPar(source, target, ParIndexAt(source, end), ids));
    }
}

// A copy ending with a break keeps, as its empty last paragraph, the format of the paragraph that followed it.
void KeepFollowingFormat(txeDocument* source, std::int32_t end, txeDocument* receiver, SheetIds ids)
{
    if (!(receiver->attributes & kTxeEndsWithBreak))
        return;
    const std::int32_t size = receiver->textSize;
    // Mapped before the run table is examined, as the format must first have an index in the
    // receiver.
    const std::uint16_t following = MapPar(source, receiver, ParIndexAt(source, end), ids);
    const txeMemory runs = receiver->paragraphRuns;
    // The last entry closes the table, so the last real run is the one before it: with 3 entries,
    // index 1.
    const std::int32_t last = txeGetRecordCount(runs) - 2;
    txeRun run;
    txeGetRecord(runs, last, &run);
    // A run that already starts at the text's end belongs to the empty last paragraph and just
    // changes its record. Otherwise a new run is put in ahead of the closing entry.
    if (run.runStart == size) {
        SetRunsTo(receiver, runs, size, size, following);
    } else {
        *static_cast<txeRun*>(txeInsertRecords(runs, last + 1, 1)) = txeRun{size, following, 0};
        txeUnuseMemory(runs);
        // The run was written straight into the table, so the use of its record is counted here by
        // hand.
        txeAddParUses(receiver, following, 1);
    }
    txeCleanUp(receiver, txeRecordTables::Paragraphs);
}

// The marks of both lists that meet the range, moved to the inserted place; their long data is copied.
void CopyRangeRecords(txeDocument* source, std::int32_t start, std::int32_t end, txeDocument* target,
                      std::int32_t at)
{
    for (const auto& [from, to] : {std::pair{source->firstMarks, target->firstMarks},
                                   std::pair{source->secondMarks, target->secondMarks}}) {
        // The last record closes the list and is not a mark to copy.
        const std::int32_t count = txeGetRecordCount(from) - 1;
        for (std::int32_t index = 0; index < count; ++index) {
            txeMarkRecord mark;
            txeGetRecord(from, index, &mark);
            // Marks that merely touch the range at either edge are left out.
            if (mark.end <= start || mark.start >= end)
                continue;
            // A mark over [5, 25) with the range [10, 20) going to 100 is cut to the range and
            // becomes [100, 110).
            mark.start = at + std::max(mark.start, start) - start;
            mark.end = at + std::min(mark.end, end) - start;
            if (mark.longData != kTxeNoMemory) {
                // The new mark gets memory of its own, under the target's tag, so that marks in
                // two documents don't share one piece of data.
                const txeMemory copy = txeAllocMemoryWithTag(target->globals->memory, txeGetRecordSize(mark.longData),
                                                             0, 0, txeClearRecords::No, target->memoryTag);
                txeCopyMemory(mark.longData, copy);
                mark.longData = copy;
            }
            const std::int32_t targetCount = txeGetRecordCount(to);
            std::int32_t place = 0;
            {
                // The list stays ordered by start, a new mark going after those with the same
                // start. The search stops short of the closing record, and the inner scope ends
                // the use of the list before a record is inserted.
                txeMemoryUse<txeMarkRecord> marks(to);
                while (place < targetCount - 1 && marks[place].start <= mark.start)
                    ++place;
            }
            *static_cast<txeMarkRecord*>(txeInsertRecords(to, place, 1)) = mark;
            txeUnuseMemory(to);
        }
    }
}

// One piece of the source's text [start, end) into the target at the offset.
void TransferPiece(txeDocument* source, std::int32_t start, std::int32_t end, txeDocument* target,
                   std::int32_t at, bool textOnly, bool whole, SheetIds ids, Progress* progress)
{
    // The text must come first: the calls below address the target by offsets inside the inserted
    // characters and ask it for paragraph bounds that include them.
    InsertText(target, ReadText(source, start, end), at, progress);
    if (!textOnly) {
        CopyStyleRuns(source, start, end, target, at, ids);
        CopyParagraphFormats(source, start, end, target, at, whole, ids);
        CopyRangeRecords(source, start, end, target, at);
        txeCleanUp(target, txeRecordTables::Both);
    }
    // Done for plain text too, and after the formats are set, so that layout sees the final ones.
    txeInvalidateRange(target, at, at + end - start);
}

std::int32_t TotalLength(const std::vector<txeOffsetPair>& ranges)
{
    std::int32_t total = 0;
    for (const txeOffsetPair& range : ranges)
        total += range.end - range.start;
    return total;
}

void CopyInto(txeDocument* source, txeDocument* receiver, const std::vector<txeOffsetPair>& list, SheetIds ids)
{
    Progress progress{source, kTxeProgressCopyOut, 0, TotalLength(list)};
    // The receiver takes over this attribute as the source has it, set or clear, so that a later
    // insertion treats the paragraphs the same way.
    receiver->attributes2 = (receiver->attributes2 & ~kTxeWholeParagraphs) | (source->attributes2 & kTxeWholeParagraphs);
    std::vector<txeOffsetPair> pieces;
    for (const txeOffsetPair& range : list) {
        // The receiver's size is read anew for each range, which puts the pieces one right after
        // another.
        TransferPiece(source, range.start, range.end, receiver, receiver->textSize,
                      false, (source->attributes2 & kTxeWholeParagraphs) != 0, ids, &progress);
        // The list keeps the gaps that the text loses: ranges [10, 20) and [40, 45) leave 15
        // adjoining characters but are stored as [0, 10) and [30, 35).
        pieces.push_back({range.start - list.front().start, range.end - list.front().start});
    }
    if (!list.empty())
        KeepFollowingFormat(source, list.back().end, receiver, ids);
    // An earlier list is replaced, not extended. With no ranges the new list stays empty, which
    // txeDocumentPieces reads as one piece of the whole text.
    txeDisposeMemoryIfAny(receiver->textRanges);
    receiver->textRanges = txeAllocMemoryWithTag(receiver->globals->memory, sizeof(txeOffsetPair), 0, 0,
                                                 txeClearRecords::No, receiver->memoryTag);
    if (!pieces.empty()) {
        auto* stored = static_cast<txeOffsetPair*>(
            txeAppendRecords(receiver->textRanges, static_cast<std::int32_t>(pieces.size()), txeClearRecords::No));
        std::copy(pieces.begin(), pieces.end(), stored);
        txeUnuseMemory(receiver->textRanges);
    }
    if (receiver->selectionRangeCount == 0)
        txeUpdateInsertionStyle(receiver);
}

} // namespace

std::vector<txeOffsetPair> txeDocumentPieces(txeDocument* document)
{
    const std::int32_t count = document->textRanges ? txeGetRecordCount(document->textRanges) : 0;
    // A missing and an empty list are treated alike, so the result has at least one piece;
    // txeInsertDocument relies on that when it takes the first.
    if (count == 0)
        return {{0, document->textSize}};
    std::vector<txeOffsetPair> pieces(static_cast<std::size_t>(count));
    txeMemoryUse<txeOffsetPair> ranges(document->textRanges);
    std::copy(ranges.get(), ranges.get() + count, pieces.begin());
    return pieces;
}

txeMemory txeCopyOut(txeMemory handle, txeMemory given, const txeOffsetPair* range)
{
    Document source(handle);
    return txeCopyRangesOut(source.get(), given,
                            txeRangeList(source.get(), range, txeRangeWidening::AsGiven, txeRangeTrim::Keep));
}

txeMemory txeCopyRangesOut(txeDocument* source, txeMemory given, const std::vector<txeOffsetPair>& list,
                           txeSheetIds ids)
{
    const txeMemory receiver = given ? given : txeNewDocument(source->globals);
    if (receiver == kTxeNoMemory)
        return kTxeNoMemory;
    // A failure is caught here and becomes an empty result instead of reaching the caller.
    bool failed = false;
    txeTry(
        source->globals->memory, [&] {
            CopyInto(source, Document(receiver).get(), list,
                     ids == txeSheetIds::Kept ? SheetIds::Kept : SheetIds::Equal);
        },
        [&](txeErrorCode) { failed = true; });
    if (!failed)
        return receiver;
    // Only a document made here is disposed. One that was handed in stays the caller's, along with
    // whatever was copied into it before the failure.
    if (!given)
        txeDisposeDocument(receiver);
    return kTxeNoMemory;
}

txeMemory txeCopyRangeOut(txeMemory document, const txeOffsetPair* range)
{
    return txeCopyOut(document, kTxeNoMemory, range);
}

void txeInsertDocument(txeMemory targetHandle, txeMemory sourceHandle, std::int32_t offset, txeTransferContent content,
                       txeDrawMode drawMode, txeTransferParagraphs paragraphs)
{
    Document target(targetHandle);
    Document source(sourceHandle);
    if (drawMode != kTxeDrawNone)
        txeHideSelection(target.get(), txeOwnBracket::Yes);
    // Selected text goes whatever the offset is, and before the offset is settled, so a given
    // offset counts in the text as it is after the deletion.
    if (target->selectionRangeCount > 0)
        txeDeleteRange(targetHandle, nullptr, kTxeDrawNone);
    const std::int32_t at = std::clamp(offset == -1 ? txeClampOffset(target.get(), -1) : offset, 0,
                                       target->textSize);
    // Each piece inserted may move the counter. It is noted after the deletion and set to one more
    // at the end, so all the pieces together count as a single change.
    const std::int32_t changeCounter = target->changeCounter;
    const bool whole = paragraphs == txeTransferParagraphs::Whole || (source->attributes2 & kTxeWholeParagraphs);
    const std::vector<txeOffsetPair> pieces = txeDocumentPieces(source.get());
    Progress progress{target.get(), kTxeProgressInsert, 0, source->textSize};
    // Walks the source's text without gaps, while the place in the target follows the list of
    // pieces with its gaps.
    std::int32_t sourceAt = 0;
    for (const txeOffsetPair& piece : pieces) {
        // The list may cover more than the text the source holds; the last piece is then cut, and
        // any after it are dropped.
        const std::int32_t length = std::min(piece.end - piece.start, source->textSize - sourceAt);
        if (length <= 0)
            break;
        // Pieces [0, 10) and [30, 35) inserted at 100 go to 100 and 130, the second counted with
        // the first already in the text. A place past the end becomes the end.
        const std::int32_t place = std::clamp(at + piece.start - pieces.front().start, 0, target->textSize);
        TransferPiece(source.get(), sourceAt, sourceAt + length, target.get(), place,
                      content == txeTransferContent::TextOnly, whole,
                      whole ? SheetIds::Matched : SheetIds::Equal, &progress);
        sourceAt += length;
    }
    target->changeCounter = changeCounter + 1;
    if (drawMode != kTxeDrawNone)
        txeRedrawChange(target.get(), at, -1, drawMode);
}

void txeAppendFormatted(txeMemory handle, const std::vector<std::uint8_t>& bytes,
                        const std::vector<std::int32_t>& pieceLengths, const std::vector<txeRun>& styleRuns,
                        const std::vector<txeRun>& parRuns)
{
    Document document(handle);
    // Taken before the append, which moves the end of the text; the runs and the layout marking
    // below count from here.
    const std::int32_t at = document->textSize;
    const auto size = static_cast<std::int32_t>(bytes.size());
    AppendPieces(document.get(), bytes, pieceLengths);
    // The runs go in after the characters they cover, and without mapping, as their indices are
    // already those of this document's tables.
    SetAppendedRuns(document.get(), document->styleRuns, styleRuns, at, size);
    SetAppendedRuns(document.get(), document->paragraphRuns, parRuns, at, size);
    txeCleanUp(document.get(), txeRecordTables::Both);
    txeInvalidateRange(document.get(), at, at + size);
}

void txePasteDocument(txeMemory target, txeMemory source, std::int32_t offset, txeDrawMode drawMode)
{
    // Formats come along, and paragraphs go in whole only if the source bears that attribute.
    txeInsertDocument(target, source, offset, txeTransferContent::Formatted, drawMode, txeTransferParagraphs::AsCopied);
}
