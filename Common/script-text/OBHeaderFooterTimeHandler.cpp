/*
 * Turns a burst of text changes into one delayed redraw, starting at the offsets the text has
 * recorded. An offset of -1 means nothing is recorded, and each is reset to it once handled.
 */
#include "Common/script-text/OBHeaderFooterTimeHandler.h"

#include "Common/script-text/OBSPText.h"

#include <chrono>
#include <ratio>

namespace {
using Ticks = std::chrono::duration<std::int32_t, std::ratio<1, 60>>;
constexpr std::uint32_t kArmingFlags = 1 | 4;
} // namespace

// 25 ticks of 1/60 second are about 416.7 ms; rounding up keeps the wait from falling short.
const OBHeaderFooterTimeHandler::Time OBHeaderFooterTimeHandler::kDelay = std::chrono::ceil<Time>(Ticks(25));

void OBHeaderFooterTimeHandler::Arm(std::uint32_t flags)
{
    // Flags of 6 arm the handler because they hold 4, while flags of 2 do not.
    if ((flags & kArmingFlags) == 0 || mArmed)
        return;
    mArmed = true;
    Schedule(this, OBClock::Current() + kDelay);
}

void OBHeaderFooterTimeHandler::TimeFired()
{
    mArmed = false;
    if (!mText.IsActive())
        return;
    if (const std::int32_t from = mText.GetLaidOutFrom(); from != -1) {
        mText.InvalidateDecorations(OBSPText::DecorationRefresh::LockedBreak, from);
        mText.SetLaidOutFrom(-1);
    }
    if (const std::int32_t from = mText.GetRepaginateFrom(); from != -1) {
        mText.InvalidateDecorations(OBSPText::DecorationRefresh::Repaginated, from);
        mText.InvalidateDecorations(OBSPText::DecorationRefresh::NextPageTop, from);
        mText.SetRepaginateFrom(-1);
    }
}
