#include "text-engine/internal/txePositionCache.h"

#include "text-engine/internal/txeCharClass.h"
#include "text-engine/internal/txeTextMeasuring.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kMostCharactersPerCall = 4096;
constexpr std::int32_t kWidestCall = 32500;
constexpr std::int32_t kNarrowestW = 6;

std::int32_t DistanceToMarkBoundary(const txeMarkRecord* mark, std::int32_t offset)
{
    return (offset < mark->start ? mark->start : mark->end) - offset;
}

// Where the paragraph that holds the place ends in a block's text of the length: at its paragraph end byte, or the
// text's end.
std::int32_t ParagraphEnd(const txeDocument* document, const std::uint8_t* text, std::int32_t length,
                          std::int32_t place)
{
    const auto* found = static_cast<const std::uint8_t*>(
        std::memchr(text + place, txeCharacterCode(document->globals, kTxeParagraphEndCode),
                    static_cast<std::size_t>(std::max(length - place, 0))));
    return found != nullptr ? static_cast<std::int32_t>(found - text) : length;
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
        txeEndMeasuring(mDocument);
        txeWalkEnd(mDocument, mParagraphs);
    }
    MeasuringWalk(const MeasuringWalk&) = delete;
    MeasuringWalk& operator=(const MeasuringWalk&) = delete;

    txeRunWalker* operator->() { return &mWalker; }
    txeRunWalker* get() { return &mWalker; }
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

// What measuring needs of each style a range meets, learnt once with the style applied to the port: its chunk
// limit, and how its places are counted when they can be. A face learnt stands for its style while every
// style met applies itself as the engine does, which leaves the port's extras as they were.
class StyleMeasures {
public:
    struct Measures {
        std::int32_t chunkLimit = 0;
        txeCounting counting;
    };

    // A block meets a handful of styles: one allocation holds them.
    StyleMeasures() { mKnown.reserve(16); }

    // The measures stay where they are until the next style is learnt.
    const Measures& Of(txeDocument* document, MeasuringWalk& walker)
    {
        const Key key{walker->walkStyle, walker->walkClass};
        for (const auto& [known, measures] : mKnown) {
            if (known == key)
                return measures;
        }
        return Learn(document, walker, key);
    }

private:
    using Key = std::pair<const txeStyleRecord*, std::uint16_t>;

    // Out of line, as a block meets each of its styles again and again.
    [[gnu::noinline]] const Measures& Learn(txeDocument* document, MeasuringWalk& walker, const Key& key)
    {
        walker.SetPort();
        const txeStyleRecord* style = walker->walkStyle;
        if (style->styleProcs.setPort != txeSetPortStyle || style->styleProcs.charPositions != txeMeasureText) {
            mCounts = false;
            for (auto& [known, measures] : mKnown)
                measures.counting = {};
        }
        const txeCounting counting = mCounts ? txeCountingOfPort(style) : txeCounting{};
        return mKnown.emplace_back(key, Measures{txeMeasureChunkLimit(document, walker.get()), counting}).second;
    }

    std::vector<std::pair<Key, Measures>> mKnown;
    bool mCounts = true;
};

// The chunks a block is measured in, from its start: each ends at the end of its style run, at the next boundary of
// either mark list, after its paragraph's end, at the block's end or after its style's chunk limit, whichever comes
// first. Each chunk's places are rounded from its start, so a part of the block measured again must be cut as the
// whole block is. A paragraph's end is a cut that no edit before it moves: the chunks after an edit are cut as before
// from the end of its paragraph on, and the walk may start at any paragraph's start.
class BlockChunks {
public:
    BlockChunks(txeDocument* document, const txeTextBlock* block, const std::uint8_t* text, std::int32_t from = 0)
        : mDocument(document), mText(text), mLength(block->end - block->start), mStart(from),
          mWalker(document, block->start + from, txeWalkParagraphs::Skip)
    {
        if (!AtEnd())
            Cut();
    }

    bool AtEnd() const { return mStart >= mLength; }
    std::int32_t Start() const { return mStart; }
    std::int32_t End() const { return mStart + mCount; }
    // Whether the chunk limit alone ended the chunk: an edit before it moves where the next chunk starts.
    bool EndsAtLimit() const { return mEndsAtLimit; }
    void Next()
    {
        mStart += mCount;
        if (AtEnd())
            return;
        txeWalkMoveOn(mWalker.get(), mCount);
        Cut();
    }
    // Fills the chunk's places after places[start].
    void Measure(std::int32_t* places)
    {
        // The engine's own measuring sets the port for each piece; other measuring finds it set.
        if (mWalker->walkStyle->styleProcs.charPositions != txeMeasureText)
            mWalker.SetPort();
        txeStyleRecord* style = mWalker->walkStyle;
        if (txeIsHiddenStyle(mDocument, style)) {
            std::fill(places + mStart + 1, places + End() + 1, places[mStart]);
        } else if (!Counted(places)) {
            style->styleProcs.charPositions(mDocument, mWalker.get(), mText + mStart, mCount, 0, places + mStart,
                                            nullptr, 0, 0, 0, 0);
        }
    }

private:
    bool Counted(std::int32_t* places)
    {
        return mMeasures->counting.face != 0 && !HoldsOptionalBreak() &&
               txeCountPlaces(mMeasures->counting, mText + mStart, mCount, places + mStart);
    }
    // The block's next optional break is searched for once the chunks pass the last one found.
    bool HoldsOptionalBreak()
    {
        if (mOptionalBreak < mStart)
            mOptionalBreak = static_cast<std::int32_t>(
                txeNextOptionalBreak(mDocument->globals, mText + mStart, mText + mLength) - mText);
        return mOptionalBreak < End();
    }
    // Where the paragraph the chunk starts in ends, past its paragraph end byte; searched for once a paragraph.
    std::int32_t AfterParagraph()
    {
        if (mAfterParagraph <= mStart)
            mAfterParagraph = std::min(ParagraphEnd(mDocument, mText, mLength, mStart) + 1, mLength);
        return mAfterParagraph;
    }
    void Cut()
    {
        const std::int32_t offset = mWalker->walkOffset;
        const std::int32_t boundary = std::min({AfterParagraph() - mStart, mWalker->walkNextStyleRun->runStart - offset,
                                                DistanceToMarkBoundary(mWalker->walkMarkA, offset),
                                                DistanceToMarkBoundary(mWalker->walkMarkB, offset)});
        mMeasures = &mStyles.Of(mDocument, mWalker);
        mCount = std::min(boundary, mMeasures->chunkLimit);
        mEndsAtLimit = mMeasures->chunkLimit < boundary;
    }

    txeDocument* mDocument;
    const std::uint8_t* mText;
    std::int32_t mLength;
    std::int32_t mStart;
    MeasuringWalk mWalker;
    StyleMeasures mStyles;
    const StyleMeasures::Measures* mMeasures = nullptr;
    std::int32_t mCount = 0;
    bool mEndsAtLimit = false;
    std::int32_t mOptionalBreak = -1;
    std::int32_t mAfterParagraph = -1;
};

// The block's text, loaded when it was dropped, held in use for the scope.
class BlockText {
public:
    BlockText(txeDocument* document, txeTextBlock* block) : mBlock(block)
    {
        if (block->text == kTxeNoMemory)
            document->hooks.LoadBlockTextHook(document, block);
        mText = static_cast<const std::uint8_t*>(txeUseMemory(block->text));
    }
    ~BlockText() { txeUnuseMemory(mBlock->text); }
    BlockText(const BlockText&) = delete;
    BlockText& operator=(const BlockText&) = delete;
    const std::uint8_t* get() const { return mText; }

private:
    txeTextBlock* mBlock;
    const std::uint8_t* mText;
};

struct IdleEntry {
    txeMemory positions = kTxeNoMemory;
    std::int32_t index = 0;
};

// The block's entry when nobody works on it; its positions are none otherwise.
IdleEntry FindIdleEntry(txeDocument* document, const txeTextBlock* block)
{
    IdleEntry entry;
    entry.positions =
        txeCacheBlockPositions(document, block, &entry.index, txeCacheLookup::FindOnly, txeCacheUsers::IdleOnly);
    return entry;
}

void ShiftPlaces(txeMemory positions, std::int32_t from, std::int32_t delta)
{
    const std::int32_t count = txeGetRecordCount(positions);
    txeMemoryUse<std::int32_t> places(positions);
    for (std::int32_t index = from; index < count; ++index)
        places[index] += delta;
}

// The start of the paragraph that holds the place in the block's text, or the block's start.
std::int32_t ParagraphStart(const txeDocument* document, const std::uint8_t* text, std::int32_t place)
{
    const std::uint8_t paragraphEnd = txeCharacterCode(document->globals, kTxeParagraphEndCode);
    const std::reverse_iterator<const std::uint8_t*> before(text + place);
    const auto found = std::find(before, std::reverse_iterator<const std::uint8_t*>(text), paragraphEnd);
    return static_cast<std::int32_t>(found.base() - text);
}

// The last of the places from the first on that moved by other than the shift, or -1.
std::int32_t LastMovedApart(const std::int32_t* places, const std::vector<std::int32_t>& old, std::int32_t first,
                            std::int32_t shift)
{
    for (auto index = static_cast<std::int32_t>(old.size()) - 1; index >= 0; --index) {
        if (places[first + index] - old[static_cast<std::size_t>(index)] != shift)
            return first + index;
    }
    return -1;
}

// After an edit that left the places from the place to the end stale: measures again the chunks from the one that
// holds the place through the first that ends past the end other than at the chunk limit, and moves the later places
// by the change where measuring stopped. An edit makes no paragraph end, run or mark boundary past its end, so a cut
// there was a cut before it: the chunks after it are cut as they were. Places after the end that moved by other than
// the text did change the widths of the lines that hold them: the last of them is returned, or the end.
std::int32_t MeasureAfterEdit(txeDocument* document, const txeTextBlock* block, const std::uint8_t* text,
                              std::int32_t place, std::int32_t end, txeMemory positions)
{
    std::int32_t measuredTo = place;
    std::int32_t moved = 0;
    std::int32_t movedApart = end;
    // How far the place at the end moved, once the first chunk that holds it is measured again.
    std::optional<std::int32_t> shift;
    std::vector<std::int32_t> old;
    {
        txeMemoryUse<std::int32_t> places(positions);
        for (BlockChunks chunks(document, block, text, ParagraphStart(document, text, place)); !chunks.AtEnd();
             chunks.Next()) {
            if (chunks.End() <= place)
                continue;
            const std::int32_t before = places[chunks.End()];
            // Past the end, each place is still the old place of the same character.
            const std::int32_t first = std::max(chunks.Start(), end);
            old.assign(places.get() + std::min(first, chunks.End() + 1), places.get() + chunks.End() + 1);
            chunks.Measure(places.get());
            measuredTo = chunks.End();
            moved = places[measuredTo] - before;
            if (!old.empty()) {
                shift = shift.value_or(places[first] - old.front());
                movedApart = std::max(movedApart, LastMovedApart(places.get(), old, first, *shift));
            }
            if (measuredTo > end && !chunks.EndsAtLimit())
                break;
        }
    }
    ShiftPlaces(positions, measuredTo + 1, moved);
    return movedApart;
}

txeBlockCache& Entry(txeDocument* document, std::int32_t index)
{
    return document->globals->blockCaches[index];
}

bool SplitsCharacter(txeDocument* document, const txeTextBlock* block, const std::uint8_t* text,
                     std::int32_t place)
{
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
    const bool endsLine = (line->flags & kTxeLineLast) && !(line->flags & kTxeLineEndsParagraph);
    const bool followed = (line + 1)->flags != kTxeEndRecordFlags;
    if (!endsLine || !followed || (!(line->flags & kTxeLineRightToLeft) && walker->walkPar->alignment == 0))
        return 0;
    const std::int32_t cluster = walker->walkStyle->clusterExtra + 1;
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

txeMemory txeCacheBlockPositions(txeDocument* document, const txeTextBlock* block, std::int32_t* entry,
                                 txeCacheLookup lookup, txeCacheUsers users)
{
    txeBlockCache* caches = document->globals->blockCaches;
    txeBlockCache* end = caches + 3;
    const auto claim = [&](std::int32_t index) {
        txeBlockCache& cache = caches[index];
        ++cache.uses;
        cache.lastClaim = std::max_element(caches, end, [](const txeBlockCache& one, const txeBlockCache& other) {
                              return one.lastClaim < other.lastClaim;
                          })->lastClaim + 1;
        if (entry)
            *entry = index;
        return cache.positions;
    };
    for (std::int32_t index = 0; index < 3; ++index) {
        const txeBlockCache& cache = caches[index];
        if (cache.tag == document->memoryTag && cache.start == block->start &&
            (users == txeCacheUsers::Any || cache.uses == 0))
            return claim(index);
    }
    if (lookup == txeCacheLookup::FindOnly)
        return kTxeNoMemory;
    txeBlockCache* found = std::find_if(caches, end, [](const txeBlockCache& cache) { return cache.start == -1; });
    // Layout and pagination go back to a block measured lately: the entry idle longest is taken over.
    if (found == end) {
        for (txeBlockCache* cache = caches; cache != end; ++cache) {
            if (cache->uses == 0 && (found == end || cache->lastClaim < found->lastClaim))
                found = cache;
        }
    }
    if (found == end)
        txeThrow(document->globals->memory, kTxePositionCacheFull, 0);
    found->start = block->start;
    found->end = block->end;
    found->tag = document->memoryTag;
    found->uses = 0;
    return claim(static_cast<std::int32_t>(found - caches));
}

txeMemory txeBlockPositions(txeDocument* document, txeTextBlock* block)
{
    if (const txeMemory cached =
            txeCacheBlockPositions(document, block, nullptr, txeCacheLookup::FindOnly, txeCacheUsers::Any))
        return cached;
    std::int32_t entry = 0;
    const txeMemory positions =
        txeCacheBlockPositions(document, block, &entry, txeCacheLookup::FindOrClaim, txeCacheUsers::IdleOnly);
    txeTryOrRelease(
        document->globals->memory,
        [&] {
            const std::int32_t length = block->end - block->start;
            txeSetMemorySize(positions, length + 1);
            const BlockText text(document, block);
            txeMemoryUse<std::int32_t> places(positions);
            places[0] = 0;
            for (BlockChunks chunks(document, block, text.get()); !chunks.AtEnd(); chunks.Next())
                chunks.Measure(places.get());
        },
        // Stale places must never be found again.
        [&] { txeForgetCacheEntry(document, entry); });
    return positions;
}

void txeReleaseCachedPositions(txeDocument* document, txeMemory positions)
{
    for (txeBlockCache& cache : document->globals->blockCaches) {
        if (cache.positions == positions && cache.uses > 0)
            --cache.uses;
    }
}

std::int32_t txeInsertCachedPositions(txeDocument* document, txeTextBlock* block, std::int32_t place,
                                      std::int32_t count)
{
    const BlockText text(document, block);
    // Without the old places, every later place of the paragraph may have moved apart.
    std::int32_t movedApart = ParagraphEnd(document, text.get(), block->end - block->start, place + count);
    const IdleEntry entry = FindIdleEntry(document, block);
    if (entry.positions == kTxeNoMemory)
        return movedApart;
    txeTryOrRelease(
        document->globals->memory,
        [&] {
            // Half a character cannot be measured: the block is measured anew instead.
            if (SplitsCharacter(document, block, text.get(), place + count)) {
                txeForgetCacheEntry(document, entry.index);
                return;
            }
            txeInsertRecords(entry.positions, place, count);
            txeUnuseMemory(entry.positions);
            Entry(document, entry.index).end += count;
            {
                txeMemoryUse<std::int32_t> places(entry.positions);
                places[place] = places[place + count];
            }
            movedApart = MeasureAfterEdit(document, block, text.get(), place, place + count, entry.positions);
            txeReleaseCachedPositions(document, entry.positions);
        },
        [&] { txeForgetCacheEntry(document, entry.index); });
    return movedApart;
}

std::int32_t txeDeleteCachedPositions(txeDocument* document, txeTextBlock* block, std::int32_t place,
                                      std::int32_t count)
{
    const BlockText text(document, block);
    std::int32_t movedApart = ParagraphEnd(document, text.get(), block->end - block->start, place);
    const IdleEntry entry = FindIdleEntry(document, block);
    if (entry.positions == kTxeNoMemory)
        return movedApart;
    txeTryOrRelease(
        document->globals->memory,
        [&] {
            std::int32_t kept = 0;
            txeGetRecord(entry.positions, place, &kept);
            txeDeleteRecords(entry.positions, place, count);
            Entry(document, entry.index).end -= count;
            txeMemoryUse<std::int32_t>(entry.positions)[place] = kept;
            movedApart = MeasureAfterEdit(document, block, text.get(), place, place, entry.positions);
            txeReleaseCachedPositions(document, entry.positions);
        },
        [&] { txeForgetCacheEntry(document, entry.index); });
    return movedApart;
}

txeMemory txeSegmentPositions(txeDocument* document, txeTextBlock* block, const txeLineRecord* line,
                              std::int32_t count, std::int32_t extraWidth)
{
    const txeMemory positions =
        txeAllocMemory(document->globals->memory, sizeof(std::int32_t), count + 1, 0, txeClearRecords::Yes);
    txeTryOrRelease(
        document->globals->memory,
        [&] {
            const BlockText blockText(document, block);
            const std::uint8_t* text = blockText.get();
            txeMemoryUse<std::int32_t> places(positions);
            MeasuringWalk walker(document, block->start + line->start, txeWalkParagraphs::Walk);
            walker.SetPort();
            const std::int32_t measured = count - TrailingBlanks(document, walker.get(), block, text, line, count);
            const std::int16_t justification =
                (line->flags & 0x40) ? kTxeJustifyBlanks : kTxeJustifyCharacters;
            txeStyleRecord* style = walker->walkStyle;
            if (!txeIsHiddenStyle(document, style))
                style->styleProcs.charPositions(document, walker.get(), text + line->start, measured,
                                                static_cast<std::int16_t>(extraWidth & 0xFFFF), places.get(),
                                                nullptr, justification, 0, 0, 0);
            std::fill(places.get() + measured + 1, places.get() + count + 1, places[measured]);
        },
        [&] { txeDisposeMemory(positions); });
    return positions;
}

std::int32_t txeMeasureChunkLimit(txeDocument*, txeRunWalker*)
{
    const std::uint8_t widest = 'W';
    std::int32_t places[2];
    txeMeasurePiece(&widest, 1, 0, places);
    return std::min(kMostCharactersPerCall, kWidestCall / std::max(std::abs(places[1]), kNarrowestW));
}

void txeForgetCacheEntry(txeDocument* document, std::int32_t entry)
{
    txeBlockCache& cache = Entry(document, entry);
    cache.start = -1;
    cache.tag = 0;
    cache.uses = 0;
}

void txeForgetRangePositions(txeDocument* document, std::int32_t start, std::int32_t end)
{
    // An empty range meets the block that holds its offset.
    const std::int32_t last = std::max(end, start + 1);
    for (std::int32_t entry = 0; entry < 3; ++entry) {
        const txeBlockCache& cache = Entry(document, entry);
        if (cache.tag == document->memoryTag && cache.start != -1 && cache.start < last && cache.end > start)
            txeForgetCacheEntry(document, entry);
    }
}

void txeForgetDocumentPositions(txeDocument* document)
{
    for (std::int32_t entry = 0; entry < 3; ++entry) {
        if (Entry(document, entry).tag == document->memoryTag)
            txeForgetCacheEntry(document, entry);
    }
}

void txeNotifyStyleRanges(txeDocument* document, std::int32_t value, std::int32_t start, std::int32_t length,
                          txeRangeNoticeKind kind)
{
    const std::uint32_t wanted = kind == kTxeActivateNotice ? kTxeStyleActivation : kTxeStyleRangeNotices;
    const std::int32_t end = std::min(start + length, document->textSize);
    txeRunWalker walker;
    txeWalkBegin(document, start, &walker, txeWalkParagraphs::Skip);
    std::int32_t from = start;
    while (from < end) {
        txeStyleRecord* style = walker.walkStyle;
        std::int32_t blockIndex = 0;
        const std::int32_t blockEnd = txeFindBlock(document, from, &blockIndex, txeLoadText::No)->end;
        txeUnuseMemory(document->blocks);
        const std::int32_t to = std::min({walker.walkNextStyleRun->runStart, end, blockEnd});
        if (style->styleFlags & wanted) {
            auto notice = kind == kTxeRangeNotice ? style->styleProcs.rangeNotice
                          : kind == kTxeRangeNoticeSecond ? style->styleProcs.rangeNotice2
                                      : style->styleProcs.activate;
            notice(document, style, value, from, to);
        }
        from = to;
        txeWalkSetOffset(&walker, from);
    }
    txeWalkEnd(document, txeWalkParagraphs::Skip);
}
