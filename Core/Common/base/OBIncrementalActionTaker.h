// A long job that runs in small steps, reporting progress after each; a step that reenters itself
// (by running the event loop) does no work.
#pragma once

#include <cstdint>

class OBIncrementalActionTaker {
public:
    virtual ~OBIncrementalActionTaker() = default;

    virtual void ReportProgress() {}
    // Adds the units the step completed; true while work remains.
    virtual bool DoStep(std::uint32_t& units) = 0;
    // The total number of units, the progress maximum.
    virtual std::uint32_t GetStepCount() = 0;
    virtual OBIncrementalActionTaker& Self() = 0;

    // False at once when the job was stopped; true without working when called from inside a step.
    bool Step(std::uint32_t& units);
    void Stop() { mStopped = true; }
    bool IsStopped() const { return mStopped; }

private:
    bool mStopped = false;
    std::int32_t mNesting = 0;
};
