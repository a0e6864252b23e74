// The placing again of a block's lines that a forced page break of the script's pass leaves open: its lines are
// placed as the pass reads them, so that a block broken on several pages places each line once per break rather
// than all the lines after each break.
#pragma once

#include "text-engine/txeBlockReplacement.h"

#include <cstdint>
#include <optional>

class OBPendingPlacement {
public:
    // The line at the position goes onto a new page and the block's later lines follow it, placed when reached. A
    // placing of the block still open begins again there, as a new one would start from what it placed.
    void Start(txeDocument* document, txeTextBlock* block, std::int32_t position);
    // Before the block's line record at the index is read. Inline: the pass asks it for every line it reads.
    void Reach(const txeTextBlock* block, std::size_t index)
    {
        if (mPlacing && mPlacing->Block() == block)
            mPlacing->PlaceThrough(index);
    }
    // Places the block's lines through the visual line holding the record at the index and leaves the rest where
    // they stand, for a build that places them again without reading where they stand; whether it left any. A
    // placing of another block, or of a block to be mirrored again, is finished.
    bool PlaceThroughAndLeave(txeDocument* document, const txeTextBlock* block, std::size_t index);
    // Places the rest of the lines; nothing when no placing is open.
    void Finish(txeDocument* document);
    // Leaves the rest where it stood, for a layout of the block that places it again anyway.
    void Drop() { mPlacing.reset(); }

private:
    std::optional<txeBlockReplacement> mPlacing;
};
