#include "text-engine/internal/txePageFit.h"

#include "text-engine/internal/txeDirection.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int16_t kAlignRight = 2;
constexpr std::int32_t kEndless = std::numeric_limits<std::int32_t>::max() / 2;

std::int32_t RectCount(const txeDocument* document)
{
    return std::max(txeGetRecordCount(document->pageArea) - 1, 1);
}

bool FirstOfPage(const txeLayoutState* state, std::int32_t index)
{
    return state->rectsPerPage > 0 && index % state->rectsPerPage == 0;
}

// Most documents have no paragraph that starts a new page, and then no line needs its next paragraph looked up.
bool AnyParagraphBreaksPage(const txeDocument* document)
{
    const std::int32_t count = txeGetRecordCount(document->paragraphs);
    const txeMemoryUse<txeParRecord> paragraphs(document->paragraphs);
    return std::any_of(paragraphs.get(), paragraphs.get() + count,
                       [](const txeParRecord& paragraph) { return paragraph.parFlags & kTxeParPageBreakBefore; });
}

bool NoExclusions(const txeDocument* document)
{
    const bool anchors = document->thirdRuns != kTxeNoMemory && txeGetRecordCount(document->thirdRuns) > 0;
    return !anchors && txeShapeIsEmpty(document->exclusionArea);
}

// Outside page layout the last rectangle never runs out of room.
std::int32_t RectBottom(const txeLayoutState* state)
{
    if (!state->pageMode && state->currentIndex >= state->lastIndex)
        return kEndless;
    return state->currentRect.bottom - state->insets.bottom;
}

} // namespace

void txeMoveLine(txeLayoutState* state, std::int32_t vertical, std::int32_t horizontal)
{
    // Read once: the records' stores might otherwise reach the state.
    const auto shapeIndex = static_cast<std::uint32_t>(state->currentIndex);
    txeLineRecord* const end = state->records.data() + state->records.size() - 1;
    for (txeLineRecord* record = state->records.data() + state->lineFirst; record < end; ++record) {
        txeOffsetRect(&record->bounds, horizontal, vertical);
        record->shapeIndex = shapeIndex;
    }
    txeOffsetRect(&state->line, horizontal, vertical);
}

namespace {

// A line that already stands at the top of its rectangle gains nothing by moving on.
bool AtRectTop(const txeLayoutState* state)
{
    return state->line.top <=
           state->currentRect.top + (FirstOfPage(state, state->currentIndex) ? state->insets.top : 0);
}

bool BeginsParagraph(const txeLayoutState* state)
{
    return state->records[static_cast<std::size_t>(state->lineFirst)].flags & kTxeLineBeginsParagraph;
}

bool LineHoldsCharacters(const txeLayoutState* state)
{
    return state->records.back().start > state->lineStart;
}

void StepToRect(txeDocument* document, txeLayoutState* state, std::int32_t index)
{
    state->currentIndex = index;
    txeShapeRectAt(document, index, state, &state->currentRect);
    txeResetLineRect(document, state, txeApplyTop::Yes);
}

// Fits the rectangle into the page shape from the rectangle at the index on: 1 when it fits, with the index of the
// last rectangle it reaches into.
bool FitIntoShape(txeDocument* document, std::int32_t index, txeRect* rect, std::int32_t* reached)
{
    txePoint offset;
    const std::int32_t inPage = txePageOffset(&offset, document, index) % RectCount(document);
    std::int32_t shapeIndex = inPage + 1;
    const int fits = txeFitLineRect(rect, &offset, &shapeIndex, kTxeMinimumLineWidth, document->pageArea);
    *reached = index + shapeIndex - (inPage + 1);
    return fits != 0;
}

// A line taller than the room it was fitted into may reach into a narrower rectangle below: it is built again there.
bool NarrowerBelow(txeDocument* document, txeLayoutState* state)
{
    txeRect fitted = state->available;
    fitted.bottom = fitted.top + state->line.bottom - state->line.top;
    std::int32_t reached = 0;
    if (!FitIntoShape(document, state->lineIndex, &fitted, &reached) ||
        fitted.right - fitted.left >= state->available.right - state->available.left)
        return false;
    state->available.left = fitted.left;
    state->available.right = fitted.right;
    state->currentIndex = reached;
    txeShapeRectAt(document, reached, state, &state->currentRect);
    return true;
}

// Whether the line's segments, taken at least a line's minimum width wide, reach into an exclusion area.
bool MeetsExclusion(const txeDocument* document, const txeLayoutState* state)
{
    if (txeShapeIsEmpty(document->exclusionArea))
        return false;
    txeRect extent = state->records[static_cast<std::size_t>(state->lineFirst)].bounds;
    for (std::size_t index = static_cast<std::size_t>(state->lineFirst); index + 1 < state->records.size(); ++index) {
        const txeRect& bounds = state->records[index].bounds;
        extent = {std::min(extent.top, bounds.top), std::min(extent.left, bounds.left),
                  std::max(extent.bottom, bounds.bottom), std::max(extent.right, bounds.right)};
    }
    extent.right = std::max(extent.right, extent.left + kTxeMinimumLineWidth);
    txeRect meeting;
    return txeShapeMeetsRect(nullptr, document->exclusionArea, &extent, &meeting) != 0;
}

// Moves a refused line to the next rectangle: 1 when it could be moved whole, 0 when it must be built again there.
std::int32_t MoveToNextRect(txeDocument* document, txeLayoutState* state)
{
    const std::int32_t builtWidth = state->available.right - state->available.left;
    const txeRect before = state->available;
    StepToRect(document, state, state->currentIndex + 1);
    const std::int32_t height = state->line.bottom - state->line.top;
    if (state->available.right - state->available.left != builtWidth || !LineHoldsCharacters(state) ||
        RectBottom(state) - state->available.top < height)
        return 0;
    txeMoveLine(state, state->available.top - state->line.top, state->available.left - before.left);
    state->lineIndex = state->currentIndex;
    if (BeginsParagraph(state))
        txeDropSpaceBefore(document, state, state->lineFirst);
    return MeetsExclusion(document, state) ? 0 : 1;
}

// A forced break starts the next page, whatever columns are left on this one.
std::int32_t MoveToNextPage(txeDocument* document, txeLayoutState* state)
{
    while (state->pageMode && !FirstOfPage(state, state->currentIndex + 1))
        ++state->currentIndex;
    return MoveToNextRect(document, state);
}

txeLineRecord* LineRecords(txeLayoutState* state)
{
    return &state->records[static_cast<std::size_t>(state->lineFirst)];
}

std::int32_t LineRecordCount(const txeLayoutState* state)
{
    return static_cast<std::int32_t>(state->records.size()) - 1 - state->lineFirst;
}

// Apart from ordering and mirroring, as few paragraphs run right to left.
[[gnu::noinline]] void MirrorLine(txeDocument* document, txeLayoutState* state)
{
    txeMirrorLineSegments(document, &state->areaBounds, kTxeRightToLeft, LineRecords(state), LineRecordCount(state));
    txeMirrorSpan(&state->areaBounds, &state->line, kTxeRightToLeft);
}

// Right-to-left runs read from the right; a right-to-left paragraph stands against the area's right edge. Inline
// in both its callers, so that a line kept where built keeps no more than the state and document across calls.
[[gnu::always_inline]] inline void OrderAndMirrorLine(txeDocument* document, txeLayoutState* state)
{
    txeWalkSetOffset(&state->walker, state->block->start + state->lineStart);
    // Most lines hold no right-to-left segment, and then there is nothing to order. The line's flags gather those of
    // its records.
    if (state->lineFlags & kTxeLineRightToLeft)
        txeOrderRightToLeftSegments(LineRecords(state), LineRecordCount(state), state->walker.walkPar);
    if (txeParagraphDirection(document->globals, state->walker.walkPar) == kTxeRightToLeft)
        MirrorLine(document, state);
}

// An empty line whose leading side lies in an exclusion area moves to the first free room from that side.
void MoveBesideExclusion(txeDocument* document, txeLineRecord* record, txeLayoutState* state, bool fromRight)
{
    if (txeShapeIsEmpty(document->exclusionArea))
        return;
    const std::int32_t offset = state->block->start + record->start;
    txeRect probe = state->line;
    if (fromRight)
        probe.left = probe.right - kTxeMinimumLineWidth;
    else
        probe.right = probe.left + kTxeMinimumLineWidth;
    std::vector<txeRect> free;
    std::int32_t nextTop = 0;
    if (txeFreeSpans(document, probe, offset, &free, &nextTop) == 0)
        return;
    const txeRect band{state->line.top, state->available.left, state->line.bottom, state->available.right};
    if (txeFreeSpans(document, band, offset, &free, &nextTop) == 0 || free.empty())
        return;
    const txeRect& span = fromRight ? free.back() : free.front();
    const std::int32_t shift = fromRight ? span.right - state->line.right : span.left - state->line.left;
    for (txeRect* rect : {&record->bounds, &state->line}) {
        rect->left = std::max(rect->left + shift, span.left);
        rect->right = std::min(rect->right + shift, span.right);
    }
}

} // namespace

std::int32_t txeShapeRectAt(txeDocument* document, std::int32_t index, txeLayoutState*, txeRect* rect)
{
    txePoint offset;
    const std::int32_t inPage = txePageOffset(&offset, document, index);
    txeGetRecord(document->pageArea, 1 + inPage % RectCount(document), rect);
    rect->top += offset.v;
    rect->bottom += offset.v;
    rect->left += offset.h;
    rect->right += offset.h;
    return inPage;
}

namespace {

// Whether the insets of the page of the rectangle at the index are those the state holds.
bool InsetsKnown(const txeLayoutState* state, std::int32_t index)
{
    return state->rectsPerPage == 0 || index / state->rectsPerPage + 1 == state->insetsPage;
}

// The hook is asked once per page the state reaches.
void KnowInsets(txeDocument* document, std::int32_t index, txeLayoutState* state)
{
    if (InsetsKnown(state, index))
        return;
    const std::int32_t page = index / state->rectsPerPage;
    state->insets = {};
    document->hooks.PageInsetsHook(document, page + 1, &state->insets, 0);
    state->insetsPage = page + 1;
}

void ApplyKnownInsets(std::int32_t index, txeLayoutState* state, txeApplyTop applyTop)
{
    if (state->rectsPerPage == 0)
        return;
    if (index % state->rectsPerPage == 0) {
        if (applyTop == txeApplyTop::Yes)
            state->available.top += state->insets.top;
        state->available.left += state->insets.left;
    }
    if (index % state->rectsPerPage == state->rectsPerPage - 1)
        state->available.right -= state->insets.right;
}

// With the insets of the current rectangle's page known: calls nothing.
void ResetToCurrentRect(txeLayoutState* state, txeApplyTop applyTop)
{
    state->available = state->currentRect;
    ApplyKnownInsets(state->currentIndex, state, applyTop);
    state->leftLimit = state->available.left;
    state->rightLimit = state->available.right;
}

} // namespace

void txeApplyPageInsets(txeDocument* document, std::int32_t index, txeLayoutState* state, txeApplyTop applyTop)
{
    KnowInsets(document, index, state);
    ApplyKnownInsets(index, state, applyTop);
}

void txeResetLineRect(txeDocument* document, txeLayoutState* state, txeApplyTop applyTop)
{
    KnowInsets(document, state->currentIndex, state);
    ResetToCurrentRect(state, applyTop);
}

bool txeParagraphBreaksPage(txeDocument* document, std::int32_t offset)
{
    const bool breaks = txeParAt(document, offset)->parFlags & kTxeParPageBreakBefore;
    txeUnuseMemory(document->paragraphs);
    return breaks;
}

void txeDropSpaceBefore(txeDocument* document, txeLayoutState* state, std::int32_t lineFirst)
{
    const std::int32_t start = state->block->start + state->records[static_cast<std::size_t>(lineFirst)].start;
    const txeParRecord* paragraph = txeParAt(document, start);
    const std::int32_t space = (paragraph->parFlags & kTxeParPageBreakBefore) ? 0 : paragraph->spaceBefore;
    txeUnuseMemory(document->paragraphs);
    if (space == 0)
        return;
    for (std::size_t index = static_cast<std::size_t>(lineFirst); index + 1 < state->records.size(); ++index)
        state->records[index].bounds.bottom -= space;
    state->line.bottom -= space;
}

void txeBeginBlockLayout(txeDocument* document, txeLayoutState* state)
{
    state->pageMode = (document->layout.layoutFlags & (kTxePagesBelow | kTxePagesSideBySide)) != 0;
    state->complexShape = (txeShapeKind(document->pageArea) & kTxeShapeTouches) != 0;
    state->lastIndex = RectCount(document) - 1;
    state->rectsPerPage = state->pageMode ? RectCount(document) : 0;
    state->insetsPage = -1;
    state->paragraphsBreakPages = AnyParagraphBreaksPage(document);
    state->noExclusions = NoExclusions(document);
    // Styles may have changed since the state's last block.
    state->firstHeights = {};
    state->lastFirstHeights = 0;
    state->nextFirstHeights = 0;
    state->byteOnlyStyle = nullptr;
    txeShapeBounds(&state->areaBounds, document->pageArea);

    // The line the block's next line follows: within the block, or the last one of the blocks before it.
    txeLineRecord previous{};
    bool firstOfText = false;
    if (state->records.size() > 1) {
        previous = state->records[state->records.size() - 2];
        txeRect lineBounds = previous.bounds;
        for (std::size_t index = state->records.size() - 1; index-- > 0;) {
            lineBounds.bottom = std::max(lineBounds.bottom, state->records[index].bounds.bottom);
            if (state->records[index].flags & kTxeLineFirst)
                break;
        }
        previous.bounds.bottom = lineBounds.bottom;
    } else {
        txeMemoryUse<txeTextBlock> blocks(document->blocks);
        std::int32_t blockIndex = state->blockIndex - 1;
        while (blockIndex >= 0 && (blocks[blockIndex].flags & kTxeBlockAllHidden))
            --blockIndex;
        if (blockIndex >= 0) {
            previous = blocks[blockIndex].lastLineCopy;
        } else {
            firstOfText = true;
            previous.flags = kTxeLineLast | kTxeLineEndsParagraph;
            txeGetRecord(document->pageArea, 1, &previous.bounds);
            previous.bounds.bottom = previous.bounds.top;
        }
    }
    state->lineFlags = previous.flags;
    state->currentIndex = static_cast<std::int32_t>(previous.shapeIndex);
    txeShapeRectAt(document, state->currentIndex, state, &state->currentRect);
    const std::int32_t nextStart = state->block->start + state->records.back().start;
    if (!firstOfText && txeBreakAfterLine(document, state, previous.flags, nextStart)) {
        state->line = previous.bounds;
        state->lineIndex = state->currentIndex;
        txeAdvanceLine(document, state);
    } else {
        const bool stayed = txeSkipNarrowRects(document, state);
        txeResetLineRect(document, state, firstOfText ? txeApplyTop::Yes : txeApplyTop::No);
        if (stayed) {
            const std::int32_t top =
                (previous.flags & kTxeLineContinues) ? previous.bounds.top : previous.bounds.bottom;
            state->available.top = std::max(state->available.top, top);
            if ((previous.flags & kTxeLineContinues) || !(previous.flags & kTxeLineLast))
                state->available.left = previous.bounds.right;
        }
        if (state->complexShape)
            txeFitLineToShape(document, state, txeLineHeight::OfEmptyLine);
    }
    document->hooks.LayoutNoticeHook(document, state, kTxeLayoutBlockBegins);
}

namespace {

// Whether a line that was not moved down the shape to a narrower rectangle stays where it was built.
bool StaysWhereBuilt(const txeDocument* document, const txeLayoutState* state, std::int32_t limit, bool forced)
{
    // Outside page layout there is no rectangle after the last one to move to.
    if (!state->pageMode && state->currentIndex >= state->lastIndex)
        return true;
    return !forced &&
           (limit >= state->line.bottom || AtRectTop(state) || (document->layout.layoutFlags & kTxeLinesStay));
}

// Where a line goes that may not stay where it was built. Apart, as few lines move on.
[[gnu::noinline]] std::int32_t PlaceBuiltLine(txeDocument* document, txeLayoutState* state, std::int32_t limit,
                                              bool forced)
{
    OrderAndMirrorLine(document, state);
    if (state->complexShape && LineHoldsCharacters(state) && NarrowerBelow(document, state))
        return 0;
    if (StaysWhereBuilt(document, state, limit, forced))
        return 1;
    if (forced)
        return MoveToNextPage(document, state);
    return MoveToNextRect(document, state);
}

// Apart from the lines placed again, which end before it and then keep few registers to save. Most lines stay
// where they were built, and then it keeps few registers itself.
[[gnu::noinline]] std::int32_t AcceptBuiltLine(txeDocument* document, txeLayoutState* state, std::int32_t limit,
                                               bool forced)
{
    // In a complex shape a line may reach into a narrower rectangle below.
    if (state->complexShape || !StaysWhereBuilt(document, state, limit, forced))
        return PlaceBuiltLine(document, state, limit, forced);
    OrderAndMirrorLine(document, state);
    return 1;
}

} // namespace

std::int32_t txeAcceptLine(txeDocument* document, txeLayoutState* state)
{
    std::int32_t limit = RectBottom(state);
    bool forced = false;
    const std::int32_t absoluteStart = state->block->start + state->lineStart;
    // The line moving on to the next page loses its space before there, once, as any line does that starts a page.
    if (document->forcedBreakOffset > 0 && document->forcedBreakOffset == absoluteStart) {
        document->forcedBreakOffset = -1;
        limit = state->line.bottom - 1;
        forced = true;
    }
    if (state->forcedOutcome != 0) {
        if (state->forcedOutcome == kTxeOutcomeRefuse)
            return 0;
        return limit >= state->line.bottom ? 1 : 0;
    }
    return AcceptBuiltLine(document, state, limit, forced);
}

namespace {

// Whether the next line goes on right below the state's line in the same rectangle, its page's insets known, as
// most do.
bool GoesOnBelow(const txeDocument* document, const txeLayoutState* state)
{
    return !txeMayBreakAfterLine(document, state, state->lineFlags) && state->currentIndex == state->lineIndex &&
           !state->complexShape && InsetsKnown(state, state->currentIndex);
}

// Apart from advancing below, which then calls nothing and keeps no registers to save.
[[gnu::noinline]] void AdvanceLineElsewhere(txeDocument* document, txeLayoutState* state)
{
    // The current rectangle is always the one at the current index: most lines stay in it.
    if (state->currentIndex != state->lineIndex) {
        state->currentIndex = state->lineIndex;
        txeShapeRectAt(document, state->currentIndex, state, &state->currentRect);
    }
    const std::int32_t nextStart = state->block->start + state->records.back().start;
    if (!txeBreakAfterLine(document, state, state->lineFlags, nextStart) ||
        (!state->pageMode && state->currentIndex >= state->lastIndex)) {
        txeResetLineRect(document, state, txeApplyTop::No);
        state->available.top = state->line.bottom;
    } else {
        std::int32_t index = state->currentIndex + 1;
        if (state->pageMode && !(state->lineFlags & kTxeLineColumnBreak)) {
            while (!FirstOfPage(state, index))
                ++index;
        }
        state->currentIndex = index;
        txeShapeRectAt(document, index, state, &state->currentRect);
        txeSkipNarrowRects(document, state);
        txeResetLineRect(document, state, txeApplyTop::Yes);
    }
    if (state->complexShape)
        txeFitLineToShape(document, state, txeLineHeight::OfEmptyLine);
}

} // namespace

void txeAdvanceLine(txeDocument* document, txeLayoutState* state)
{
    if (!GoesOnBelow(document, state)) {
        AdvanceLineElsewhere(document, state);
        return;
    }
    ResetToCurrentRect(state, txeApplyTop::No);
    state->available.top = state->line.bottom;
}

void txePlaceSingleLine(txeDocument* document, txeLineRecord* record, txeLayoutState* state)
{
    txeWalkSetOffset(&state->walker, state->block->start + record->start);
    MoveBesideExclusion(document, record, state, state->walker.walkPar->alignment == kAlignRight);
    if (document->textSize == 0)
        return;
    if (txeParagraphDirection(document->globals, state->walker.walkPar) == kTxeRightToLeft) {
        txeMirrorSpan(&state->areaBounds, &record->bounds, kTxeRightToLeft);
        txeMirrorSpan(&state->areaBounds, &state->line, kTxeRightToLeft);
    }
    if (state->line.bottom <= RectBottom(state) || (document->layout.layoutFlags & kTxeLinesStay))
        return;
    const txeRect before = state->available;
    StepToRect(document, state, state->currentIndex + 1);
    const std::int32_t vertical = state->available.top - before.top;
    const std::int32_t horizontal = state->available.left - before.left;
    txeOffsetRect(&record->bounds, horizontal, vertical);
    txeOffsetRect(&state->line, horizontal, vertical);
    record->shapeIndex = static_cast<std::uint32_t>(state->currentIndex);
}

std::int32_t txeSkipNarrowRects(txeDocument* document, txeLayoutState* state)
{
    std::int32_t skipped = 0;
    while (state->currentIndex < state->lastIndex &&
           state->currentRect.right - state->currentRect.left < kTxeMinimumLineWidth) {
        ++state->currentIndex;
        txeShapeRectAt(document, state->currentIndex, state, &state->currentRect);
        skipped = 1;
    }
    return skipped ? 0 : 1;
}

void txeFitLineToShape(txeDocument* document, txeLayoutState* state, txeLineHeight computeHeight)
{
    if (state->currentIndex >= state->lastIndex)
        return;
    if (computeHeight == txeLineHeight::OfEmptyLine) {
        txeWalkSetOffset(&state->walker, state->block->start + state->records.back().start);
        txeLineRecord blank{};
        txeRect line = state->available;
        line.bottom = line.top;
        std::int32_t maxima[3] = {0, 0, 0};
        txeAddRunHeight(document, &state->walker, &maxima[0], &maxima[1], &maxima[2], &blank, 0, &line);
        state->available.bottom = line.bottom;
    }
    const std::int32_t height = state->available.bottom - state->available.top;
    for (;;) {
        txeRect fitted = state->available;
        std::int32_t reached = 0;
        if (FitIntoShape(document, state->currentIndex, &fitted, &reached)) {
            state->available.left = fitted.left;
            state->available.right = fitted.right;
            state->currentIndex = reached;
            txeShapeRectAt(document, reached, state, &state->currentRect);
            return;
        }
        if (state->currentIndex >= state->lastIndex)
            return;
        StepToRect(document, state, state->currentIndex + 1);
        state->available.bottom = state->available.top + height;
    }
}

namespace {

// Apart from placing, which most lines leave at the first asking: placing then keeps few registers to save.
[[gnu::noinline]] void PlaceRefusedLine(txeDocument* document, txeLayoutState* state, bool forcedHere)
{
    for (;;) {
        // A line that does not fit even at the top of its rectangle stays there.
        if ((!forcedHere && state->forcedOutcome != kTxeOutcomeRefuse && AtRectTop(state)) ||
            (!state->pageMode && state->currentIndex >= state->lastIndex))
            return;
        const txeRect before = state->currentRect;
        StepToRect(document, state, state->currentIndex + 1);
        if (BeginsParagraph(state) && document->forcedBreakOffset <= 0)
            txeDropSpaceBefore(document, state, state->lineFirst);
        txeMoveLine(state, state->available.top - state->line.top, state->currentRect.left - before.left);
        state->lineIndex = state->currentIndex;
        if (state->forcedOutcome == kTxeOutcomeRefuse &&
            (FirstOfPage(state, state->currentIndex) || state->rectsPerPage <= 1 ||
             (state->lineFlags & kTxeLineColumnBreak)))
            state->forcedOutcome = 1;
        forcedHere = document->forcedBreakOffset == state->block->start + state->lineStart;
        if (document->hooks.AcceptLineHook(document, state))
            return;
    }
}

} // namespace

void txePlaceMovedLine(txeDocument* document, txeLayoutState* state)
{
    // Accepting the line may take back a forced break at its start; the line's start stays, and is read after.
    const std::int32_t forcedBreak = document->forcedBreakOffset;
    if (!document->hooks.AcceptLineHook(document, state))
        PlaceRefusedLine(document, state, forcedBreak == state->block->start + state->lineStart);
}
