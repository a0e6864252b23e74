#include "TxeText/Common/OBIdlePagination.h"

#include "TxeText/Common/OBTxePages.h"
#include "TxeText/Common/OBTxeText.h"

#include <chrono>
#include <utility>

namespace {

// A step a tick of 1/60 second; a text with nothing left to lay out only has its blocks' flags read.
constexpr auto kStepPeriod =
    std::chrono::duration_cast<OBClock::Time>(std::chrono::duration<int, std::ratio<1, 60>>(1));

} // namespace

OBIdlePagination::OBIdlePagination(OBTxeText& text, std::function<void()> laidOut)
    : mText(text), mLaidOut(std::move(laidOut))
{
    Schedule(this, OBClock::Current(), kStepPeriod);
}

void OBIdlePagination::TimeFired()
{
    if (!OBTxeLayOutBlocks(mText.EngineDocument(), kBlocksPerStep))
        return;
    // Laid out to its end, the text's count is exact and cheap to read.
    const std::int32_t pages = mText.PageCount(false);
    if (std::exchange(mPages, pages) != pages || std::exchange(mDue, false))
        mLaidOut();
}
