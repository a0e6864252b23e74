#include "Core/Common/questions/OBProgressUpdaterImp.h"

#include <algorithm>

void OBProgressUpdaterImp::Start(const std::string& title, std::int32_t first, std::int32_t maximum,
                                 std::int32_t second)
{
    if (++mNestCount != 1)
        return;
    mMaximum = maximum;
    BeginProgress(title, first, maximum, second);
}

void OBProgressUpdaterImp::Increment(std::int32_t value)
{
    // Widened so that the step cannot overflow; a zero step over a zero maximum is NaN and dropped.
    const double step = static_cast<double>(static_cast<std::int64_t>(value) - mLastValue) / mMaximum;
    if (!(step > 0.01))
        return;
    const std::int32_t shown = std::min(value, mMaximum);
    SetProgressValue(shown);
    mLastValue = shown;
}

void OBProgressUpdaterImp::Stop()
{
    // An unpaired stop must not leave the count below zero, or the next start would show nothing.
    if (mNestCount == 0)
        return;
    EndProgress();
    --mNestCount;
}
