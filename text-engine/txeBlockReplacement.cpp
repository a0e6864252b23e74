/*
 * Places a block's lines again in steps and copies each step's result into the block's records, so
 * a reader can use the placed lines before the rest are done. The constructor opens a run walk and
 * prepares the placement, PlaceOnThrough advances it, and Finish places the rest, closes the walk
 * and hands over to txeEndReplacingLines. mWritten marks how far mState.records has been copied.
 */
#include "text-engine/txeBlockReplacement.h"

#include "text-engine/internal/txeLineRecords.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRunWalker.h"

#include <algorithm>
#include <utility>

// While lines are placed the placing's forced break offset stands in the document.
class txeBlockReplacement::Step {
public:
    // The destructor swaps back and keeps in mForcedBreak whatever the step left in the document,
    // so the next step continues with it, even after an exception.
    explicit Step(txeBlockReplacement& replacement)
        : mReplacement(replacement),
          mOuterBreak(std::exchange(replacement.mDocument->forcedBreakOffset, replacement.mForcedBreak))
    {
    }
    ~Step() { mReplacement.mForcedBreak = std::exchange(mReplacement.mDocument->forcedBreakOffset, mOuterBreak); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

private:
    txeBlockReplacement& mReplacement;
    std::int32_t mOuterBreak;
};

txeBlockReplacement::txeBlockReplacement(txeDocument* document, txeTextBlock* block, std::int32_t from)
    : mDocument(document), mBlock(block), mForcedBreak(document->forcedBreakOffset)
{
    mState.block = block;
    mState.blockIndex = txeBlockIndexOf(document, block);
    // Open until the lines are all placed: between steps the reader only reads, so the runs stay where they are.
    txeWalkBegin(document, block->start, &mState.walker, txeWalkParagraphs::Walk);
    mWalking = true;
    try {
        const Step step(*this);
        mPlacement.emplace(document, &mState, txeReadLineRecords(*block), from);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the walk opened above has to be
        // ended here.
        EndWalk();
        throw;
    }
    mWritten = mPlacement->Front();
    mRecords.emplace(block->lineRecords);
}

txeBlockReplacement::~txeBlockReplacement()
{
    EndWalk();
}

void txeBlockReplacement::EndWalk()
{
    if (std::exchange(mWalking, false))
        txeWalkEnd(mDocument, txeWalkParagraphs::Walk);
}

void txeBlockReplacement::PlaceOnThrough(std::size_t index)
{
    {
        const Step step(*this);
        while (mPlacement->Front() <= index && mPlacement->PlaceNextLine()) {
        }
    }
    WritePlaced();
}

bool txeBlockReplacement::Restart(std::int32_t from)
{
    if (mFinished)
        return false;
    mForcedBreak = mDocument->forcedBreakOffset;
    const Step step(*this);
    if (!mPlacement->Restart(from))
        return false;
    // Moves back with the front, so that lines placed again are also copied again.
    mWritten = mPlacement->Front();
    return true;
}

void txeBlockReplacement::Finish(txeChangedRange* changed)
{
    if (mFinished)
        return;
    mFinished = true;
    {
        const Step step(*this);
        mPlacement->PlaceAll();
    }
    EndWalk();
    mRecords.reset();
    txeWriteLineRecords(mBlock, mState.records);
    // As a placing done at once ends: with what became of its break, which the hooks may change, in the document.
    mDocument->forcedBreakOffset = mForcedBreak;
    txeEndReplacingLines(mDocument, mBlock, &mState, changed);
}

void txeBlockReplacement::WritePlaced()
{
    // Capped at the record count, which keeps the copy inside the array. With mWritten 3 and a
    // front of 5, records 3 and 4 are copied and mWritten becomes 5.
    const std::size_t front = std::min(mPlacement->Front(), mState.records.size());
    std::copy(mState.records.begin() + static_cast<std::ptrdiff_t>(mWritten),
              mState.records.begin() + static_cast<std::ptrdiff_t>(front), mRecords->get() + mWritten);
    mWritten = front;
}
