#include "Common/script-text/pagination/OBPendingPlacement.h"

#include "Common/script-text/pagination/StPageBreakAt.h"

void OBPendingPlacement::Start(txeDocument* document, txeTextBlock* block, std::int32_t position)
{
    const StPageBreakAt pageBreak(document, position);
    if (mPlacing && mPlacing->Block() == block && mPlacing->Restart(position))
        return;
    mPlacing.reset();
    mPlacing.emplace(document, block, position);
}

bool OBPendingPlacement::PlaceThroughAndLeave(txeDocument* document, const txeTextBlock* block, std::size_t index)
{
    // A block to be mirrored again is mirrored as its placing finishes.
    if (!mPlacing || mPlacing->Block() != block || (block->flags & kTxeBlockRemirror)) {
        Finish(document);
        return false;
    }
    mPlacing->PlaceThrough(index);
    mPlacing.reset();
    return true;
}

void OBPendingPlacement::Finish(txeDocument* document)
{
    if (!mPlacing)
        return;
    {
        // The break the placing leaves in the document is cleared after it.
        const StPageBreakAt pageBreak(document, 0);
        mPlacing->Finish(nullptr);
    }
    mPlacing.reset();
}
