/*
 * Undo works by keeping a copy of whatever an action is about to change and swapping it back
 * later. txePrepareUndo must run before the action: it copies the selection, text, formats or
 * shapes into a txeUndoRecord, or extends the previous typing record. txePerformUndo dispatches on
 * the record's firstKind, first builds the opposite record from the present state if a redo is
 * wanted, then edits the document. The kind field is only what gets reported and tells undo from
 * redo by its sign. Failures are raised inside txeTry, whose handlers lead to the half-made record
 * being disposed of.
 */
#include "text-engine/txeUndo.h"

#include "text-engine/internal/txeCaretMove.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeDocumentPasses.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeTextBlock.h"
#include "text-engine/txeTransfer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Document = txeMemoryUse<txeDocument>;
using Record = txeMemoryUse<txeUndoRecord>;

// Arrays of undo records belong to no document: they outlive the edits of any one.
constexpr txeMemoryTag kNoDocument = 0;
constexpr std::int16_t kGrowth = 4;
// These codes tell a style's or paragraph's procedures why they are called: formats saved or
// restored as a whole, a format kept by an undo record, and a record letting its formats go. The
// last one goes with the range notice sent after deleted characters are put back.
constexpr std::int32_t kRestoredNotice = 1;
constexpr std::int32_t kSavedNotice = 2;
constexpr std::int32_t kDisposedNotice = 12;
constexpr std::int32_t kRestoredRangeNotice = 3;

txeMemory NewArray(txeMemoryGlobals* memory, std::uint16_t recordSize)
{
    return txeAllocMemoryWithTag(memory, recordSize, 0, kGrowth, txeClearRecords::No, kNoDocument);
}

// The record size comes from the source, so this serves arrays of any record type. The caller owns
// the copy, and later changes to the document's array do not reach it.
txeMemory CopyArray(txeMemoryGlobals* memory, txeMemory source)
{
    const txeMemory copy = NewArray(memory, txeGetRecordSize(source));
    txeCopyMemory(source, copy);
    return copy;
}

// The caller owns the array. An empty list still gives a real array with no records, not
// kTxeNoMemory.
template <class Item>
txeMemory ArrayOf(txeMemoryGlobals* memory, const std::vector<Item>& items)
{
    const txeMemory array = NewArray(memory, sizeof(Item));
    if (!items.empty()) {
        auto* stored =
            static_cast<Item*>(txeAppendRecords(array, static_cast<std::int32_t>(items.size()), txeClearRecords::No));
        std::copy(items.begin(), items.end(), stored);
        txeUnuseMemory(array);
    }
    return array;
}

// Returns a copy, so callers may change or dispose of the array while they walk the items, but
// changes to the items do not reach the array. No array gives an empty list, which lets callers
// pass record members that were not filled in.
template <class Item>
std::vector<Item> ItemsOf(txeMemory array)
{
    if (array == kTxeNoMemory)
        return {};
    std::vector<Item> items(static_cast<std::size_t>(txeGetRecordCount(array)));
    txeMemoryUse<Item> stored(array);
    std::copy(stored.get(), stored.get() + items.size(), items.begin());
    return items;
}

// The selected ranges, or the caret as one empty range.
std::vector<txeOffsetPair> SelectionOf(txeDocument* document)
{
    // The result has at least one range, which is what lets PrepareKind take front() and back()
    // without a check.
    std::vector<txeOffsetPair> ranges = txeSelectedRanges(document);
    if (ranges.empty()) {
        const std::int32_t caret = txeClampOffset(document, -1);
        ranges.push_back({caret, caret});
    }
    return ranges;
}

// A single empty range, or no range at all, becomes a caret, and only then is the insertion style
// updated. Anything else goes through a temporary array that is disposed of here. This is the
// counterpart of SelectionOf: {7, 7} puts the caret back at 7.
void Select(txeDocument* document, const std::vector<txeOffsetPair>& ranges)
{
    if (ranges.empty() || (ranges.size() == 1 && ranges[0].start == ranges[0].end)) {
        txeSetCaretOffset(document->self, ranges.empty() ? 0 : ranges[0].start);
        txeUpdateInsertionStyle(document);
        return;
    }
    const txeMemory list = ArrayOf(document->globals->memory, ranges);
    txeSetSelectionRanges(document->self, list, 0);
    txeDisposeMemory(list);
}

void SelectRange(txeDocument* document, txeOffsetPair range)
{
    Select(document, {range});
}

// No saved document counts as length 0, so callers can add this to an offset whether or not the
// action replaced a selection.
std::int32_t SavedLength(txeMemory saved)
{
    return saved ? txeTextSize(saved) : 0;
}

// Frees what the record keeps, telling the saved formats they go.
void Empty(txeUndoRecord* record)
{
    if (record->savedDocument)
        txeDisposeDocument(record->savedDocument);
    if (record->styles) {
        // Each style must hear how many saved characters used it before it hears that it is gone.
        // Characters with style indexes 0, 0, 1 give the counts 2 and 1. The procedures get no
        // document, since the record belongs to none.
        std::vector<txeStyleRecord> styles = ItemsOf<txeStyleRecord>(record->styles);
        std::vector<std::int32_t> counts(styles.size(), 0);
        for (const txeSavedCharacter& saved : ItemsOf<txeSavedCharacter>(record->characters))
            ++counts[saved.style];
        for (std::size_t index = 0; index < styles.size(); ++index) {
            styles[index].styleProcs.rangeNotice2(nullptr, &styles[index], kDisposedNotice, 0, counts[index]);
            styles[index].styleProcs.recordDeleted(nullptr, &styles[index], kDisposedNotice);
        }
    }
    // Each deletion notice here answers the recordCreated call that SavedFormatIndex made when it
    // added the paragraph format to the list.
    for (txeParRecord& paragraph : ItemsOf<txeParRecord>(record->paragraphs))
        paragraph.parProcs.recordDeleted(nullptr, &paragraph, kDisposedNotice);
    for (const txeMemory array : {record->characters, record->styles, record->paragraphs, record->ranges,
                                  record->savedShape, record->savedValues, record->savedLayout})
        txeDisposeMemoryIfAny(array);
    // The globals survive the reset because Prepare empties a typing record that cannot be
    // continued and then fills the same one again.
    txeGlobals* globals = record->globals;
    *record = txeUndoRecord{};
    record->globals = globals;
}

// Sets what all new records start from: both kinds equal, the current selection, and every offset
// at the caret. PrepareTyping and PrepareKind then override what their kind needs. It overwrites
// ranges without disposing of it, so the record must be new or emptied.
void Fresh(txeDocument* document, txeUndoRecord* record, std::int16_t kind)
{
    record->kind = record->firstKind = kind;
    record->ranges = ArrayOf(document->globals->memory, SelectionOf(document));
    record->firstOffset = record->endOffset = txeClampOffset(document, -1);
    record->secondRange = {record->firstOffset, record->firstOffset};
}

// Raises out of memory when the copy cannot be made, so it has to run inside the txeTry of
// txePrepareUndo or txePerformUndo.
void SaveText(txeDocument* document, txeUndoRecord* record, const std::vector<txeOffsetPair>& ranges)
{
    record->savedDocument = txeCopyRangesOut(document, kTxeNoMemory, ranges, txeSheetIds::Kept);
    if (record->savedDocument == kTxeNoMemory)
        txeThrow(document->globals->memory, kTxeOutOfMemory, 0);
}

// A copy of the selection when ranges are selected (a caret has no text to keep).
void SaveSelectedText(txeDocument* document, txeUndoRecord* record)
{
    if (document->selectionRangeCount > 0)
        SaveText(document, record, txeSelectedRanges(document));
}

// Returns the format's index in the list, creating the list on first use and adding the format
// only when no equal one is there. With two formats known, a third different one gets index 2.
// Only an added format is announced with recordCreated, so Empty sends one deletion per list
// entry, however many characters share it.
template <class Format>
std::uint16_t SavedFormatIndex(txeDocument* document, txeMemory* list, const Format& format)
{
    if (*list == kTxeNoMemory)
        *list = NewArray(document->globals->memory, sizeof(Format));
    const std::vector<Format> known = ItemsOf<Format>(*list);
    for (std::size_t index = 0; index < known.size(); ++index) {
        if (txeRecordsEqual(known[index], format))
            return static_cast<std::uint16_t>(index);
    }
    auto* stored = static_cast<Format*>(txeAppendRecords(*list, 1, txeClearRecords::No));
    *stored = format;
    if constexpr (std::is_same_v<Format, txeStyleRecord>)
        stored->styleProcs.recordCreated(document, stored, kSavedNotice);
    else
        stored->parProcs.recordCreated(document, stored, kSavedNotice);
    // The procedures above work on the stored record itself, so the list may be let go only after
    // they have run.
    txeUnuseMemory(*list);
    return static_cast<std::uint16_t>(known.size());
}

// The format is copied out before the paragraphs are let go, because the pointer from txeParAt is
// good only until then.
txeParRecord ParagraphAt(txeDocument* document, std::int32_t offset)
{
    const txeParRecord paragraph = *txeParAt(document, offset);
    txeUnuseMemory(document->paragraphs);
    return paragraph;
}

// Keeps the whole character the key is about to delete, in text order, with its formats.
void SaveDeletedCharacter(txeDocument* document, txeUndoRecord* record, bool backspace, std::int32_t position)
{
    // At the start of the text a backspace deletes nothing, and at the end neither does a forward
    // delete, so the record stays as it is.
    if ((backspace && position == 0) || (!backspace && position >= document->textSize))
        return;
    // Asks where the caret would step without moving it, which finds the whole character even when
    // it takes several bytes. For a backspace at 10 over a two-byte character, other is 8, and the
    // range becomes 8 to 10. Taking the minimum and maximum makes the range ascend for both
    // directions.
    const std::int32_t other = txeCaretStep(document, backspace ? -1 : 1, kTxeKeyPlain, txeSetSelection::No);
    const std::int32_t start = std::min(position, other);
    const std::int32_t end = std::max(position, other);
    if (start == end || txeHiddenAt(document, start))
        return;
    std::vector<txeSavedCharacter> saved;
    // One entry is kept per byte, so a two-byte character gives two entries, each with its own
    // format indexes. That way an entry's place in the list is also its distance from firstOffset
    // when the text is put back.
    for (std::int32_t offset = start; offset < end; ++offset) {
        txeMemory text = kTxeNoMemory;
        const std::uint8_t byte = *txeBlockTextPointer(document, offset, &text, nullptr);
        txeUnuseMemory(text);
        const txeStyleRecord style = *txeStyleAt(document, offset);
        txeUnuseMemory(document->styles);
        const txeParRecord paragraph = ParagraphAt(document, offset);
        // Deleting a paragraph break merges two paragraphs, so the format of the one starting at
        // offset + 1 is kept as well. InsertSavedCharacters applies it last.
        const bool paragraphEnd = txeCharClassAt(document->self, offset, kTxeClassParagraphEnd) & kTxeClassParagraphEnd;
        const std::uint16_t following =
            paragraphEnd ? SavedFormatIndex(document, &record->paragraphs, ParagraphAt(document, offset + 1))
                         : kTxeNoRecord;
        saved.push_back({byte, SavedFormatIndex(document, &record->styles, style),
                         SavedFormatIndex(document, &record->paragraphs, paragraph), following});
    }
    if (record->characters == kTxeNoMemory)
        record->characters = NewArray(document->globals->memory, sizeof(txeSavedCharacter));
    // Backspaces eat the text from right to left, so each new character goes in front of those
    // already kept; forward deletes add at the end. Backspacing over "abc" keeps "c", then "bc",
    // then "abc".
    const std::int32_t at = backspace ? 0 : txeGetRecordCount(record->characters);
    auto* place = static_cast<txeSavedCharacter*>(
        txeInsertRecords(record->characters, at, static_cast<std::int32_t>(saved.size())));
    std::copy(saved.begin(), saved.end(), place);
    txeUnuseMemory(record->characters);
    // A backspace moves the caret back; a forward delete leaves it where the record goes on.
    if (backspace) {
        // With the caret at 10, two backspaces over one-byte characters bring endOffset to 9 and
        // then 8, and firstOffset follows. Continues compares the next key's position with
        // endOffset, and PerformDelete puts the text back at firstOffset.
        record->endOffset -= end - start;
        record->firstOffset = std::min(record->firstOffset, record->endOffset);
        record->secondRange.end = std::min(record->secondRange.end, record->endOffset);
    }
}

// First kinds a record can be prepared with: the typing kinds are never negative.
bool IsKnownKind(std::int16_t kind)
{
    // Accepts 1 to 13 and their negatives except -1, -2 and -4. Redo records are made through
    // Prepare directly and do not pass this check.
    return kind != 0 && std::abs(kind) <= kTxeUndoInsertAt &&
           (kind > 0 || (kind != -kTxeUndoTyping && kind != -kTxeUndoBackspace && kind != -kTxeUndoForwardDelete));
}

bool IsTypingKind(std::int16_t kind)
{
    return kind == kTxeUndoTyping || kind == kTxeUndoBackspace || kind == kTxeUndoForwardDelete;
}

void PrepareTyping(txeDocument* document, txeUndoRecord* record, std::int16_t kind, bool continued)
{
    // Keys still waiting in the key buffer are not in the text yet, so they are added to the
    // caret's offset to give the place where this key will act. Continues computes the position
    // the same way, and the two must agree.
    const std::int32_t position = txeClampOffset(document, -1) + txeGetRecordCount(document->keyBuffer);
    if (!continued) {
        Fresh(document, record, kind);
        record->endOffset = position;
        // The first key over a selection replaces or deletes it, so the selected text is saved
        // whole. For a delete key that is the entire action: the record reports a backspace, and
        // no single character is saved on top.
        if (document->selectionRangeCount > 0) {
            SaveSelectedText(document, record);
            if (kind != kTxeUndoTyping) {
                record->kind = kTxeUndoBackspace;
                return;
            }
        }
    }
    // Each typed key lengthens the recorded text by one. Typing three keys at caret 5 leaves
    // firstOffset at 5 and endOffset at 8, and PerformRemoval later deletes exactly 5 to 8.
    if (kind == kTxeUndoTyping)
        ++record->endOffset;
    else if (document->selectionRangeCount == 0)
        SaveDeletedCharacter(document, record, kind == kTxeUndoBackspace, position);
}

// A typing record goes on only while the same key kind follows, nothing is selected and the
// position is where the last key left off. After typing that ended at 8, a key at 8 joins the
// record, while a key at 20 starts afresh.
bool Continues(txeDocument* document, const txeUndoRecord& previous, std::int16_t kind)
{
    const std::int32_t position = txeClampOffset(document, -1) + txeGetRecordCount(document->keyBuffer);
    return previous.firstKind == kind && previous.kind == kind && position == previous.endOffset &&
           document->selectionRangeCount == 0;
}

// Sorting by start lets PrepareKind take the first range's start and the last range's end as the
// bounds of the record.
std::vector<txeOffsetPair> RangesOf(txeDocument* document, txeMemory given)
{
    std::vector<txeOffsetPair> ranges = given ? ItemsOf<txeOffsetPair>(given) : SelectionOf(document);
    std::sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    return ranges;
}

// The kind comes in without its sign, because an undo and its redo keep the same things. Which
// value list goes with which shape must match RestoreShapes: list B with the page area, list A
// with the exclusion area, none with the visible area.
void SaveShapes(txeDocument* document, txeUndoRecord* record, std::int16_t kind)
{
    txeMemoryGlobals* memory = document->globals->memory;
    switch (kind) {
    case kTxeUndoPageArea:
        record->savedShape = CopyArray(memory, document->pageArea);
        record->savedValues = CopyArray(memory, document->valueListB);
        return;
    case kTxeUndoVisibleArea:
        record->savedShape = CopyArray(memory, document->visibleArea);
        return;
    case kTxeUndoExclusionArea:
        record->savedShape = CopyArray(memory, document->exclusionArea);
        record->savedValues = CopyArray(memory, document->valueListA);
        return;
    default:
        // The layout is a plain member of the document, not an array, so it is wrapped as an array
        // of one record. RestoreShapes reads it back as record 0.
        record->savedLayout = ArrayOf(memory, std::vector<txeLayoutRecord>{document->layout});
        record->savedShape = CopyArray(memory, document->pageArea);
        record->savedValues = CopyArray(memory, document->valueListB);
    }
}

void PrepareKind(txeDocument* document, txeUndoRecord* record, std::int16_t kind, const txeUndoArgument& argument)
{
    const std::int16_t size = static_cast<std::int16_t>(std::abs(kind));
    Fresh(document, record, kind);
    switch (kind) {
    case kTxeUndoRanges: {
        const std::vector<txeOffsetPair> ranges = RangesOf(document, argument.ranges);
        // Fresh has already stored the selection here, so that array is released before the sorted
        // ranges take its place.
        txeDisposeMemory(record->ranges);
        record->ranges = ArrayOf(document->globals->memory, ranges);
        SaveText(document, record, ranges);
        record->firstOffset = ranges.front().start;
        record->endOffset = ranges.back().end;
        return;
    }
    // Performing this kind selects the ranges and deletes them, so their places are all that is
    // kept. The text is saved later, when that deletion makes its own opposite record.
    case -kTxeUndoRanges:
        txeDisposeMemory(record->ranges);
        record->ranges = ArrayOf(document->globals->memory, RangesOf(document, argument.ranges));
        return;
    case kTxeUndoInsertDocument: {
        Document inserted(argument.document);
        const std::vector<txeOffsetPair> pieces = txeDocumentPieces(inserted.get());
        // The end is worked out before the insertion from the span of the pieces. Pieces running
        // from 0 to 12 inserted at 30 give a record for 30 to 42.
        record->endOffset = record->firstOffset + pieces.back().end - pieces.front().start;
        SaveSelectedText(document, record);
        return;
    }
    case kTxeUndoInsertCharacters:
    case kTxeUndoInsertObject:
    case kTxeUndoInsertAt:
        // An insertion at a given offset leaves the selection alone, so no selected text is saved.
        // Setting firstKind to kTxeUndoInsertCharacters makes Perform treat it as inserted
        // characters, as it has no case for kTxeUndoInsertAt itself, while kind still reports the
        // original action.
        if (kind == kTxeUndoInsertAt) {
            record->firstKind = kTxeUndoInsertCharacters;
            record->firstOffset = std::clamp(argument.offset, 0, document->textSize);
        } else {
            SaveSelectedText(document, record);
        }
        // An object is taken to fill two places in the text, whatever count the caller passed.
        record->endOffset = record->firstOffset + (kind == kTxeUndoInsertObject ? 2 : argument.count);
        return;
    case kTxeUndoFormats:
    case -kTxeUndoFormats:
        record->savedDocument = txeSaveFormats(document);
        return;
    case -kTxeUndoInsertDocument:
    case -kTxeUndoInsertCharacters:
    case -kTxeUndoInsertObject:
    case -kTxeUndoInsertAt: {
        // Deletions of the selection keep what they delete.
        const std::vector<txeOffsetPair> ranges = SelectionOf(document);
        // Used for redo: PerformRemoval selects the inserted text before it asks for this record,
        // so the selection saved here is the text about to be removed.
        record->firstOffset = ranges.front().start;
        record->endOffset = ranges.back().end;
        SaveSelectedText(document, record);
        return;
    }
    default:
        SaveShapes(document, record, size);
    }
}


// The record starts cleared, which lets Empty tell members that were filled from those that were
// not, even after a failure halfway through.
txeMemory NewRecord(txeDocument* document)
{
    const txeMemory handle = txeAllocMemoryWithTag(document->globals->memory, sizeof(txeUndoRecord), 1, kGrowth,
                                                   txeClearRecords::Yes, kNoDocument);
    Record(handle)->globals = document->globals;
    return handle;
}

// Makes (or for typing continues) the record; raises on failure with whatever it made left in *made.
void Prepare(txeDocument* document, std::int16_t kind, const txeUndoArgument& argument, txeMemory* made)
{
    txeMemory handle = kTxeNoMemory;
    bool continued = false;
    // Only the typing kinds look at the previous record. When it cannot be continued, its contents
    // are released and the same handle is filled anew, so the caller gets back the handle it
    // passed in and must not dispose of the old one separately.
    if (IsTypingKind(kind) && argument.previous) {
        handle = argument.previous;
        Record previous(handle);
        continued = Continues(document, *previous.get(), kind);
        if (!continued)
            Empty(previous.get());
    } else {
        handle = NewRecord(document);
    }
    *made = handle;
    Record record(handle);
    if (IsTypingKind(kind))
        PrepareTyping(document, record.get(), kind, continued);
    else
        PrepareKind(document, record.get(), kind, argument);
}

// Performing one record, with the redo record it makes.
struct Performer {
    txeDocument* document;
    // A shallow copy of the caller's record. The handles in it still belong to the original, so
    // performing may read them but must not dispose of them.
    txeUndoRecord record;
    bool makeRedo;
    std::vector<txeOffsetPair> before;  // the selection a redo gives back
    // Prepare writes the new handle here before filling it, so that txePerformUndo can dispose of
    // it if a later step raises.
    txeMemory redo = kTxeNoMemory;
};

// Gives the kind that the redo reports, which can differ from the way it is performed. Undoing
// typing (kind 1) makes a redo performed as -5 but reported as -1; undoing that one reports 1
// again. An insertion at an offset likewise goes from 13 to -13, though it is performed as 7 and
// -7.
std::int16_t RedoCurrentKind(const txeUndoRecord& record, std::int16_t redoFirstKind)
{
    if (IsTypingKind(record.firstKind) || record.kind != record.firstKind)
        return static_cast<std::int16_t>(-record.kind);
    return redoFirstKind;
}

// Has to be called before the document is changed, since Prepare copies its present state, and
// after the caller has selected the text that is about to go.
void MakeRedo(Performer* performer, std::int16_t firstKind, const txeUndoArgument& argument)
{
    if (!performer->makeRedo)
        return;
    Prepare(performer->document, firstKind, argument, &performer->redo);
    Record redo(performer->redo);
    redo->kind = RedoCurrentKind(performer->record, firstKind);
    // Performing moves the selection about, so the one noted at the start replaces what Prepare
    // saw. Range records are left alone, because their ranges are what they act on and not just a
    // selection to give back.
    if (std::abs(firstKind) != kTxeUndoRanges) {
        txeDisposeMemoryIfAny(redo->ranges);
        redo->ranges = ArrayOf(performer->document->globals->memory, performer->before);
    }
}

// Gives no offset of its own: the callers put the caret or the selection in place first. No saved
// document means nothing to insert.
void InsertWhole(txeDocument* document, txeMemory saved)
{
    if (saved)
        txeInsertDocument(document->self, saved, -1, txeTransferContent::Formatted, kTxeDrawNone,
                          txeTransferParagraphs::Whole);
}

// Puts the characters back in three passes: the text in stretches of one style, then the paragraph
// formats, then the formats after paragraph breaks. The later passes wait until all the text is
// in, so that their offsets are final.
void InsertSavedCharacters(txeDocument* document, const txeUndoRecord& record)
{
    const std::vector<txeSavedCharacter> characters = ItemsOf<txeSavedCharacter>(record.characters);
    const std::vector<txeStyleRecord> styles = ItemsOf<txeStyleRecord>(record.styles);
    const std::vector<txeParRecord> paragraphs = ItemsOf<txeParRecord>(record.paragraphs);
    // Finds the end of the stretch that shares a format index, for whichever member is passed.
    // Style indexes 0, 0, 1 give the stretches 0 to 2 and 2 to 3.
    const auto groupEnd = [&](std::size_t first, auto field) {
        std::size_t end = first;
        while (end < characters.size() && characters[end].*field == characters[first].*field)
            ++end;
        return end;
    };
    std::int32_t at = record.firstOffset;
    for (std::size_t first = 0; first < characters.size();) {
        const std::size_t end = groupEnd(first, &txeSavedCharacter::style);
        std::vector<std::uint8_t> bytes;
        for (std::size_t index = first; index < end; ++index)
            bytes.push_back(characters[index].byte);
        txeSetCaretOffset(document->self, at);
        txeStyleRecord style = styles[characters[first].style];
        // Typed text takes the insertion style, so the saved style is added to the document and
        // made current before each stretch goes in.
        document->insertionStyle = txeAddStyle(document, kTxeSetRecordNotice, &style);
        const auto count = static_cast<std::int32_t>(bytes.size());
        txeInsertTyped(document->self, bytes.data(), count, at, kTxeInputString, kTxeKeyPlain, kTxeDrawNone);
        at += count;
        first = end;
    }
    // Builds a mask of all the fields that can be set, so that the saved paragraph formats are
    // applied whole and not field by field.
    txeParRecord all;
    txeInitParInfo(&all, 0xFF);
    all = txeSettableMask(all);
    at = record.firstOffset;
    for (std::size_t first = 0; first < characters.size();) {
        const std::size_t end = groupEnd(first, &txeSavedCharacter::paragraph);
        const txeParRecord& saved = paragraphs[characters[first].paragraph];
        const auto count = static_cast<std::int32_t>(end - first);
        // Paragraphs that already have the saved format are left untouched. The comparison needs
        // the document's record in use, so the paragraphs are let go only after it and before any
        // format is set.
        const bool differs = !txeRecordsEqual(*txeParAt(document, at), saved);
        txeUnuseMemory(document->paragraphs);
        if (differs) {
            const txeOffsetPair range{at, at + count};
            txeSetParFields(document, &range, &saved, &all, kTxeDrawNone);
        }
        at += count;
        first = end;
    }
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (characters[index].following == kTxeNoRecord)
            continue;
        // A break saved at index 3 of a record starting at 20 lies at 23, so the paragraph after
        // it starts at 24. For a break that ends the saved text, this offset lies past what the
        // second pass covers.
        const std::int32_t next = record.firstOffset + static_cast<std::int32_t>(index) + 1;
        const txeOffsetPair range{next, next};
        txeSetParFields(document, &range, &paragraphs[characters[index].following], &all, kTxeDrawNone);
    }
    txeNotifyStyleRanges(document, kRestoredRangeNotice, record.firstOffset,
                         static_cast<std::int32_t>(characters.size()), kTxeRangeNotice);
}

// Undoes deletions made by key. The redo only has to remove the restored text again, so it is
// built by hand as an insertion with nothing saved: three characters restored at 7 give a redo for
// 7 to 10. Its length counts both the single characters and the saved selection.
void PerformDelete(Performer* performer)
{
    txeDocument* document = performer->document;
    const txeUndoRecord& record = performer->record;
    const auto restored = static_cast<std::int32_t>(ItemsOf<txeSavedCharacter>(record.characters).size()) +
                          SavedLength(record.savedDocument);
    if (performer->makeRedo) {
        performer->redo = NewRecord(document);
        Record redo(performer->redo);
        redo->firstKind = kTxeUndoInsertDocument;
        redo->kind = RedoCurrentKind(record, kTxeUndoInsertDocument);
        redo->firstOffset = record.firstOffset;
        redo->endOffset = record.firstOffset + restored;
        redo->secondRange = {record.firstOffset, record.firstOffset};
        redo->ranges = ArrayOf(document->globals->memory, performer->before);
    }
    if (record.secondRange.end > record.secondRange.start)
        txeDeleteRange(document->self, &record.secondRange, kTxeDrawNone);
    InsertSavedCharacters(document, record);
    txeSetCaretOffset(document->self, record.firstOffset);
    InsertWhole(document, record.savedDocument);
}

// Typing and insertions: the inserted text goes, and what it replaced comes back.
void PerformRemoval(Performer* performer)
{
    txeDocument* document = performer->document;
    const txeUndoRecord& record = performer->record;
    const txeOffsetPair range{record.firstOffset, record.endOffset};
    // The redo is prepared from the selection, so the inserted text must be selected before
    // MakeRedo and deleted only after it.
    SelectRange(document, range);
    // Typing has no negative kind of its own, so its redo is performed as the reinsertion of a
    // document.
    const std::int16_t redoKind = static_cast<std::int16_t>(
        record.firstKind == kTxeUndoTyping ? -kTxeUndoInsertDocument : -record.firstKind);
    MakeRedo(performer, redoKind, {});
    // Tells the redo where the replaced text will stand, so that it can take that text out again.
    // If four characters typed at 10 had replaced six, 10 to 14 is deleted now and the redo's
    // secondRange is 10 to 16.
    if (performer->redo)
        Record(performer->redo)->secondRange = {range.start, range.start + SavedLength(record.savedDocument)};
    txeDeleteRange(document->self, &range, kTxeDrawNone);
    txeSetCaretOffset(document->self, range.start);
    InsertWhole(document, record.savedDocument);
}

// Deletions: the kept text comes back, in place of what a redo put there.
void PerformReinsert(Performer* performer)
{
    txeDocument* document = performer->document;
    const txeUndoRecord& record = performer->record;
    // Selecting the text to be replaced does two jobs: MakeRedo saves it for the next undo, and
    // the insertion below takes its place.
    if (record.secondRange.end > record.secondRange.start)
        SelectRange(document, record.secondRange);
    else
        txeSetCaretOffset(document->self, record.firstOffset);
    // All the fields are filled because the kind decides which of them Prepare reads: the document
    // for 5, the count for 7 and 13, the offset for 13, the ranges for -3.
    txeUndoArgument argument;
    argument.document = record.savedDocument;
    argument.ranges = record.ranges;
    argument.offset = record.firstOffset;
    argument.count = SavedLength(record.savedDocument);
    MakeRedo(performer, static_cast<std::int16_t>(-record.firstKind), argument);
    InsertWhole(document, record.savedDocument);
}

void PerformDeleteRanges(Performer* performer)
{
    txeDocument* document = performer->document;
    // The ranges are selected first because the deletion below is given no range and so works on
    // the selection. The redo copies their text before it goes.
    Select(document, ItemsOf<txeOffsetPair>(performer->record.ranges));
    txeUndoArgument argument;
    argument.ranges = performer->record.ranges;
    MakeRedo(performer, kTxeUndoRanges, argument);
    txeDeleteRange(document->self, nullptr, kTxeDrawNone);
}

// Copies into the arrays the document already has, so its handles stay the same. A changed visible
// area returns early; the other kinds mark the whole text to be laid out again.
void RestoreShapes(txeDocument* document, const txeUndoRecord& record)
{
    switch (std::abs(record.firstKind)) {
    case kTxeUndoPageArea:
        txeCopyMemory(record.savedShape, document->pageArea);
        txeCopyMemory(record.savedValues, document->valueListB);
        break;
    case kTxeUndoVisibleArea:
        txeCopyMemory(record.savedShape, document->visibleArea);
        return;
    case kTxeUndoExclusionArea:
        txeCopyMemory(record.savedShape, document->exclusionArea);
        txeCopyMemory(record.savedValues, document->valueListA);
        break;
    default:
        txeGetRecord(record.savedLayout, 0, &document->layout);
        txeCopyMemory(record.savedShape, document->pageArea);
        txeCopyMemory(record.savedValues, document->valueListB);
    }
    txeInvalidateRange(document, 0, document->textSize);
}

void Perform(Performer* performer)
{
    txeDocument* document = performer->document;
    const txeUndoRecord& record = performer->record;
    // The choice goes by firstKind, as kind may name a different action from the one to perform.
    // An error raised in any branch ends up in the txeTry of txePerformUndo.
    switch (record.firstKind) {
    case kTxeUndoBackspace:
    case kTxeUndoForwardDelete:
        PerformDelete(performer);
        break;
    case kTxeUndoTyping:
    case kTxeUndoInsertDocument:
    case kTxeUndoInsertCharacters:
    case kTxeUndoInsertObject:
        PerformRemoval(performer);
        break;
    case kTxeUndoRanges:
    case -kTxeUndoInsertDocument:
    case -kTxeUndoInsertCharacters:
    case -kTxeUndoInsertObject:
    case -kTxeUndoInsertAt:
        PerformReinsert(performer);
        break;
    case -kTxeUndoRanges:
        PerformDeleteRanges(performer);
        // Leaves without the final Select, because the ranges it would select have just been
        // deleted.
        return;
    case kTxeUndoFormats:
    case -kTxeUndoFormats:
        // Formats and shapes are swapped: the present state is saved for the redo before the old
        // one overwrites it. Both signs therefore take the same path.
        MakeRedo(performer, static_cast<std::int16_t>(-record.firstKind), {});
        txeRestoreFormats(document, record.savedDocument);
        break;
    default:
        MakeRedo(performer, static_cast<std::int16_t>(-record.firstKind), {});
        RestoreShapes(document, record);
    }
    Select(document, ItemsOf<txeOffsetPair>(record.ranges));
}

} // namespace

// Call this before the action changes the document. An unknown kind or a failure gives
// kTxeNoMemory; otherwise the caller owns the record.
txeMemory txePrepareUndo(txeMemory handle, std::int16_t kind, const txeUndoArgument& argument)
{
    if (!IsKnownKind(kind))
        return kTxeNoMemory;
    Document document(handle);
    txeMemory made = kTxeNoMemory;
    bool failed = false;
    txeTry(
        document->globals->memory, [&] { Prepare(document.get(), kind, argument, &made); },
        [&](txeErrorCode) { failed = true; });
    // The record disposed of here can be the previous typing record, when that was being continued
    // or refilled. After a failure the caller must then drop its old handle too.
    if (failed) {
        txeDisposeUndo(made);
        return kTxeNoMemory;
    }
    // The hook gets one number: the previous record if there is one, else the document to insert,
    // else the character count.
    const std::int32_t noticed = static_cast<std::int32_t>(
        argument.previous ? argument.previous : argument.document ? argument.document : argument.count);
    document->hooks.UndoNoticeHook(document.get(), Record(made).get(), noticed, kTxeUndoPrepared);
    return made;
}

txeMemory txePerformUndo(txeMemory handle, txeMemory record, bool makeRedo, txeDrawMode drawMode)
{
    Document document(handle);
    // Buffered keys must be in the text first, since typing records already count them in their
    // offsets.
    txeFlushKeyBuffer(handle);
    // The selection is read here, before any step moves it, so that a redo can give it back.
    Performer performer{document.get(), *Record(record).get(), makeRedo, SelectionOf(document.get())};
    // The edits made while performing may move the counter, so its value is noted now and set from
    // this one afterwards.
    const std::int32_t changeCounter = document->changeCounter;
    if (drawMode != kTxeDrawNone)
        txeHideSelection(document.get(), txeOwnBracket::Yes);
    bool failed = false;
    txeTry(
        document->globals->memory, [&] { Perform(&performer); }, [&](txeErrorCode) { failed = true; });
    // No redo is handed out for an incomplete change. The result is also kTxeNoMemory when no redo
    // was asked for, so it does not by itself signal a failure.
    if (failed) {
        txeDisposeUndo(performer.redo);
        return kTxeNoMemory;
    }
    document->hooks.UndoNoticeHook(document.get(), Record(record).get(), 0, kTxeUndoPerformed);
    if (drawMode != kTxeDrawNone)
        txeRedrawChange(document.get(), 0, -1, drawMode);
    // An undo counts as one change fewer and a redo as one more, whatever number of edits it took.
    // From 7, undoing gives 6 and redoing that gives 7 again.
    document->changeCounter = changeCounter + (performer.record.kind > 0 ? -1 : 1);
    return performer.redo;
}

// No record gives 0, which is not a valid kind.
std::int16_t txeUndoKind(txeMemory record)
{
    return record ? Record(record)->kind : 0;
}

void txeDisposeUndo(txeMemory record)
{
    if (record == kTxeNoMemory)
        return;
    {
        // The inner block ends the use of the record before its memory is disposed of.
        Record held(record);
        Empty(held.get());
    }
    txeDisposeMemory(record);
}

// Keeps formats but no text, so the runs fit the document again only while its text is as it was
// when saved. The caller owns the scratch document. Raises out of memory when it cannot be
// created, so callers need a txeTry around them.
txeMemory txeSaveFormats(txeDocument* document)
{
    const txeMemory scratch = txeNewDocument(document->globals);
    if (scratch == kTxeNoMemory)
        txeThrow(document->globals->memory, kTxeOutOfMemory, 0);
    Document saved(scratch);
    // The runs refer to the style and paragraph records, so these arrays are copied together, and
    // txeRestoreFormats must put back the same set.
    for (const auto member : {&txeDocument::styles, &txeDocument::paragraphs, &txeDocument::fonts,
                              &txeDocument::styleRuns, &txeDocument::paragraphRuns})
        txeCopyMemory(document->*member, saved.get()->*member);
    saved->insertionStyle = document->insertionStyle;
    // The saved copies hold references of their own, which disposing of the scratch document gives back.
    txeForEachFormatRecord(
        saved->styles, saved->paragraphs,
        [&](txeStyleRecord& style) { style.styleProcs.recordCreated(saved.get(), &style, kRestoredNotice); },
        [&](txeParRecord& paragraph) { paragraph.parProcs.recordCreated(saved.get(), &paragraph, kRestoredNotice); });
    return scratch;
}

// The order matters: the present records are told they go while they are still there, then the
// saved arrays overwrite them, and only then are the new ones announced. The scratch document is
// only read and stays the caller's.
void txeRestoreFormats(txeDocument* document, txeMemory scratch)
{
    Document saved(scratch);
    // The records replaced give their references back; the saved ones keep theirs until the scratch goes.
    txeNotifyRecordsDeleted(document, kRestoredNotice, kRestoredNotice, document->styles, document->paragraphs);
    for (const auto member : {&txeDocument::styles, &txeDocument::paragraphs, &txeDocument::fonts,
                              &txeDocument::styleRuns, &txeDocument::paragraphRuns})
        txeCopyMemory(saved.get()->*member, document->*member);
    document->insertionStyle = saved->insertionStyle;
    // The restored records are new to the procedures that count references.
    txeForEachFormatRecord(
        document->styles, document->paragraphs,
        [&](txeStyleRecord& style) { style.styleProcs.recordCreated(document, &style, kRestoredNotice); },
        [&](txeParRecord& paragraph) { paragraph.parProcs.recordCreated(document, &paragraph, kRestoredNotice); });
    // The formats may differ anywhere in the text, so the whole of it is marked as changed.
    txeInvalidateRange(document, 0, document->textSize);
}
