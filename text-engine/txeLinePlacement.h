// Placing a block's built lines again, each whole where the accept hook takes it below the line before, one visual
// line at a time, so that a reader may stop where it has read enough and go on later.
#pragma once

#include "text-engine/txeLineBuilder.h"

#include <cstdint>
#include <vector>

// Invariant: the state's records hold the lines placed so far, one for each of the old records before Front(),
// followed by the free record.
class txeLinePlacement {
public:
    // Keeps the old lines before the visual line holding the absolute offset and begins below them; the state lays
    // out the block and outlives the placement.
    txeLinePlacement(txeDocument* document, txeLayoutState* state, std::vector<txeLineRecord> old,
                     std::int32_t from);
    txeLinePlacement(const txeLinePlacement&) = delete;
    txeLinePlacement& operator=(const txeLinePlacement&) = delete;

    // Places the next visual line; after the last one, writes the end record and answers false.
    bool PlaceNextLine();
    void PlaceAll();
    // The index of the first old record not yet placed; the record count once all are.
    std::size_t Front() const { return mDone ? mOld.size() : mFirst; }
    bool Done() const { return mDone; }

private:
    void RespaceLine();

    txeDocument* mDocument;
    txeLayoutState* mState;
    std::vector<txeLineRecord> mOld;
    std::size_t mFirst = 0;
    std::int32_t mOutcome = 1;
    bool mDone = false;
    // Most lines stand in the rectangle of the line before: it is looked up once for them all.
    txeRect mOldRect{};
    std::int64_t mOldRectIndex = -1;
};
