// A block's lines placed again in page layout, from the visual line holding an offset on, only as far as a reader
// has asked: after a forced page break the lines a later break in the same block moves again are not placed first
// where they would have stood.
#pragma once

#include "text-engine/txeLinePlacement.h"
#include "text-engine/txeMemory.h"

#include <cstdint>
#include <optional>

// Invariant: the block's records before the placing's front stand where they now belong, those after it where they
// stood before, as does the block's last line until Finish; its bounds hold only the lines placed. Dropped
// unfinished, the block keeps those records: a new placing of it from a line already placed starts from them, as
// only their breaks and heights, never where they stood, go into placing them again.
class txeBlockReplacement {
public:
    // The document's forced break offset, as it is now, holds for every step of the placing.
    txeBlockReplacement(txeDocument* document, txeTextBlock* block, std::int32_t from);
    ~txeBlockReplacement();
    txeBlockReplacement(const txeBlockReplacement&) = delete;
    txeBlockReplacement& operator=(const txeBlockReplacement&) = delete;

    const txeTextBlock* Block() const { return mBlock; }
    // Places the lines up to the visual line holding the record at the index, or all of them when it is past the
    // last. Between the steps the block's lines may be read, and nothing laid out. Inline: a reader asks it for
    // every line it reads, and most are placed already.
    void PlaceThrough(std::size_t index)
    {
        if (!mPlacement->Done() && mPlacement->Front() <= index)
            PlaceOnThrough(index);
    }
    // Begins again at the line at the position, the document's forced break offset as it is now holding from there
    // on, as a placing made anew would; false when that line is not placed yet, the placing then only to be dropped.
    bool Restart(std::int32_t from);
    // Places the rest and ends as txeReplaceBlockLines ends, what became of the forced break left in the document for
    // the caller to clear; nothing once finished.
    void Finish(txeChangedRange* changed);

private:
    class Step;

    void PlaceOnThrough(std::size_t index);
    void WritePlaced();
    void EndWalk();

    txeDocument* mDocument;
    txeTextBlock* mBlock;
    std::int32_t mForcedBreak;
    txeLayoutState mState;
    std::optional<txeLinePlacement> mPlacement;
    // The block's records, written as they are placed.
    std::optional<txeMemoryUse<txeLineRecord>> mRecords;
    std::size_t mWritten = 0;
    bool mFinished = false;
    bool mWalking = false;
};
