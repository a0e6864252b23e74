#include "TxeText/Common/pages/OBIdlePagination.h"

#include "TxeText/Common/text/OBTxePages.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <chrono>
#include <utility>

namespace {

// Steps follow each other a tick of 1/60 second apart while there is text left to lay out; after that the text's
// blocks are looked at a few times a second, so an idle window wakes the program seldom.
constexpr auto kStepPeriod =
    std::chrono::duration_cast<OBClock::Time>(std::chrono::duration<int, std::ratio<1, 60>>(1));
constexpr auto kRestPeriod =
    std::chrono::duration_cast<OBClock::Time>(std::chrono::duration<int, std::ratio<25, 60>>(1));
// No step while the user types: one falls due only after a pause this long.
constexpr auto kPause = std::chrono::duration_cast<OBClock::Time>(std::chrono::duration<int, std::ratio<15, 60>>(1));

} // namespace

OBIdlePagination::OBIdlePagination(OBTxeText& text, std::function<void()> laidOut)
    : mText(text), mLaidOut(std::move(laidOut))
{
    Schedule(this, OBClock::Current(), kStepPeriod, kPause);
}

void OBIdlePagination::Recount()
{
    mDue = true;
    Schedule(this, OBClock::Current(), kStepPeriod, kPause);
}

void OBIdlePagination::TimeFired()
{
    const bool complete = OBTxeLayOutBlocks(mText.EngineDocument(), kBlocksPerStep);
    const OBClock::Time period = complete ? kRestPeriod : kStepPeriod;
    Schedule(this, OBClock::Current() + period, period, kPause);
    if (!complete)
        return;
    // Laid out to its end, the text's count is exact and cheap to read.
    const std::int32_t pages = mText.PageCount(false);
    if (std::exchange(mPages, pages) != pages || std::exchange(mDue, false))
        mLaidOut();
}
