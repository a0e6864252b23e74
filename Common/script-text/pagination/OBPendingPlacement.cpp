#include "Common/script-text/pagination/OBPendingPlacement.h"

#include "text-engine/txeRecords.h"

namespace {

// The document's forced break is the placing's own while it lasts, and none after.
class StForcedBreak {
public:
    StForcedBreak(txeDocument* document, std::int32_t position) : mDocument(document)
    {
        mDocument->forcedBreakOffset = position;
    }
    ~StForcedBreak() { mDocument->forcedBreakOffset = 0; }
    StForcedBreak(const StForcedBreak&) = delete;
    StForcedBreak& operator=(const StForcedBreak&) = delete;

private:
    txeDocument* mDocument;
};

} // namespace

void OBPendingPlacement::Start(txeDocument* document, txeTextBlock* block, std::int32_t position)
{
    mPlacing.reset();
    const StForcedBreak forced(document, position);
    mPlacing.emplace(document, block, position);
}

void OBPendingPlacement::Reach(const txeTextBlock* block, std::size_t index)
{
    if (mPlacing && mPlacing->Block() == block)
        mPlacing->PlaceThrough(index);
}

void OBPendingPlacement::Finish(txeDocument* document)
{
    if (!mPlacing)
        return;
    {
        const StForcedBreak forced(document, 0);
        mPlacing->Finish(nullptr);
    }
    mPlacing.reset();
}
