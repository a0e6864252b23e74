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
// either mark list, at the block's end or after its style's chunk limit, whichever comes first. Each chunk's places
// are rounded from its start, so a part of the block measured again must be cut as the whole block is.
class BlockChunks {
public:
    BlockChunks(txeDocument* document, const txeTextBlock* block)
        : mDocument(document), mLength(block->end - block->start),
          mWalker(document, block->start, txeWalkParagraphs::Skip)
    {
        if (!AtEnd())
            Cut();
    }

    bool AtEnd() const { return mStart >= mLength; }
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
    void Measure(const std::uint8_t* text, std::int32_t* places)
    {
        // The engine's own measuring sets the port for each piece; other measuring finds it set.
        if (mWalker->walkStyle->styleProcs.charPositions != txeMeasureText)
            mWalker.SetPort();
        txeStyleRecord* style = mWalker->walkStyle;
        if (txeIsHiddenStyle(mDocument, style)) {
            std::fill(places + mStart + 1, places + End() + 1, places[mStart]);
        } else if (!Counted(text, places)) {
            style->styleProcs.charPositions(mDocument, mWalker.get(), text + mStart, mCount, 0, places + mStart,
                                            nullptr, 0, 0, 0, 0);
        }
    }

private:
    bool Counted(const std::uint8_t* text, std::int32_t* places)
    {
        return mMeasures->counting.face != 0 && !HoldsOptionalBreak(text) &&
               txeCountPlaces(mMeasures->counting, text + mStart, mCount, places + mStart);
    }
    // The block's next optional break is searched for once the chunks pass the last one found.
    bool HoldsOptionalBreak(const std::uint8_t* text)
    {
        if (mOptionalBreak < mStart)
            mOptionalBreak = static_cast<std::int32_t>(
                txeNextOptionalBreak(mDocument->globals, text + mStart, text + mLength) - text);
        return mOptionalBreak < End();
    }
    void Cut()
    {
        const std::int32_t offset = mWalker->walkOffset;
        const std::int32_t boundary = std::min({mLength - mStart, mWalker->walkNextStyleRun->runStart - offset,
                                                DistanceToMarkBoundary(mWalker->walkMarkA, offset),
                                                DistanceToMarkBoundary(mWalker->walkMarkB, offset)});
        mMeasures = &mStyles.Of(mDocument, mWalker);
        mCount = std::min(boundary, mMeasures->chunkLimit);
        mEndsAtLimit = mMeasures->chunkLimit < boundary;
    }

    txeDocument* mDocument;
    std::int32_t mLength;
    MeasuringWalk mWalker;
    StyleMeasures mStyles;
    const StyleMeasures::Measures* mMeasures = nullptr;
    std::int32_t mStart = 0;
    std::int32_t mCount = 0;
    bool mEndsAtLimit = false;
    std::int32_t mOptionalBreak = -1;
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

// After an edit that left the places from the place to the end stale: measures again the chunks from the one that
// holds the place through the first that ends at or past the end other than at the chunk limit, and moves the later
// places by the change where measuring stopped.
void MeasureAfterEdit(txeDocument* document, const txeTextBlock* block, const std::uint8_t* text,
                      std::int32_t place, std::int32_t end, txeMemory positions)
{
    std::int32_t measuredTo = place;
    std::int32_t moved = 0;
    {
        txeMemoryUse<std::int32_t> places(positions);
        for (BlockChunks chunks(document, block); !chunks.AtEnd(); chunks.Next()) {
            if (chunks.End() <= place)
                continue;
            const std::int32_t before = places[chunks.End()];
            chunks.Measure(text, places.get());
            measuredTo = chunks.End();
            moved = places[measuredTo] - before;
            if (measuredTo >= end && !chunks.EndsAtLimit())
                break;
        }
    }
    ShiftPlaces(positions, measuredTo + 1, moved);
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
            for (BlockChunks chunks(document, block); !chunks.AtEnd(); chunks.Next())
                chunks.Measure(text.get(), places.get());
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

void txeInsertCachedPositions(txeDocument* document, txeTextBlock* block, std::int32_t place, std::int32_t count)
{
    const IdleEntry entry = FindIdleEntry(document, block);
    if (entry.positions == kTxeNoMemory)
        return;
    txeTryOrRelease(
        document->globals->memory,
        [&] {
            const BlockText text(document, block);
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
            MeasureAfterEdit(document, block, text.get(), place, place + count, entry.positions);
            txeReleaseCachedPositions(document, entry.positions);
        },
        [&] { txeForgetCacheEntry(document, entry.index); });
}

void txeDeleteCachedPositions(txeDocument* document, txeTextBlock* block, std::int32_t place, std::int32_t count)
{
    const IdleEntry entry = FindIdleEntry(document, block);
    if (entry.positions == kTxeNoMemory)
        return;
    txeTryOrRelease(
        document->globals->memory,
        [&] {
            std::int32_t kept = 0;
            txeGetRecord(entry.positions, place, &kept);
            txeDeleteRecords(entry.positions, place, count);
            Entry(document, entry.index).end -= count;
            txeMemoryUse<std::int32_t>(entry.positions)[place] = kept;
            const BlockText text(document, block);
            MeasureAfterEdit(document, block, text.get(), place, place, entry.positions);
            txeReleaseCachedPositions(document, entry.positions);
        },
        [&] { txeForgetCacheEntry(document, entry.index); });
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
