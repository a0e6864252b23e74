/*
 * Measures where each character of a text block starts and keeps the results in three cache
 * entries that the documents of one globals record share. An entry is known by its document's tag
 * and its block's start, and a use count keeps it from being taken for another block while someone
 * reads it. txeBlockPositions finds or fills an entry, and txeReleaseCachedPositions must follow
 * once the caller is done. After an edit, the insert and delete calls patch an idle entry instead
 * of measuring the block again. Line segments are measured into arrays of their own, outside the
 * cache.
 */
#include "text-engine/txePositionCache.h"

#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeCharClass.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeTextBlock.h"
#include "text-engine/txeTextMeasuring.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::int32_t kMostCharactersPerCall = 4096;
constexpr std::int32_t kWidestCall = 32500;
constexpr std::int32_t kNarrowestW = 6;
constexpr std::uint32_t kNoticeFlags = 0x200;
constexpr std::uint32_t kActivateFlags = 0x800;

bool IsHidden(const txeDocument* document, const txeStyleRecord* style)
{
    // A style's hidden value counts only while the document has the attribute; without it such
    // text is measured like other text.
    return (document->attributes & kTxeHiddenText) && style->styleValues[kTxeHiddenValue] != 0;
}

// The distance to the next edge of the mark. For a mark from 10 to 20, offset 4 gives 6 and offset
// 12 gives 8. The mark must end after the offset, or the distance is not positive and a measuring
// loop would not advance.
std::int32_t DistanceToMarkBoundary(const txeMarkRecord* mark, std::int32_t offset)
{
    return (offset < mark->start ? mark->start : mark->end) - offset;
}

// A walk and a measuring scope for one measuring pass; both end with the scope, raise or not.
class MeasuringWalk {
public:
    MeasuringWalk(txeDocument* document, std::int32_t offset, txeWalkParagraphs paragraphs)
        : mDocument(document), mParagraphs(paragraphs)
    {
        txeWalkBegin(document, offset, &mWalker, paragraphs);
        txeBeginMeasuring(document);
    }
    ~MeasuringWalk()
    {
        // Ended in the reverse order of the constructor, the measuring scope inside the walk.
        txeEndMeasuring(mDocument);
        txeWalkEnd(mDocument, mParagraphs);
    }
    // A copy would end the same walk and measuring scope a second time.
    MeasuringWalk(const MeasuringWalk&) = delete;
    MeasuringWalk& operator=(const MeasuringWalk&) = delete;

    txeRunWalker* operator->() { return &mWalker; }
    txeRunWalker* get() { return &mWalker; }
    // Sets the port for the run the walker stands on, so it has to be called again after each
    // move, before anything is measured.
    void SetPort()
    {
        txeStyleRecord* style = mWalker.walkStyle;
        style->styleProcs.setPort(mDocument, style, mWalker.walkFont, &mWalker.walkScratchStyle,
                                  static_cast<std::int16_t>(mWalker.walkClass), 0);
    }

private:
    txeDocument* mDocument;
    txeWalkParagraphs mParagraphs;
    txeRunWalker mWalker{};
};

// Measures count characters of the block's text from the place, chunk by chunk, from positions[place].
void MeasureRange(txeDocument* document, const txeTextBlock* block, const std::uint8_t* text, std::int32_t place,
                  std::int32_t count, std::int32_t* positions, std::uint16_t* classes)
{
    MeasuringWalk walker(document, block->start + place, txeWalkParagraphs::Skip);
    std::int32_t done = 0;
    while (done < count) {
        walker.SetPort();
        const std::int32_t offset = walker->walkOffset;
        // A chunk stays within one style run, crosses no edge of either mark and respects the
        // width limit. The limit is measured in the port's current settings, which is why the port
        // is set first.
        const std::int32_t chunk = std::min({count - done, walker->walkNextStyleRun->runStart - offset,
                                             DistanceToMarkBoundary(walker->walkMarkA, offset),
                                             DistanceToMarkBoundary(walker->walkMarkB, offset),
                                             txeMeasureChunkLimit(document, walker.get())});
        // The first place is already known, from the caller or as the end of the chunk before, and
        // the chunk's widths are added from there.
        std::int32_t* chunkPositions = positions + place + done;
        txeStyleRecord* style = walker->walkStyle;
        if (IsHidden(document, style)) {
            // Hidden characters take no width: every place up to the chunk's end equals its start,
            // so the text after it closes up.
            std::fill(chunkPositions + 1, chunkPositions + chunk + 1, chunkPositions[0]);
            std::fill(classes + place + done, classes + place + done + chunk, 0);
        } else {
            style->styleProcs.charPositions(document, walker.get(), text + place + done, chunk, 0, chunkPositions,
                                            classes + place + done, 0, 0, 0, 0);
        }
        done += chunk;
        if (done < count)
            txeWalkMove(walker.get(), chunk);
    }
}

// Loads the block's text if it is not in memory and leaves it in use, so each call needs a
// matching txeUnuseMemory on the block's text.
const std::uint8_t* LoadedText(txeDocument* document, txeTextBlock* block)
{
    if (block->text == kTxeNoMemory)
        document->hooks.LoadBlockTextHook(document, block);
    return static_cast<const std::uint8_t*>(txeUseMemory(block->text));
}

txeBlockCache& Entry(txeDocument* document, std::int32_t index)
{
    return document->globals->blockCaches[index];
}

bool SplitsCharacter(txeDocument* document, const txeTextBlock* block, const std::uint8_t* text,
                     std::int32_t place)
{
    // The block's end is always a character boundary here, and there is no character at it to
    // classify.
    if (place >= block->end - block->start)
        return false;
    MeasuringWalk walker(document, block->start + place, txeWalkParagraphs::Skip);
    return (walker->walkStyle->styleProcs.charClass(document, walker.get(), text, block->start, 0,
                                                    block->end - block->start, place, kTxeClassContinuation) &
            kTxeClassContinuation) != 0;
}

// Trailing blanks of a line that does not end its paragraph hang beyond an aligned line's edge.
std::int32_t TrailingBlanks(txeDocument* document, txeRunWalker* walker, const txeTextBlock* block,
                            const std::uint8_t* text, const txeLineRecord* line, std::int32_t count)
{
    constexpr std::uint16_t kRightToLeft = 0x1000;
    const bool endsLine = (line->flags & kTxeLineLast) && !(line->flags & kTxeLineEndsParagraph);
    // Reads the record after the line, so the line must lie in an array that ends with an end
    // record.
    const bool followed = (line + 1)->flags != kTxeEndRecordFlags;
    if (!endsLine || !followed || (!(line->flags & kRightToLeft) && walker->walkPar->alignment == 0))
        return 0;
    // Steps back by whole characters of styleAux1 + 1 bytes. With a count of 10, one-byte
    // characters and three blanks at the end, 7 are kept and 3 is returned.
    const std::int32_t cluster = walker->walkStyle->styleAux1 + 1;
    const std::int32_t length = block->end - block->start;
    std::int32_t kept = count;
    while (kept > 0) {
        const std::int32_t index = line->start + kept - cluster;
        if (index < line->start ||
            !(walker->walkStyle->styleProcs.charClass(document, walker, text, block->start, 0, length, index,
                                                      kTxeClassBlank) & kTxeClassBlank))
            break;
        kept -= cluster;
    }
    return count - std::max(kept, 0);
}

} // namespace

// Finds the block's entry or takes one over, and counts a use that the caller must give back. With
// lookupOnly a miss returns kTxeNoMemory; with idleOnly an entry in use does not match. An entry
// taken over still holds the places of its former block until the caller measures.
txeMemory txeCacheBlockPositions(txeDocument* document, const txeTextBlock* block, std::int32_t* entry,
                                 txeMemory* classes, bool lookupOnly, bool idleOnly)
{
    txeBlockCache* caches = document->globals->blockCaches;
    const auto claim = [&](std::int32_t index) {
        txeBlockCache& cache = caches[index];
        ++cache.uses;
        if (entry)
            *entry = index;
        if (classes)
            *classes = cache.classes;
        return cache.positions;
    };
    for (std::int32_t index = 0; index < 3; ++index) {
        const txeBlockCache& cache = caches[index];
        if (cache.tag == document->memoryTag && cache.start == block->start && (!idleOnly || cache.uses == 0))
            return claim(index);
    }
    if (lookupOnly)
        return kTxeNoMemory;
    txeBlockCache* end = caches + 3;
    // A forgotten entry is taken before an idle one, so places that may still be wanted survive
    // longer. When all three are in use the call raises.
    txeBlockCache* found = std::find_if(caches, end, [](const txeBlockCache& cache) { return cache.start == -1; });
    if (found == end)
        found = std::find_if(caches, end, [](const txeBlockCache& cache) { return cache.uses == 0; });
    if (found == end)
        txeThrow(document->globals->memory, kTxePositionCacheFull, 0);
    found->start = block->start;
    found->end = block->end;
    found->tag = document->memoryTag;
    found->uses = 0;
    return claim(static_cast<std::int32_t>(found - caches));
}

// The array returned holds one place more than the block has characters, the last being the total
// width. It stays claimed until txeReleaseCachedPositions, whether it was found or measured now.
txeMemory txeBlockPositions(txeDocument* document, txeTextBlock* block, txeMemory* classes)
{
    if (const txeMemory cached = txeCacheBlockPositions(document, block, nullptr, classes, true, false))
        return cached;
    // The miss above means no entry matches, so this call takes one over, already labelled with
    // the block though not yet measured.
    std::int32_t entry = 0;
    txeMemory classArray = kTxeNoMemory;
    const txeMemory positions = txeCacheBlockPositions(document, block, &entry, &classArray, false, true);
    txeTryOrRelease(
        document->globals->memory,
        [&] {
            const std::int32_t length = block->end - block->start;
            // A block of 5 characters gets 6 places. The classes get the same count, so that later
            // edits insert and delete at the same indexes in both arrays.
            txeSetMemorySize(positions, length + 1);
            txeSetMemorySize(classArray, length + 1);
            const std::uint8_t* text = LoadedText(document, block);
            txeMemoryUse<std::int32_t> places(positions);
            txeMemoryUse<std::uint16_t> types(classArray);
            places[0] = 0;
            try {
                MeasureRange(document, block, text, 0, length, places.get(), types.get());
            } catch (...) {
                // The cleanup below only forgets the entry, so the use of the block's text is
                // given back here before the raise goes on.
                txeUnuseMemory(block->text);
                throw;
            }
            txeUnuseMemory(block->text);
        },
        // Stale places must never be found again.
        [&] { txeForgetCacheEntry(document, entry); });
    if (classes)
        *classes = classArray;
    return positions;
}

void txeReleaseCachedPositions(txeDocument* document, txeMemory positions)
{
    // The array identifies the entry. One that was forgotten while claimed already has a count of
    // 0, and a late release must not take it below that.
    for (txeBlockCache& cache : document->globals->blockCaches) {
        if (cache.positions == positions && cache.uses > 0)
            --cache.uses;
    }
}

// Called once the block's text holds the new characters, since they are measured from it. Nothing
// happens when the block has no idle entry.
void txeInsertCachedPositions(txeDocument* document, txeTextBlock* block, std::int32_t place, std::int32_t count)
{
    std::int32_t entry = 0;
    txeMemory classes = kTxeNoMemory;
    const txeMemory positions = txeCacheBlockPositions(document, block, &entry, &classes, true, true);
    if (positions == kTxeNoMemory)
        return;
    const std::uint8_t* text = LoadedText(document, block);
    // If the byte after the insertion now continues a character, the widths beyond the inserted
    // range have changed too. Shifting the old places would be wrong, so the entry is dropped and
    // the block measured afresh when next asked for.
    if (SplitsCharacter(document, block, text, place + count)) {
        txeUnuseMemory(block->text);
        txeForgetCacheEntry(document, entry);
        return;
    }
    for (const txeMemory array : {positions, classes}) {
        txeInsertRecords(array, place, count);
        txeUnuseMemory(array);
    }
    Entry(document, entry).end += count;
    {
        txeMemoryUse<std::int32_t> places(positions);
        txeMemoryUse<std::uint16_t> types(classes);
        // The place that stood at the insertion has moved up by count and is where the new text
        // starts. With places 0, 10, 20 and one character 7 wide inserted at 1, the result is 0,
        // 10, 17, 27: measuring gives the 17, and the delta of 7 moves the last.
        const std::int32_t old = places[place + count];
        places[place] = old;
        MeasureRange(document, block, text, place, count, places.get(), types.get());
        const std::int32_t delta = places[place + count] - old;
        const std::int32_t last = txeGetRecordCount(positions) - 1;
        for (std::int32_t index = place + count + 1; index <= last; ++index)
            places[index] += delta;
    }
    txeUnuseMemory(block->text);
    txeReleaseCachedPositions(document, positions);
}

void txeDeleteCachedPositions(txeDocument* document, txeTextBlock* block, std::int32_t place, std::int32_t count)
{
    std::int32_t entry = 0;
    txeMemory classes = kTxeNoMemory;
    const txeMemory positions = txeCacheBlockPositions(document, block, &entry, &classes, true, true);
    if (positions == kTxeNoMemory)
        return;
    // Read before the records go, because the text behind the gap must start here afterwards.
    // Deleting 2 at place 1 from 0, 10, 20, 30, 40 leaves 0, 30, 40; the delta is 20 and the
    // places become 0, 10, 20.
    std::int32_t remembered = 0;
    txeGetRecord(positions, place, &remembered);
    txeDeleteRecords(positions, place, count);
    txeDeleteRecords(classes, place, count);
    Entry(document, entry).end -= count;
    {
        txeMemoryUse<std::int32_t> places(positions);
        const std::int32_t delta = places[place] - remembered;
        const std::int32_t last = txeGetRecordCount(positions) - 1;
        for (std::int32_t index = place; index <= last; ++index)
            places[index] -= delta;
    }
    txeReleaseCachedPositions(document, positions);
}

// Measures count characters from the line record's start into a new array that the caller disposes
// of. The style at that start serves for all of them, so the segment must not run into another
// style.
txeMemory txeSegmentPositions(txeDocument* document, txeTextBlock* block, const txeLineRecord* line,
                              std::int32_t count, std::int32_t extraWidth)
{
    const txeMemory positions = txeAllocMemory(document->globals->memory, sizeof(std::int32_t), count + 1, 0, true);
    txeTryOrRelease(
        document->globals->memory,
        [&] {
            const std::uint8_t* text = LoadedText(document, block);
            txeMemoryUse<std::int32_t> places(positions);
            MeasuringWalk walker(document, block->start + line->start, txeWalkParagraphs::Walk);
            walker.SetPort();
            const std::int32_t measured = count - TrailingBlanks(document, walker.get(), block, text, line, count);
            const std::int16_t justification =
                (line->flags & 0x40) ? kTxeJustifyBlanks : kTxeJustifyCharacters;
            txeStyleRecord* style = walker->walkStyle;
            if (!IsHidden(document, style))
                style->styleProcs.charPositions(document, walker.get(), text + line->start, measured,
                                                static_cast<std::int16_t>(extraWidth & 0xFFFF), places.get(),
                                                nullptr, justification, 0, 0, 0);
            // The trailing blanks left out of the measuring share the place where the measured
            // text ends, so they add no width to the segment.
            std::fill(places.get() + measured + 1, places.get() + count + 1, places[measured]);
            txeUnuseMemory(block->text);
        },
        [&] { txeDisposeMemory(positions); });
    return positions;
}

std::int32_t txeMeasureChunkLimit(txeDocument*, txeRunWalker*)
{
    const std::uint8_t widest = 'W';
    std::int32_t places[2];
    txeMeasurePiece(&widest, 1, 0, places);
    // Keeps a chunk's width near kWidestCall even if it were all W. A W of 20 allows 1625
    // characters, while one of 4 counts as 6, giving 5416, which is cut to 4096. The lower bound
    // also prevents a division by zero.
    return std::min(kMostCharactersPerCall, kWidestCall / std::max(std::abs(places[1]), kNarrowestW));
}

void txeForgetCacheEntry(txeDocument* document, std::int32_t entry)
{
    txeBlockCache& cache = Entry(document, entry);
    // A start of -1 marks the entry as free. Its two arrays stay with it and are resized for the
    // next block.
    cache.start = -1;
    cache.tag = 0;
    cache.uses = 0;
}

void txeForgetDocumentPositions(txeDocument* document)
{
    for (std::int32_t entry = 0; entry < 3; ++entry) {
        // Entries of other documents share the table and must stay.
        if (Entry(document, entry).tag == document->memoryTag)
            txeForgetCacheEntry(document, entry);
    }
}

// Tells the styles in a range about it, piece by piece, through the procedure the kind selects.
// Only styles with the matching flag are told; the others are stepped over.
void txeNotifyStyleRanges(txeDocument* document, std::int32_t value, std::int32_t start, std::int32_t length,
                          std::int16_t kind)
{
    const std::uint32_t wanted = kind == 2 ? kActivateFlags : kNoticeFlags;
    const std::int32_t end = std::min(start + length, document->textSize);
    txeRunWalker walker;
    txeWalkBegin(document, start, &walker, txeWalkParagraphs::Skip);
    std::int32_t from = start;
    while (from < end) {
        txeStyleRecord* style = walker.walkStyle;
        std::int32_t blockIndex = 0;
        const std::int32_t blockEnd = txeFindBlock(document, from, &blockIndex, txeLoadText::No)->end;
        // The block's end was copied out first, since the found record may be used only while the
        // block array is in use.
        txeUnuseMemory(document->blocks);
        // A piece lies within one style run and one block. For a range from 10 to 40 with a new
        // style at 25 and a block ending at 32, the pieces are 10 to 25, 25 to 32 and 32 to 40.
        const std::int32_t to = std::min({walker.walkNextStyleRun->runStart, end, blockEnd});
        if (style->styleFlags & wanted) {
            auto notice = kind == 0 ? style->styleProcs.rangeNotice
                          : kind == 1 ? style->styleProcs.rangeNotice2
                                      : style->styleProcs.activate;
            notice(document, style, value, from, to);
        }
        from = to;
        txeWalkSetOffset(&walker, from);
    }
    txeWalkEnd(document, txeWalkParagraphs::Skip);
}
