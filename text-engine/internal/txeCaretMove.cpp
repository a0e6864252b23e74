/*
 * Moves the caret for the editing keys and chooses typographic quotes. A horizontal step computes
 * a new offset from character classes and then selects it, while a vertical step computes no
 * offset: it sends a mouse press and release just above or below the caret and lets click tracking
 * find the place. Both read the selection bounds and the document's anchor offset, which tells
 * which end of an extended selection moves.
 */
#include "text-engine/internal/txeCaretMove.h"

#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeSelection.h"

#include <algorithm>
#include <cstring>

namespace {

// Special-character slots of the four quotes: left single, right single, left double, right double.

std::uint32_t ClassAt(txeDocument* document, std::int32_t offset, std::uint32_t mask)
{
    return txeCharClassAt(document->self, offset, mask);
}

// Whether the caret may not stand before the character at the offset.
bool Skipped(txeDocument* document, std::int32_t offset)
{
    // A continuation byte belongs to the character before it, so a stop here would split that
    // character.
    if (ClassAt(document, offset, kTxeClassContinuation) & kTxeClassContinuation)
        return true;
    if (txeHiddenAt(document, offset))
        return true;
    return (document->attributes & kTxeLineEndsKept) &&
           (ClassAt(document, offset, kTxeClassLineEnd) & kTxeClassLineEnd);
}

std::int32_t StepCharacter(txeDocument* document, std::int32_t caret, std::int32_t delta)
{
    const std::int32_t size = document->textSize;
    std::int32_t offset = std::clamp(caret + delta, 0, size);
    // An optional break is crossed together with its neighbour. With a break at offset 1, a step
    // forward from 0 goes on to 2, and the matching test below takes a step back from 2 to 0.
    if (delta > 0 && offset < size && (ClassAt(document, offset, kTxeClassOptionalBreak) & kTxeClassOptionalBreak))
        ++offset;
    // Both ends of the text are accepted untested, so the loop ends even when everything up to
    // them is skipped.
    while (offset > 0 && offset < size && Skipped(document, offset))
        offset += delta;
    if (delta < 0 && offset > 0 && offset < size &&
        (ClassAt(document, offset, kTxeClassOptionalBreak) & kTxeClassOptionalBreak))
        --offset;
    return offset;
}

// Passes over characters that are not in words, then goes to the far edge of the word found there.
// In "ab  cd" a step forward from 2 first reaches 4 and then asks for the bounds of the word at 4.
std::int32_t StepWord(txeDocument* document, std::int32_t caret, std::int32_t delta)
{
    std::int32_t start = caret;
    std::int32_t end = caret;
    if (delta > 0) {
        std::int32_t from = caret;
        while (from < document->textSize && !(ClassAt(document, from, kTxeClassWord) & kTxeClassWord))
            ++from;
        txeWordBounds(document->self, from, &start, &end, txeBoundsDirection::Forward, txeWordBlanks::Exclude);
        // The result never falls back behind the characters already passed, which matters when no
        // word follows and from is the end of the text.
        return std::max(end, from);
    }
    std::int32_t from = caret;
    while (from > 0 && !(ClassAt(document, from - 1, kTxeClassWord) & kTxeClassWord))
        --from;
    // No word lies before the caret, so the step ends at the start of the text.
    if (from == 0)
        return 0;
    txeWordBounds(document->self, from - 1, &start, &end, txeBoundsDirection::Backward, txeWordBlanks::Exclude);
    return start;
}

} // namespace

// Offsets outside the text count as not hidden, so callers need no range check. The styles are
// released only after the style has been tested, as the pointer leads into them.
bool txeHiddenAt(txeDocument* document, std::int32_t offset)
{
    if (!(document->attributes & kTxeHiddenText) || offset < 0 || offset >= document->textSize)
        return false;
    const bool hidden = txeIsHiddenStyle(document, txeStyleAt(document, offset));
    txeUnuseMemory(document->styles);
    return hidden;
}

std::int32_t txeCaretStep(txeDocument* document, std::int32_t delta, std::uint32_t keyFlags,
                          txeSetSelection setSelection)
{
    std::int32_t least = 0;
    std::int32_t greatest = 0;
    txeSelectionBounds(document->self, &least, &greatest);
    const bool extend = (keyFlags & kTxeKeyExtend) != 0;
    std::int32_t caret = least;
    if (extend) {
        // The end away from the anchor moves.
        caret = document->anchorOffset == least ? greatest : least;
    } else if (document->selectionRangeCount > 0 && setSelection == txeSetSelection::Yes) {
        // A plain step starts from the edge it heads for: with 3 to 7 selected, back starts at 3
        // and forward at 7.
        caret = delta < 0 ? least : greatest;
    }
    const std::int32_t offset = (keyFlags & kTxeKeyWords) ? StepWord(document, caret, delta)
                                                          : StepCharacter(document, caret, delta);
    if (extend) {
        // The anchor is put back after the selection call, so the next extending step still moves
        // the other end. With anchor 5, steps back from 6 select 5 to 5 and then 4 to 5.
        const std::int32_t anchor = document->anchorOffset;
        txeSelectOffsets(document->self, anchor, offset, kTxeClickCharacters,
                         setSelection == txeSetSelection::Yes ? txeDraw::Yes : txeDraw::No);
        document->anchorOffset = anchor;
        return offset;
    }
    if (setSelection == txeSetSelection::Yes)
        txeSelectOffsets(document->self, offset, offset, kTxeClickCharacters, txeDraw::Yes);
    else
        txeUpdateInsertionStyle(document);
    return offset;
}

void txeCaretVertical(txeDocument* document, std::uint32_t keyFlags, std::int32_t direction)
{
    std::int32_t least = 0;
    std::int32_t greatest = 0;
    txeSelectionBounds(document->self, &least, &greatest);
    const bool extend = (keyFlags & kTxeKeyExtend) != 0;
    std::int32_t from = direction > 0 ? greatest : least;
    if (extend)
        from = document->anchorOffset == least ? greatest : least;
    else if (document->selectionRangeCount > 0)
        txeSetCaretOffset(document->self, from);
    txeRect caret;
    txeCaretRect(document->self, from, &caret);
    txeRect text;
    txeCaretRect(document->self, direction < 0 ? 0 : document->textSize, &text);
    // The caret is already on the first or the last line when its rectangle reaches that of the
    // text's start or end.
    const bool stopped = direction < 0 ? caret.top <= text.top : caret.bottom >= text.bottom;
    // Caret rectangles are in the document's own pixels and a click is on the screen: at a zoom the point goes
    // a pixel further, which the way there and back may round away.
    const std::int32_t beyond = document->scaling.factor != 0 ? 2 : 1;
    txePoint target{direction < 0 ? caret.top - beyond : caret.bottom + beyond, caret.right};
    if (stopped) {
        // With no line to go to, the click stays inside the current line. A plain key keeps its
        // column; an extending one is sent far left or right to take in the rest of the line.
        target.v = caret.top + 1;
        if (extend)
            target.h = direction < 0 ? -32000 : 32000;
    }
    txeScalePoint(&document->scaling, nullptr, &target);
    const std::uint32_t modifiers = extend ? kTxeClickExtend : 0;
    // Press and release carry the same point and modifiers, so tracking sees one complete click
    // without a drag.
    txeTrackClick(document->self, &target, kTxeMouseDown, modifiers, 0, txeAutoScroll::No);
    txeTrackClick(document->self, &target, kTxeMouseUp, modifiers, 0, txeAutoScroll::No);
}

void txeSmartQuote(txeDocument* document, std::int32_t offset, std::uint32_t classBits, std::uint8_t* buffer,
                   std::int32_t* length)
{
    std::int32_t blockIndex = 0;
    const std::int32_t blockStart = txeFindBlock(document, offset, &blockIndex, txeLoadText::No)->start;
    txeUnuseMemory(document->blocks);
    std::int32_t before = offset - 1;
    // Backs up to the first byte of the preceding character, so the blank test below sees the
    // whole character's class and not that of its tail.
    while (before > blockStart && (ClassAt(document, before, kTxeClassContinuation) & kTxeClassContinuation))
        --before;
    // The block start is tested first, because before would then lie in the previous block or at
    // -1.
    const bool opening = offset <= blockStart || (ClassAt(document, before, kTxeClassBlank) & kTxeClassBlank);
    // The slots run left single, right single, left double, right double. A double quote after a
    // letter adds 2 and 1 and gets the last.
    const int special = kTxeLeftSingleSpecial + ((classBits & kTxeClassSingleQuote) ? 0 : 2) + (opening ? 0 : 1);
    // The slot holds a length byte and then the character's bytes. Up to three are copied without
    // a terminator, so the buffer needs room for three.
    const std::uint8_t* quote = document->globals->specialCharacters[special - 1];
    *length = std::min<std::int32_t>(quote[0], 3);
    std::memcpy(buffer, quote + 1, static_cast<std::size_t>(*length));
}
