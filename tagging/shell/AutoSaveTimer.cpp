/*
 * A count of holds decides at each firing whether the save callback runs; a held firing is
 * skipped.
 */
#include "tagging/shell/AutoSaveTimer.h"

namespace {

constexpr std::int32_t kLeastPeriod = 60 * 1000;

} // namespace

void AutoSaveTimer::Release()
{
    if (mHolds > 0)
        --mHolds;
}

void AutoSaveTimer::Action()
{
    if (!InhibitAutosave())
        mSave();
    if (GetPeriod() < kLeastPeriod)
        SetPeriod(kLeastPeriod);
}
