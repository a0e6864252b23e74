#include "text-engine/txeLineBuilder.h"

#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kClassBlank = 0x1;
constexpr std::uint32_t kClassOptionalBreak = 0x8;
constexpr std::uint32_t kClassControl = 0x40;
constexpr std::uint32_t kClassParagraphEnd = 0x100;
constexpr std::uint32_t kClassLineEnd = 0x200;
constexpr std::uint32_t kClassTab = 0x400;
constexpr std::uint32_t kClassColumnBreak = 0x4000;
constexpr std::uint32_t kClassPageBreak = 0x8000;
constexpr std::uint32_t kClassEndsLine = kClassParagraphEnd | kClassLineEnd | kClassColumnBreak | kClassPageBreak;
constexpr std::uint32_t kLayoutMask = kClassBlank | kClassOptionalBreak | kClassControl | kClassEndsLine | kClassTab;
constexpr std::int32_t kUnlimited = 0x7FFFFFF0;

constexpr std::uint32_t kStyleFlag20 = 0x20;
constexpr std::uint32_t kStyleRightToLeft = 0x4000;
constexpr std::uint16_t kLineOptionalBreakEnd = 0x100;
constexpr std::uint16_t kLineRightToLeft = 0x1000;
constexpr std::uint16_t kLineValid = 0x800;
constexpr std::uint16_t kLineJustifiedGap = 0x40;
constexpr std::uint16_t kLineStyleFlag20 = 0x20;
constexpr std::int16_t kJustified = 3;

bool IsHidden(const txeDocument* document, const txeStyleRecord* style)
{
    return (document->attributes & kTxeHiddenText) && style->styleValues[10] != 0;
}

bool EndsLine(const txeDocument* document, std::uint32_t characterClass)
{
    if (document->attributes & kTxeLineEndsKept)
        return characterClass & (kClassParagraphEnd | kClassColumnBreak | kClassPageBreak);
    return characterClass & kClassEndsLine;
}

std::int32_t BlockLength(const txeLayoutState* state)
{
    return state->block->end - state->block->start;
}

// Where the scan runs out of room: the line ends where the word break hook says, with trailing blanks hung on it.
std::int32_t BreakOverflow(txeDocument* document, txeLayoutState* state, std::int32_t overflowing)
{
    std::int32_t end = overflowing + 1;
    txeWalkSetOffset(&state->walker, state->block->start + end);
    std::int32_t breakWidth = 0;
    state->breakResult = document->hooks.WordBreakHook(document, state->block, &state->walker, state->text,
                                                       state->lineStart, &end, state->positions, nullptr,
                                                       &breakWidth, 0);
    while (end < BlockLength(state)) {
        const std::uint32_t characterClass = txeLayoutClassAt(document, state, end);
        if ((characterClass & kClassTab) && end > state->lineStart)
            break;
        if (!(characterClass & (kClassBlank | kClassOptionalBreak)))
            break;
        ++end;
        if (characterClass & kClassControl)
            break;
    }
    return end;
}

// Makes the stop for a tab, or a line end or optional break kept on the line, at character i; the width it adds.
std::int32_t AddStop(txeDocument* document, txeLayoutState* state, std::int32_t i, std::uint32_t characterClass,
                     std::int32_t extras)
{
    std::int32_t alreadyAdded = 0;
    txeLineStop& stop = txeGetLineStop(state->stops, i + 1, &alreadyAdded);
    stop.stopClass = static_cast<std::uint16_t>(characterClass & (kClassTab | kClassLineEnd | kClassOptionalBreak));
    stop.ownWidth = state->positions[i + 1] - state->positions[i];
    stop.extraWidth = stop.ownWidth;
    if (characterClass & kClassTab) {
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

// The block-relative end of the line that starts at the state's line start; the line's stops are made on the way.
std::int32_t FindLineEnd(txeDocument* document, txeLayoutState* state)
{
    const std::int32_t length = BlockLength(state);
    const std::int32_t base = state->positions[state->lineStart];
    const std::int32_t width = (document->attributes & kTxeNoWrap) ? kUnlimited : state->line.right - state->line.left;
    std::int32_t extras = 0;
    for (std::int32_t index = state->lineStart; index < length; ++index) {
        const std::uint32_t characterClass = txeLayoutClassAt(document, state, index);
        if (EndsLine(document, characterClass))
            return index + 1;
        if (characterClass & (kClassTab | kClassLineEnd | kClassOptionalBreak))
            extras += AddStop(document, state, index, characterClass, extras);
        if (state->block->start + index >= state->walker.walkNextStyleRun->runStart)
            txeWalkSetOffset(&state->walker, state->block->start + index);
        // A character that ends exactly on the margin does not fit.
        const std::int32_t x =
            state->walker.walkStyle->faceExtraWidth + extras + state->positions[index + 1] - base;
        if (x >= width)
            return std::max(BreakOverflow(document, state, index), state->lineStart + 1);
    }
    return length;
}

bool HoldsJustifiedGap(txeDocument* document, txeLayoutState* state, std::int32_t start, std::int32_t end)
{
    for (std::int32_t index = start; index + 1 < end; ++index) {
        if ((txeLayoutClassAt(document, state, index) & kClassBlank) &&
            !(txeLayoutClassAt(document, state, index + 1) & kClassBlank))
            return true;
    }
    return false;
}

txeLineRecord& OpenRecord(txeLayoutState* state, std::int32_t start, std::uint16_t flags)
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

// Cuts [lineStart, end) into segments at style runs, stops and where the run length hook says; the line may end
// earlier. Text after a stop moves right by the width the stop adds.
std::int32_t BuildSegments(txeDocument* document, txeLayoutState* state, std::uint16_t firstFlags, std::int32_t end,
                           std::int32_t* maxima)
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
            OpenRecord(state, place, state->recordsInLine == 0 ? firstFlags : kLineValid);
        record.bounds.left = record.bounds.right = state->line.left + shift + state->positions[place] - base;
        if (style->styleFlags & kStyleFlag20)
            record.flags |= kLineStyleFlag20;
        if (style->styleFlags & kStyleRightToLeft)
            record.flags |= kLineRightToLeft;
        if (IsHidden(document, style))
            record.flags |= kTxeLineHidden;
        txeAddRunHeight(document, &state->walker, &maxima[0], &maxima[1], &maxima[2], &record,
                        state->recordsInLine - 1, &state->line);
        if (state->walker.walkPar->alignment == kJustified && HoldsJustifiedGap(document, state, place, place + length))
            record.flags |= kLineJustifiedGap;
        record.bounds.right = state->line.left + shift + state->positions[place + length] - base;
        if (atStop && stop->position == place + length && place + length < end) {
            shift += stop->extraWidth - stop->ownWidth;
            record.bounds.right += stop->extraWidth - stop->ownWidth;
            record.tabValue = stop->tabValue;
            record.flags |= (stop->stopClass & kClassTab) ? kTxeLineTabSegment : kTxeLineJoinedSegment;
        }
        place += length;
    }
    return end;
}

std::uint16_t LineEndFlags(txeDocument* document, txeLayoutState* state, std::int32_t end)
{
    std::uint16_t flags = state->breakResult == 1 ? kLineOptionalBreakEnd : 0;
    if (end <= state->lineStart)
        return flags;
    const std::uint32_t last = txeLayoutClassAt(document, state, end - 1);
    if (last & kClassParagraphEnd)
        flags |= kTxeLineEndsParagraph;
    else if ((last & kClassLineEnd) && !(document->attributes & kTxeLineEndsKept))
        flags |= kTxeLineEnd;
    if (last & kClassColumnBreak)
        flags |= kTxeLineColumnBreak;
    if (last & kClassPageBreak)
        flags |= kTxeLinePageBreak;
    return flags;
}

void NarrowByIndents(txeLayoutState* state, const txeParRecord& paragraph, bool beginsParagraph)
{
    const std::int32_t left =
        std::max(paragraph.leftIndent + paragraph.parAux11 + (beginsParagraph ? paragraph.firstIndent : 0), 0);
    const std::int32_t right = std::max(paragraph.rightIndent + paragraph.parAux12, 0);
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

std::uint32_t txeLayoutClassAt(txeDocument* document, txeLayoutState* state, std::int32_t place)
{
    return txeClassAt(document, &state->walker, state->text, state->block, state->block->start + place, kLayoutMask);
}

void txeBuildLine(txeDocument* document, txeLayoutState* state)
{
    state->lineFirst = static_cast<std::int32_t>(state->records.size()) - 1;
    state->lineStart = state->records.back().start;
    state->recordsInLine = 0;
    state->breakResult = 0;
    state->stops.clear();
    state->lineIndex = state->currentIndex;
    state->line = state->available;
    const std::uint16_t firstFlags =
        (state->lineFlags & kTxeLineEndsParagraph) ? kTxeLineFirst | kLineValid | kTxeLineBeginsParagraph
                                                   : kTxeLineFirst | kLineValid;
    txeWalkSetOffset(&state->walker, state->block->start + state->lineStart);
    txeParRecord* paragraph = state->walker.walkPar;
    const std::int32_t overhang = state->walker.walkStyle->faceExtraWidth;
    NarrowByIndents(state, *paragraph, firstFlags & kTxeLineBeginsParagraph);

    std::int32_t maxima[3] = {0, 0, 0};
    std::int32_t end = state->lineStart;
    if (state->lineStart >= BlockLength(state)) {
        txeLineRecord& record = OpenRecord(state, state->lineStart, firstFlags | kTxeLineLast);
        record.bounds = state->line;
        txeAddRunHeight(document, &state->walker, &maxima[0], &maxima[1], &maxima[2], &record, 0, &state->line);
        record.bounds.right = state->line.right;
    } else {
        end = BuildSegments(document, state, firstFlags, FindLineEnd(document, state), maxima);
        txeLineRecord& last = state->records.back();
        if (!(last.flags & kTxeLineHidden))
            last.flags |= kTxeLineLast;
        last.flags |= LineEndFlags(document, state, end);
        last.bounds.right += overhang;
    }
    const std::int32_t endX = state->records.back().bounds.right;
    state->roomLeft = state->available.right - endX;
    if (state->pageMode)
        state->line.bottom = std::min(state->line.bottom,
                                      state->line.top + state->areaBounds.bottom - state->areaBounds.top);
    std::uint16_t lineFlags = 0;
    for (std::int32_t index = state->lineFirst; index < static_cast<std::int32_t>(state->records.size()); ++index)
        lineFlags |= state->records[static_cast<std::size_t>(index)].flags;
    state->previousFlags = state->lineFlags;
    state->lineFlags = lineFlags;
    txeLineRecord next{};
    next.start = static_cast<std::uint16_t>(end);
    state->records.push_back(next);
    document->hooks.LineBuiltHook(document, state, &state->records[static_cast<std::size_t>(state->lineFirst)],
                                  state->recordsInLine, &state->line, paragraph);
}

void txeAddRunHeight(txeDocument* document, txeRunWalker* walker, std::int32_t* above, std::int32_t* descent,
                     std::int32_t* below, txeLineRecord* segment, std::int32_t earlierRecords, txeRect* line)
{
    const txeStyleRecord* style = walker->walkStyle;
    const txeParRecord* paragraph = walker->walkPar;
    segment->bounds.bottom = line->bottom;
    if (IsHidden(document, style))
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
    const bool exact = paragraph->parAux9 > 0;
    if (exact)
        height = paragraph->parAux9;
    else if (paragraph->parAux8 > height)
        height = paragraph->parAux8;
    else if (height < oldHeight && paragraph->parAux8 == 0)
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
