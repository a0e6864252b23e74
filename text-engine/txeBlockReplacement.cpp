#include "text-engine/txeBlockReplacement.h"

#include "text-engine/internal/txeLineRecords.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRunWalker.h"

#include <algorithm>
#include <utility>

// While lines are placed: the placing's forced break offset stands in the document, and it walks the block's runs.
class txeBlockReplacement::Step {
public:
    explicit Step(txeBlockReplacement& replacement)
        : mReplacement(replacement),
          mOuterBreak(std::exchange(replacement.mDocument->forcedBreakOffset, replacement.mForcedBreak))
    {
        txeWalkBegin(replacement.mDocument, replacement.mBlock->start, &replacement.mState.walker,
                     txeWalkParagraphs::Walk);
    }
    ~Step()
    {
        txeWalkEnd(mReplacement.mDocument, txeWalkParagraphs::Walk);
        mReplacement.mForcedBreak = std::exchange(mReplacement.mDocument->forcedBreakOffset, mOuterBreak);
    }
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
    const Step step(*this);
    mPlacement.emplace(document, &mState, txeReadLineRecords(*block), from);
    mWritten = mPlacement->Front();
}

void txeBlockReplacement::PlaceThrough(std::size_t index)
{
    if (mPlacement->Done() || mPlacement->Front() > index)
        return;
    {
        const Step step(*this);
        while (mPlacement->Front() <= index && mPlacement->PlaceNextLine()) {
        }
    }
    WritePlaced();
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
    txeWriteLineRecords(mBlock, mState.records);
    // As a placing done at once ends: with what became of its break, which the hooks may change, in the document.
    mDocument->forcedBreakOffset = mForcedBreak;
    txeEndReplacingLines(mDocument, mBlock, &mState, changed);
}

void txeBlockReplacement::WritePlaced()
{
    const std::size_t front = std::min(mPlacement->Front(), mState.records.size());
    txeMemoryUse<txeLineRecord> records(mBlock->lineRecords);
    std::copy(mState.records.begin() + static_cast<std::ptrdiff_t>(mWritten),
              mState.records.begin() + static_cast<std::ptrdiff_t>(front), records.get() + mWritten);
    mWritten = front;
}
