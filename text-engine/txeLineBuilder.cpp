#include "text-engine/txeLineBuilder.h"

#include "text-engine/internal/txeCharClass.h"
#include "text-engine/internal/txePageFit.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

constexpr std::uint32_t kClassEndsLine =
    kTxeClassParagraphEnd | kTxeClassLineEnd | kTxeClassColumnBreak | kTxeClassPageBreak;
constexpr std::uint32_t kLayoutMask =
    kTxeClassBlank | kTxeClassOptionalBreak | kTxeClassControl | kClassEndsLine | kTxeClassTab;
constexpr std::int32_t kUnlimited = 0x7FFFFFF0;

constexpr std::uint32_t kStyleFlag20 = 0x20;
constexpr std::uint16_t kLineStyleFlag20 = 0x20;
constexpr std::int16_t kJustified = 3;

// Whether the walker's style classes its characters by their bytes alone under layout's mask.
bool ClassedByByte(const txeDocument* document, txeLayoutState* state)
{
    const txeStyleRecord* style = state->walker.walkStyle;
    if (style == state->byteOnlyStyle)
        return true;
    if (!txeClassIsByteOnly(document, style, kLayoutMask))
        return false;
    state->byteOnlyStyle = style;
    return true;
}

// Asks the style's procedure; learns the byte's class when the style classes by byte.
[[gnu::noinline]] std::uint32_t ClassifyAt(txeDocument* document, txeLayoutState* state, std::int32_t place,
                                           bool byByte)
{
    const std::uint32_t characterClass =
        txeClassAt(document, &state->walker, state->text, state->block, state->block->start + place, kLayoutMask);
    if (byByte) {
        const std::uint8_t byte = state->text[place];
        state->byteClasses[byte] = document->globals->learntClasses.layout[byte] = characterClass;
    }
    return characterClass;
}

// Inline, as layout asks for a few classes each line and nearly all are known.
inline std::uint32_t LayoutClassAt(txeDocument* document, txeLayoutState* state, std::int32_t place)
{
    if (!ClassedByByte(document, state))
        return ClassifyAt(document, state, place, false);
    const std::uint32_t known = state->byteClasses[state->text[place]];
    return known != kTxeClassNotYetKnown ? known : ClassifyAt(document, state, place, true);
}

bool EndsLine(const txeDocument* document, std::uint32_t characterClass)
{
    if (document->attributes & kTxeLineEndsKept)
        return characterClass & (kTxeClassParagraphEnd | kTxeClassColumnBreak | kTxeClassPageBreak);
    return characterClass & kClassEndsLine;
}

// The span query's list, disposed however the query ends.
struct SpanList {
    explicit SpanList(txeMemoryGlobals* memory)
        : array(txeAllocMemory(memory, sizeof(txeRect), 1, 0, txeClearRecords::Yes))
    {
    }
    ~SpanList() { txeDisposeMemory(array); }
    SpanList(const SpanList&) = delete;
    SpanList& operator=(const SpanList&) = delete;
    const txeMemory array;
};

std::int32_t BlockLength(const txeLayoutState* state)
{
    return state->block->end - state->block->start;
}

// Where the scan runs out of room: the line (or its part in a span from partStart) ends where the word break hook
// says, with trailing blanks hung on it. Inside spans a word that does not fit is not cut. Inline, as nearly every
// line ends here.
[[gnu::always_inline]] inline std::int32_t BreakOverflow(txeDocument* document, txeLayoutState* state,
                                                         std::int32_t overflowing, std::int32_t partStart)
{
    std::int32_t end = overflowing + 1;
    txeWalkSetOffset(&state->walker, state->block->start + end);
    std::int32_t breakWidth = 0;
    const std::int16_t noForcedBreak = state->spans.empty() ? 0 : 1;
    state->breakResult = document->hooks.WordBreakHook(document, state->block, &state->walker, state->text,
                                                       partStart, &end, state->positions, nullptr, &breakWidth,
                                                       noForcedBreak);
    const std::int32_t length = BlockLength(state);
    while (end < length) {
        const std::uint32_t characterClass = LayoutClassAt(document, state, end);
        if ((characterClass & kTxeClassTab) && end > state->lineStart)
            break;
        if (!(characterClass & (kTxeClassBlank | kTxeClassOptionalBreak)))
            break;
        ++end;
        if (characterClass & kTxeClassControl)
            break;
    }
    return end;
}

// Makes the stop for a tab, or a line end or optional break kept on the line, at character i; the width it adds.
// Apart from the line's scan, as most lines make none: the scan then keeps more in registers.
[[gnu::noinline]] std::int32_t AddStop(txeDocument* document, txeLayoutState* state, std::int32_t i,
                                       std::uint32_t characterClass, std::int32_t extras)
{
    std::int32_t alreadyAdded = 0;
    txeLineStop& stop = txeGetLineStop(state->stops, i + 1, &alreadyAdded);
    stop.stopClass =
        static_cast<std::uint16_t>(characterClass & (kTxeClassTab | kTxeClassLineEnd | kTxeClassOptionalBreak));
    stop.ownWidth = state->positions[i + 1] - state->positions[i];
    stop.extraWidth = stop.ownWidth;
    if (characterClass & kTxeClassTab) {
        const std::int32_t tabX = state->line.left + extras + state->positions[i] - state->positions[state->lineStart];
        std::int32_t tabValue = 0;
        const std::int32_t tabEnd = state->walker.walkPar->parProcs.tabPosition(
            document, &state->walker, tabX, state->block->start + i + 1, state->available.left, state->text + i + 1,
            BlockLength(state) - i - 1, state->positions + i + 1, &tabValue);
        stop.extraWidth = tabEnd - tabX;
        stop.tabValue = static_cast<std::uint16_t>(tabValue);
    }
    return stop.extraWidth - stop.ownWidth - alreadyAdded;
}

// Ends the part of the line in the span at the place: the text after it starts at the next span. The widths the
// line's stops add up to the gap, the gap included. Apart from the line's scan, as few lines have spans.
[[gnu::noinline]] std::int32_t JumpToNextSpan(txeLayoutState* state, std::int32_t place, std::size_t span)
{
    std::erase_if(state->stops, [place](const txeLineStop& stop) { return stop.position > place; });
    std::int32_t extras = 0;
    for (const txeLineStop& stop : state->stops) {
        if (stop.position < place)
            extras += stop.extraWidth - stop.ownWidth;
    }
    std::int32_t alreadyAdded = 0;
    txeLineStop& gap = txeGetLineStop(state->stops, place, &alreadyAdded);
    const std::int32_t x = state->line.left + extras + state->positions[place] - state->positions[state->lineStart];
    gap = txeLineStop{place, state->spans[span + 1].left - x, 0, 0, 0, static_cast<std::int32_t>(span + 1)};
    return extras + gap.extraWidth;
}

// Four places, compared with a limit at once.
using FourPlaces = std::int32_t __attribute__((vector_size(16)));

// Whether any of the places from the first, eight or sixteen, stands above the bound: compared together, asked
// about once.
template <std::int32_t kPlaces>
bool AnyAbove(const std::int32_t* first, FourPlaces bound)
{
    FourPlaces above{};
    for (std::int32_t four = 0; four < kPlaces; four += 4) {
        FourPlaces places;
        std::memcpy(&places, first + four, sizeof places);
        above |= places > bound;
    }
    std::uint64_t halves[2];
    std::memcpy(halves, &above, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// Eight and sixteen bytes, compared with a bound at once.
using EightBytes = std::uint8_t __attribute__((vector_size(8)));
using SixteenBytes = std::uint8_t __attribute__((vector_size(16)));

// Marks the bytes that are control bytes, all bits of each, into the words, eight bytes a word; their union.
template <class Bytes>
std::uint64_t ControlWords(const std::uint8_t* first, std::uint64_t (&words)[sizeof(Bytes) / sizeof(std::uint64_t)])
{
    Bytes bytes;
    std::memcpy(&bytes, first, sizeof bytes);
    const auto controls = bytes < kTxeFirstNonControlByte;
    static_assert(sizeof controls == sizeof bytes);
    std::memcpy(words, &controls, sizeof words);
    std::uint64_t any = 0;
    for (const std::uint64_t word : words)
        any |= word;
    return any;
}

// Whether any of the bytes is a control byte.
template <class Bytes>
bool AnyIsControl(const std::uint8_t* first)
{
    std::uint64_t words[sizeof(Bytes) / sizeof(std::uint64_t)];
    return ControlWords<Bytes>(first, words) != 0;
}

// How many of the sixteen bytes from the first come before the first control byte among them.
std::int32_t BytesBeforeControl(const std::uint8_t* first)
{
    std::uint64_t words[2];
    if (ControlWords<SixteenBytes>(first, words) == 0)
        return 16;
    return words[0] != 0 ? std::countr_zero(words[0]) / 8 : 8 + std::countr_zero(words[1]) / 8;
}

// The characters from the place on that are no control bytes, fit below the limit (a position relative to the block)
// and stand in the walker's current style run, in a style classed by byte: none of them ends the line or makes a stop,
// and nothing else about them matters. The place after them. Stopping early costs only time: the caller looks at the
// character it stops at by itself.
std::int32_t SkipPlainCharacters(txeDocument* document, txeLayoutState* state, std::int32_t length,
                                 std::int32_t index, std::int64_t fitsBelow)
{
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    if (!ClassedByByte(document, state) || fitsBelow <= kLowest)
        return index;
    const std::int32_t runEnd = std::min(length, state->walker.walkNextStyleRun->runStart - state->block->start);
    // Held in locals, so that the loops read no pointer again through the state.
    const std::uint8_t* text = state->text;
    const std::int32_t* positions = state->positions;
    // Sixteen characters at a time while none is a control byte, their places compared together (a limit beyond what
    // a place can hold stops them at the highest place, early). The group that holds a control byte or the run's end
    // is read whole when the block holds it, and cut there; else eight of the fewer left, then one at a time.
    const FourPlaces bound = FourPlaces{} + static_cast<std::int32_t>(std::min(fitsBelow, kHighest) - 1);
    while (index + 16 <= runEnd && !AnyIsControl<SixteenBytes>(text + index)) {
        const std::int32_t groupEnd = index + 16;
        if (AnyAbove<16>(positions + index + 1, bound)) {
            while (index < groupEnd && positions[index + 1] < fitsBelow)
                ++index;
            if (index < groupEnd)
                return index;
        }
        index = groupEnd;
    }
    if (index < runEnd && index + 16 <= length) {
        const std::int32_t groupEnd = index + std::min(BytesBeforeControl(text + index), runEnd - index);
        if (!AnyAbove<8>(positions + index + 1, bound) && !AnyAbove<8>(positions + index + 9, bound))
            return groupEnd;
        while (index < groupEnd && positions[index + 1] < fitsBelow)
            ++index;
        return index;
    }
    if (index + 8 <= runEnd && !AnyIsControl<EightBytes>(text + index) && !AnyAbove<8>(positions + index + 1, bound))
        index += 8;
    while (index < runEnd && text[index] >= kTxeFirstNonControlByte && positions[index + 1] < fitsBelow)
        ++index;
    return index;
}

// The block-relative end of the line that starts at the state's line start; the line's stops are made on the way.
std::int32_t FindLineEnd(txeDocument* document, txeLayoutState* state)
{
    const std::int32_t length = BlockLength(state);
    const std::int32_t base = state->positions[state->lineStart];
    const bool wraps = !(document->attributes & kTxeNoWrap);
    std::size_t span = 0;
    std::int32_t partStart = state->lineStart;
    std::int32_t extras = 0;
    // Changes only where the line goes on in another span.
    const auto limitOfSpan = [&] {
        if (!wraps)
            return kUnlimited;
        return span + 1 >= state->spans.size() ? state->line.right - state->line.left
                                               : state->spans[span].right - state->line.left;
    };
    std::int32_t limit = limitOfSpan();
    for (std::int32_t index = state->lineStart; index < length; ++index) {
        index = SkipPlainCharacters(document, state, length, index,
                                    std::int64_t{limit} - state->walker.walkStyle->faceExtraWidth - extras + base);
        if (index >= length)
            break;
        // Classed in its own run: a paragraph end right after an embedded object is no part of the object.
        if (state->block->start + index >= state->walker.walkNextStyleRun->runStart)
            txeWalkSetOffset(&state->walker, state->block->start + index);
        const std::uint32_t characterClass = LayoutClassAt(document, state, index);
        if (EndsLine(document, characterClass))
            return index + 1;
        if (characterClass & (kTxeClassTab | kTxeClassLineEnd | kTxeClassOptionalBreak))
            extras += AddStop(document, state, index, characterClass, extras);
        const bool lastSpan = span + 1 >= state->spans.size();
        // A character that ends exactly on the margin does not fit.
        const std::int32_t x =
            state->walker.walkStyle->faceExtraWidth + extras + state->positions[index + 1] - base;
        if (x < limit)
            continue;
        if (state->spans.empty())
            return std::max(BreakOverflow(document, state, index, state->lineStart), state->lineStart + 1);
        const std::int32_t end = BreakOverflow(document, state, index, partStart);
        if (lastSpan)
            return end;
        if (end == state->lineStart) {
            // Nothing fits in the first span: the line starts in the next one.
            state->spans.erase(state->spans.begin());
            state->line.left = state->spans.front().left;
            std::erase_if(state->stops, [end](const txeLineStop& stop) { return stop.position > end; });
            extras = 0;
        } else {
            extras = JumpToNextSpan(state, end, span++);
        }
        limit = limitOfSpan();
        partStart = end;
        index = end - 1;
    }
    return length;
}

// Apart from building segments, as few paragraphs are justified.
[[gnu::noinline]] bool HoldsJustifiedGap(txeDocument* document, txeLayoutState* state, std::int32_t start,
                                         std::int32_t end)
{
    for (std::int32_t index = start; index + 1 < end; ++index) {
        if ((LayoutClassAt(document, state, index) & kTxeClassBlank) &&
            !(LayoutClassAt(document, state, index + 1) & kTxeClassBlank))
            return true;
    }
    return false;
}

// Inline, as it opens a record for every segment.
[[gnu::always_inline]] inline txeLineRecord& OpenRecord(txeLayoutState* state, std::int32_t start,
                                                        std::uint16_t flags)
{
    if (state->recordsInLine > 0) {
        txeLineRecord& previous = state->records.back();
        if (previous.bounds.left > previous.bounds.right)
            std::swap(previous.bounds.left, previous.bounds.right);
        state->records.push_back({});
    }
    ++state->recordsInLine;
    txeLineRecord& record = state->records.back();
    record = {};
    record.start = static_cast<std::uint16_t>(start);
    record.flags = flags;
    record.shapeIndex = static_cast<std::uint32_t>(state->lineIndex);
    record.bounds = {state->line.top, state->line.left, state->line.top, state->line.left};
    return record;
}

// The heights learnt for the walker's style and paragraph, learnt now in place of the oldest when they are not
// known.
txeFirstSegmentHeights& FirstHeightsOf(txeDocument* document, txeLayoutState* state, txeLineRecord* record)
{
    const txeStyleRecord* style = state->walker.walkStyle;
    const txeParRecord* paragraph = state->walker.walkPar;
    const auto learnt = [style, paragraph](const txeFirstSegmentHeights& known) {
        return known.style == style && known.paragraph == paragraph;
    };
    auto& all = state->firstHeights;
    if (learnt(all[state->lastFirstHeights]))
        return all[state->lastFirstHeights];
    // They are learnt in order from the first, so none stands after the first not learnt: a block mostly learns few.
    for (std::size_t index = 0; index < all.size() && all[index].style != nullptr; ++index) {
        if (learnt(all[index])) {
            state->lastFirstHeights = index;
            return all[index];
        }
    }
    state->lastFirstHeights = state->nextFirstHeights;
    state->nextFirstHeights = (state->nextFirstHeights + 1) % all.size();
    txeFirstSegmentHeights& known = all[state->lastFirstHeights];
    txeRect line = state->line;
    line.bottom = line.top;
    known.style = state->walker.walkStyle;
    known.paragraph = state->walker.walkPar;
    std::fill(std::begin(known.maxima), std::end(known.maxima), 0);
    txeAddRunHeight(document, &state->walker, &known.maxima[0], &known.maxima[1], &known.maxima[2], record, 0, &line);
    known.height = line.bottom - line.top;
    known.baseline = record->baseline;
    return known;
}

// txeAddRunHeight for the line's first segment, whose height and baseline its style and paragraph alone decide.
void AddFirstRunHeight(txeDocument* document, txeLayoutState* state, std::int32_t* maxima, txeLineRecord* record)
{
    const txeFirstSegmentHeights& known = FirstHeightsOf(document, state, record);
    std::memcpy(maxima, known.maxima, sizeof known.maxima);
    state->line.bottom = state->line.top + known.height;
    record->bounds.bottom = state->line.bottom;
    record->baseline = known.baseline;
}

// Cuts [lineStart, end) into segments at style runs, stops and where the run length hook says; the line may end
// earlier. Text after a stop moves right by the width the stop adds.
std::int32_t BuildSegments(txeDocument* document, txeLayoutState* state, std::uint16_t firstFlags, std::int32_t end,
                           std::int32_t* maxima, std::vector<txeLinePart>* parts)
{
    const std::int32_t blockStart = state->block->start;
    const std::int32_t base = state->positions[state->lineStart];
    std::int32_t place = state->lineStart;
    std::int32_t shift = 0;
    auto stop = state->stops.begin();
    while (place < end) {
        txeWalkSetOffset(&state->walker, blockStart + place);
        txeStyleRecord* style = state->walker.walkStyle;
        std::int32_t length = std::min(end - place, state->walker.walkNextStyleRun->runStart - (blockStart + place));
        // Marked ranges are drawn in their own class, so they begin and end segments. No mark begins or ends inside
        // the walker's quiet range.
        if (blockStart + place + length > state->walker.walkQuietTo) {
            for (const txeMarkRecord* mark : {state->walker.walkMarkA, state->walker.walkMarkB}) {
                const std::int32_t boundary = blockStart + place < mark->start ? mark->start : mark->end;
                length = std::min(length, boundary - (blockStart + place));
            }
        }
        while (stop != state->stops.end() && stop->position <= place)
            ++stop;
        // A stop on the line end adds nothing: the break takes its width back.
        const bool atStop = stop != state->stops.end() && stop->position < end && stop->position - place <= length;
        if (atStop)
            length = stop->position - place;
        const std::int32_t allowed =
            document->hooks.RunLengthHook(document, state, state->text, style, blockStart + place, length);
        if (allowed > 0 && allowed < length) {
            length = allowed;
            end = place + length;
        }
        txeLineRecord& record =
            OpenRecord(state, place, state->recordsInLine == 0 ? firstFlags : kTxeLineValid);
        record.bounds.left = record.bounds.right = state->line.left + shift + state->positions[place] - base;
        if (style->styleFlags & kStyleFlag20)
            record.flags |= kLineStyleFlag20;
        if (style->styleFlags & kTxeStyleRightToLeft)
            record.flags |= kTxeLineRightToLeft;
        if (txeIsHiddenStyle(document, style))
            record.flags |= kTxeLineHidden;
        if (state->recordsInLine == 1)
            AddFirstRunHeight(document, state, maxima, &record);
        else
            txeAddRunHeight(document, &state->walker, &maxima[0], &maxima[1], &maxima[2], &record,
                            state->recordsInLine - 1, &state->line);
        if (state->walker.walkPar->alignment == kJustified && HoldsJustifiedGap(document, state, place, place + length))
            record.flags |= kTxeLineInnerBlank;
        record.bounds.right = state->line.left + shift + state->positions[place + length] - base;
        if (atStop && stop->position == place + length && place + length < end) {
            shift += stop->extraWidth - stop->ownWidth;
            if (stop->stopClass == 0) {
                // An exclusion gap: the next part of the line starts in the next span.
                parts->push_back({state->records.size(), static_cast<std::size_t>(stop->nextSpan)});
            } else {
                record.bounds.right += stop->extraWidth - stop->ownWidth;
                record.tabValue = stop->tabValue;
                record.flags |= (stop->stopClass & kTxeClassTab) ? kTxeLineTabSegment : kTxeLineJoinedSegment;
            }
        }
        place += length;
    }
    return end;
}

std::uint16_t LineEndFlags(txeDocument* document, txeLayoutState* state, std::int32_t end)
{
    std::uint16_t flags = state->breakResult == 1 ? kTxeLineOptionalBreak : 0;
    if (end <= state->lineStart)
        return flags;
    const std::uint32_t last = LayoutClassAt(document, state, end - 1);
    if (last & kTxeClassParagraphEnd)
        flags |= kTxeLineEndsParagraph;
    else if ((last & kTxeClassLineEnd) && !(document->attributes & kTxeLineEndsKept))
        flags |= kTxeLineEnd;
    if (last & kTxeClassColumnBreak)
        flags |= kTxeLineColumnBreak;
    if (last & kTxeClassPageBreak)
        flags |= kTxeLinePageBreak;
    return flags;
}

void NarrowByIndents(txeLayoutState* state, const txeParRecord& paragraph, bool beginsParagraph)
{
    const std::int32_t left =
        std::max(paragraph.leftIndent + paragraph.extraLeftIndent + (beginsParagraph ? paragraph.firstIndent : 0), 0);
    const std::int32_t right = std::max(paragraph.rightIndent + paragraph.extraRightIndent, 0);
    // A line that continues the previous block's visual line already stands beside its indent.
    if (state->lineStart != 0 || beginsParagraph)
        state->line.left += left;
    state->line.right -= right;
    state->line.bottom = state->line.top;
}

} // namespace

txeLineStop& txeGetLineStop(std::vector<txeLineStop>& stops, std::int32_t position, std::int32_t* alreadyAdded)
{
    auto at = std::lower_bound(stops.begin(), stops.end(), position,
                               [](const txeLineStop& stop, std::int32_t place) { return stop.position < place; });
    if (at != stops.end() && at->position == position) {
        *alreadyAdded = at->extraWidth - at->ownWidth;
        return *at;
    }
    *alreadyAdded = 0;
    txeLineStop& stop = *stops.insert(at, txeLineStop{});
    stop.position = position;
    return stop;
}

void txeRecallByteClasses(txeGlobals* globals, txeLayoutState* state)
{
    txeLearntClasses& learnt = globals->learntClasses;
    if (std::memcmp(learnt.characterCodes, globals->characterCodes, sizeof learnt.characterCodes) != 0 ||
        std::memcmp(learnt.specialCharacters, globals->specialCharacters, sizeof learnt.specialCharacters) != 0) {
        std::memcpy(learnt.characterCodes, globals->characterCodes, sizeof learnt.characterCodes);
        std::memcpy(learnt.specialCharacters, globals->specialCharacters, sizeof learnt.specialCharacters);
        std::fill(std::begin(learnt.layout), std::end(learnt.layout), kTxeClassNotYetKnown);
        std::fill(std::begin(learnt.breaks), std::end(learnt.breaks), kTxeClassNotYetKnown);
    }
    std::copy(std::begin(learnt.layout), std::end(learnt.layout), state->byteClasses.begin());
    std::copy(std::begin(learnt.breaks), std::end(learnt.breaks), state->breakClasses.begin());
}

std::uint32_t txeLayoutClassAt(txeDocument* document, txeLayoutState* state, std::int32_t place)
{
    return LayoutClassAt(document, state, place);
}

namespace {

// An exclusion area anchored to the line's first character stands at the line's top.
void MoveAnchoredExclusions(txeDocument* document, const txeLayoutState* state)
{
    if (state->noExclusions || document->thirdRuns == kTxeNoMemory)
        return;
    const std::int32_t offset = state->block->start + state->lineStart;
    const std::int32_t anchors = txeGetRecordCount(document->thirdRuns);
    if (anchors == 0)
        return;
    const std::int32_t rects = txeGetRecordCount(document->exclusionArea);
    bool moved = false;
    {
        txeMemoryUse<txeRun> runs(document->thirdRuns);
        txeMemoryUse<txeRect> exclusions(document->exclusionArea);
        for (std::int32_t index = 0; index < anchors; ++index) {
            const std::int32_t rect = runs[index].runIndex;
            if (runs[index].runStart != offset || rect < 1 || rect >= rects ||
                exclusions[rect].top == state->available.top)
                continue;
            const std::int32_t height = exclusions[rect].bottom - exclusions[rect].top;
            exclusions[rect].top = state->available.top;
            exclusions[rect].bottom = state->available.top + height;
            moved = true;
        }
    }
    if (!moved)
        return;
    txeComputeShapeBounds(document->exclusionArea);
    document->device.changeFlags |= kTxeDeviceExclusionChanged;
    document->attributes2 |= kTxePageExtrasDue;
}

// Builds the line once, in the spans when the state holds some; the line's end. Parts gets the index of the first
// record of each part of the line.
std::int32_t BuildLineOnce(txeDocument* document, txeLayoutState* state, std::vector<txeLinePart>* parts)
{
    state->recordsInLine = 0;
    state->breakResult = 0;
    state->stops.clear();
    state->lineIndex = state->currentIndex;
    state->line = state->available;
    parts->resize(1);
    parts->front() = {static_cast<std::size_t>(state->lineFirst), 0};
    const std::uint16_t firstFlags =
        (state->lineFlags & kTxeLineEndsParagraph) ? kTxeLineFirst | kTxeLineValid | kTxeLineBeginsParagraph
                                                   : kTxeLineFirst | kTxeLineValid;
    txeWalkSetOffset(&state->walker, state->block->start + state->lineStart);
    const std::int32_t overhang = state->walker.walkStyle->faceExtraWidth;
    if (state->spans.empty()) {
        NarrowByIndents(state, *state->walker.walkPar, firstFlags & kTxeLineBeginsParagraph);
    } else {
        // The spans were cut from the band already narrowed by the indents.
        state->line.left = state->spans.front().left;
        state->line.right = state->spans.back().right;
        state->line.bottom = state->line.top;
    }
    std::int32_t maxima[3] = {0, 0, 0};
    if (state->lineStart >= BlockLength(state)) {
        txeLineRecord& record = OpenRecord(state, state->lineStart, firstFlags | kTxeLineLast);
        record.bounds = state->line;
        txeAddRunHeight(document, &state->walker, &maxima[0], &maxima[1], &maxima[2], &record, 0, &state->line);
        record.bounds.right = state->line.right;
        return state->lineStart;
    }
    const std::int32_t end = BuildSegments(document, state, firstFlags, FindLineEnd(document, state), maxima, parts);
    txeLineRecord& last = state->records.back();
    if (!(last.flags & kTxeLineHidden))
        last.flags |= kTxeLineLast;
    last.flags |= LineEndFlags(document, state, end);
    last.bounds.right += overhang;
    return end;
}

// Moves the line's top down to the place, and on through the page shape's rectangles that end above it. Apart from
// building the line, as only lines that meet exclusion areas move down.
[[gnu::noinline]] void MoveLineDown(txeDocument* document, txeLayoutState* state, std::int32_t top)
{
    state->available.top = top;
    while (state->currentIndex < state->lastIndex && state->currentRect.bottom - state->insets.bottom <= top) {
        ++state->currentIndex;
        txeShapeRectAt(document, state->currentIndex, state, &state->currentRect);
        txeResetLineRect(document, state, txeApplyTop::Yes);
    }
}

// Whether the line just built must be built again to flow around the document's exclusion areas: in the free room
// beside them, or below them when there is none.
bool MustFlowAround(txeDocument* document, txeLayoutState* state, std::int32_t end)
{
    if (state->noExclusions || txeShapeIsEmpty(document->exclusionArea))
        return false;
    const bool placed = end > state->lineStart;
    if (!state->spans.empty()) {
        if (placed)
            return false;
        MoveLineDown(document, state, state->spansNextTop);
        state->spans.clear();
        return true;
    }
    if (!placed)
        return false;
    const txeRect band{state->line.top, state->line.left, state->line.bottom, state->line.right};
    std::vector<txeRect> free;
    std::int32_t nextTop = 0;
    if (txeFreeSpans(document, band, state->block->start + state->lineStart, &free, &nextTop) == 0)
        return false;
    state->block->flags |= kTxeBlockWraps;
    if (free.empty()) {
        MoveLineDown(document, state, nextTop);
        return true;
    }
    state->spans = std::move(free);
    state->spansNextTop = nextTop;
    return true;
}

// Lines are added one at a time: when the records are full, room for the rest of the block, at a line for every few
// characters left, is made at once, sparing the copies of growing by halves.
void ReserveRecordsForRest(txeLayoutState* state, std::int32_t end)
{
    constexpr std::int32_t kCharactersPerLine = 16;
    std::vector<txeLineRecord>& records = state->records;
    if (records.size() < records.capacity())
        return;
    const auto rest = static_cast<std::size_t>(std::max(BlockLength(state) - end, 0) / kCharactersPerLine);
    records.reserve(records.size() + std::max(rest, records.size()) + 1);
}

} // namespace

std::int32_t txeFreeSpans(txeDocument* document, const txeRect& band, std::int32_t offset, std::vector<txeRect>* free,
                          std::int32_t* nextTop)
{
    free->clear();
    const SpanList list(document->globals->memory);
    txeRect room = band;
    const std::int32_t count = txeOccupiedSpans(document, &room, kTxeMinimumLineWidth, nextTop, offset, list.array);
    std::int32_t left = room.left;
    txeMemoryUse<txeRect> spans(list.array);
    for (std::int32_t index = 1; index <= count; ++index) {
        if (spans[index].left - left >= kTxeMinimumLineWidth)
            free->push_back({band.top, left, band.bottom, spans[index].left});
        left = std::max(left, spans[index].right);
    }
    if (count > 0 && room.right - left >= kTxeMinimumLineWidth)
        free->push_back({band.top, left, band.bottom, room.right});
    return count;
}

void txeBuildLine(txeDocument* document, txeLayoutState* state)
{
    state->lineFirst = static_cast<std::int32_t>(state->records.size()) - 1;
    state->lineStart = state->records.back().start;
    const txeLineRecord free = state->records.back();
    const std::uint16_t flags = state->lineFlags;
    state->spans.clear();
    MoveAnchoredExclusions(document, state);
    std::vector<txeLinePart>& parts = state->lineParts;
    // Called in one place only, so that the build is made part of this function: that spares a call, and the
    // registers it saves, on every line.
    std::int32_t end = 0;
    for (;;) {
        end = BuildLineOnce(document, state, &parts);
        if (!MustFlowAround(document, state, end))
            break;
        state->records.resize(static_cast<std::size_t>(state->lineFirst) + 1);
        state->records.back() = free;
        state->lineFlags = flags;
    }
    const std::int32_t endX = state->records.back().bounds.right;
    state->roomLeft = state->available.right - endX;
    if (state->pageMode)
        state->line.bottom = std::min(state->line.bottom,
                                      state->line.top + state->areaBounds.bottom - state->areaBounds.top);
    std::uint16_t lineFlags = 0;
    for (auto record = state->records.begin() + state->lineFirst; record != state->records.end(); ++record)
        lineFlags |= record->flags;
    state->previousFlags = state->lineFlags;
    state->lineFlags = lineFlags;
    ReserveRecordsForRest(state, end);
    // Made in place: a record built aside and copied in stalls on its own stores.
    state->records.emplace_back().start = static_cast<std::uint16_t>(end);
    txeWalkSetOffset(&state->walker, state->block->start + state->lineStart);
    txeParRecord* paragraph = state->walker.walkPar;
    if (state->spans.empty()) {
        document->hooks.LineBuiltHook(document, state, &state->records[parts.front().first], state->recordsInLine,
                                      &state->line, paragraph);
        return;
    }
    // Each part of a line split by exclusion areas is spaced and aligned within its own span.
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const std::size_t partEnd = part + 1 < parts.size() ? parts[part + 1].first : state->records.size() - 1;
        txeRect room = state->spans[parts[part].span];
        room.top = state->line.top;
        room.bottom = state->line.bottom;
        document->hooks.LineBuiltHook(document, state, &state->records[parts[part].first],
                                      static_cast<std::int32_t>(partEnd - parts[part].first), &room, paragraph);
        state->line.bottom = room.bottom;
    }
}

void txeAddRunHeight(txeDocument* document, txeRunWalker* walker, std::int32_t* above, std::int32_t* descent,
                     std::int32_t* below, txeLineRecord* segment, std::int32_t earlierRecords, txeRect* line)
{
    const txeStyleRecord* style = walker->walkStyle;
    const txeParRecord* paragraph = walker->walkPar;
    segment->bounds.bottom = line->bottom;
    if (txeIsHiddenStyle(document, style))
        return;
    const std::int32_t shift = static_cast<std::int16_t>(style->scaledValue2 & 0xFFFF);
    const std::int32_t abovePart = style->scaledValue1 + style->ascent;
    const std::int32_t descentPart = std::max(style->descent + std::min(shift, 0), 0);
    const std::int32_t belowPart = std::max(shift + style->leading + paragraph->leading, 0);
    std::int32_t raise = style->styleValues[12];
    std::int32_t lower = style->styleValues[13];
    if (style->shiftUnit == 1) {
        raise = (abovePart + descentPart) * raise / 100;
        lower = (abovePart + descentPart) * lower / 100;
    }
    const std::int32_t oldHeight = line->bottom - line->top;
    const std::int32_t oldLow = *descent + *below;
    *above = std::max(*above, abovePart);
    *descent = std::max(*descent, descentPart);
    *below = std::max(*below, belowPart);
    const std::int32_t growth = *descent + *below - oldLow;
    std::int32_t height = *above + *descent + *below;
    // An exact height holds whether the text is taller or shorter.
    const bool exact = paragraph->exactLineHeight > 0;
    if (exact)
        height = paragraph->exactLineHeight;
    else if (paragraph->minimumLineHeight > height)
        height = paragraph->minimumLineHeight;
    else if (height < oldHeight && paragraph->minimumLineHeight == 0)
        height = oldHeight;
    line->bottom = line->top + height;
    if (growth != 0 || height != oldHeight) {
        for (txeLineRecord* earlier = segment - earlierRecords; earlier < segment; ++earlier) {
            earlier->baseline = static_cast<std::int16_t>(earlier->baseline + growth);
            earlier->bounds.bottom = line->bottom;
        }
    }
    segment->baseline = static_cast<std::int16_t>(*descent + (exact ? 0 : *below) + raise - lower);
    segment->bounds.bottom = line->bottom;
}
