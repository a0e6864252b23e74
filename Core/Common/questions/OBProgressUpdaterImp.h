// The platform-neutral half of a progress display: counts nested starts, keeps the outermost
// maximum and throttles the values that reach the screen.
#pragma once

#include <cstdint>
#include <string>

// Idle while the nesting count is 0; showing from the start that raises it to 1.
class OBProgressUpdaterImp {
public:
    virtual ~OBProgressUpdaterImp() = default;

    // Only the outermost start shows the display and sets the maximum. The two extra values
    // are passed through to the platform untouched (callers pass 1 and 0).
    void Start(const std::string& title, std::int32_t first, std::int32_t maximum, std::int32_t second);
    // Shows the value, capped at the maximum, once it has moved forward by more than a
    // hundredth of the maximum since the last value shown.
    void Increment(std::int32_t value);
    // Every stop of an open start removes the display; a stop without a start does nothing.
    void Stop();

protected:
    virtual void BeginProgress(const std::string& title, std::int32_t first, std::int32_t maximum,
                               std::int32_t second) = 0;
    virtual void EndProgress() = 0;
    virtual void SetProgressValue(std::int32_t value) = 0;

private:
    std::int32_t mMaximum = 0;
    std::int32_t mNestCount = 0;
    std::int32_t mLastValue = 0;
};
