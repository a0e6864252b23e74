// The run walker: steps through text and formatting together, style run by style run, keeping the current style,
// paragraph, font and mark class at hand.
//
// While a walk is open the tables, run arrays and mark lists it points into are in use, so its pointers stay valid
// until txeWalkEnd.
#pragma once

#include "text-engine/txeRecords.h"

enum class txeWalkParagraphs { Skip, Walk };

void txeWalkBegin(txeDocument* document, std::int32_t offset, txeRunWalker* walker, txeWalkParagraphs paragraphs);
// Ends the uses of a walk begun with the same paragraphs choice.
void txeWalkEnd(txeDocument* document, txeWalkParagraphs paragraphs);

void txeWalkSync(txeRunWalker* walker);
// Moves by the delta (never below 0); true when it synced because a run or mark changed.
bool txeWalkMove(txeRunWalker* walker, std::int32_t delta);
// The same move for a walk that moves on from run to run and seldom within one: it leaves the quiet range empty
// rather than work it out.
bool txeWalkMoveOn(txeRunWalker* walker, std::int32_t delta);
// False at the limit; else moves to the start of the next style run (at most the limit).
bool txeWalkNextRun(txeRunWalker* walker);
// False when already there. Layout moves the walker about within a line many times a line, mostly where nothing
// but the offset changes, so that case is decided here.
inline bool txeWalkSetOffset(txeRunWalker* walker, std::int32_t offset)
{
    if (walker->walkOffset == offset)
        return false;
    if (offset >= walker->walkQuietFrom && offset < walker->walkQuietTo)
        walker->walkOffset = offset;
    else
        txeWalkMove(walker, offset - walker->walkOffset);
    return true;
}
// Moves to the last character before the current style run; false when it starts at 0 or the walker is there.
bool txeWalkPrevRunEnd(txeRunWalker* walker);
