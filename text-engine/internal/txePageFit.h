// Placing built lines into the page shape: the rectangle each line goes in, moving on to the next column or page,
// page insets, space before at the top of a rectangle, page and column breaks, and the forced page break.
#pragma once

#include "text-engine/txeLineBuilder.h"

// The forced outcome that refuses a line until it stands where a break after the line before takes it.
inline constexpr std::int32_t kTxeOutcomeRefuse = -3;

// Prepares the state for the block's next line, after the record before the state's free record (or the previous
// block's last line), and tells the LayoutNoticeHook (0).
void txeBeginBlockLayout(txeDocument* document, txeLayoutState* state);
// The default AcceptLineHook: 1 keeps the line just built; 0 asks for it to be built again where the state now says.
std::int32_t txeAcceptLine(txeDocument* document, txeLayoutState* state);
// Where the line after an accepted one goes.
void txeAdvanceLine(txeDocument* document, txeLayoutState* state);
// Whether the paragraph holding the absolute offset asks for a new page.
bool txeParagraphBreaksPage(txeDocument* document, std::int32_t offset);
// Whether a page or column break may follow a line with these flags, before the next paragraph is looked up.
inline bool txeMayBreakAfterLine(const txeDocument* document, const txeLayoutState* state, std::uint16_t lineFlags)
{
    return (document->layout.layoutFlags & (kTxePagesBelow | kTxePageAreaFixed)) &&
           ((lineFlags & (kTxeLinePageBreak | kTxeLineColumnBreak)) ||
            ((lineFlags & kTxeLineEndsParagraph) && state->paragraphsBreakPages));
}
// 1 when a page or column break follows a line with these flags; the next start is absolute. Inline: it is asked
// after every line placed.
inline std::int32_t txeBreakAfterLine(txeDocument* document, const txeLayoutState* state, std::uint16_t lineFlags,
                                      std::int32_t nextStart)
{
    if (!txeMayBreakAfterLine(document, state, lineFlags))
        return 0;
    if (lineFlags & (kTxeLinePageBreak | kTxeLineColumnBreak))
        return 1;
    if (nextStart <= 0 || nextStart >= document->textSize)
        return 0;
    return txeParagraphBreaksPage(document, nextStart) ? 1 : 0;
}
// The rectangle of the index moved by its page's offset; the index within the page.
std::int32_t txeShapeRectAt(txeDocument* document, std::int32_t index, txeLayoutState* state, txeRect* rect);
// Whether the page's top inset applies to the line.
enum class txeApplyTop { No, Yes };
void txeResetLineRect(txeDocument* document, txeLayoutState* state, txeApplyTop applyTop);
void txeApplyPageInsets(txeDocument* document, std::int32_t index, txeLayoutState* state, txeApplyTop applyTop);
// 1 when the current rectangle was wide enough for a line; else the state moves on to the next one that is.
std::int32_t txeSkipNarrowRects(txeDocument* document, txeLayoutState* state);
// Which height a line is fitted with.
enum class txeLineHeight { AsBuilt, OfEmptyLine };
// In a complex shape: narrows the available rectangle to the room the shape's touching rectangles leave for a line of
// its height (with computeHeight, of an empty line's height), moving on to later rectangles when there is none.
void txeFitLineToShape(txeDocument* document, txeLayoutState* state, txeLineHeight computeHeight);
// Moves the line just built (its records and rectangle) by the distances, into the current rectangle.
void txeMoveLine(txeLayoutState* state, std::int32_t vertical, std::int32_t horizontal);
// Places a line that keeps its breaks: where the AcceptLineHook takes it, the current rectangle or a later one.
void txePlaceMovedLine(txeDocument* document, txeLayoutState* state);
// Takes the paragraph's space before off a line that begins it, unless the paragraph asks for a new page.
void txeDropSpaceBefore(txeDocument* document, txeLayoutState* state, std::int32_t lineFirst);
// Places a line built alone (an empty block's, or the empty line after a break at the text end): mirrored in a
// right-to-left paragraph, and moved to the next rectangle when it reaches below the current one.
void txePlaceSingleLine(txeDocument* document, txeLineRecord* record, txeLayoutState* state);
