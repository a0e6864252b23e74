// Proofreads the front script from the selection to the end of one round, counting the problems, as the check
// before printing does.
#pragma once

#include "Common/proofreading/OBProofreader.h"
#include "Core/Common/base/OBIncrementalActionTaker.h"

#include <cstdint>

class OBProofreaderIncrementalActionTaker : public OBIncrementalActionTaker {
public:
    OBProofreaderIncrementalActionTaker() : mProofreader(OBProofreader::Mode::Batch) {}

    // One problem a step; the units become the end of the paragraph reached. Ends when the walk comes back to the
    // first problem found or finds none.
    bool DoStep(std::uint32_t& units) override;
    // The length of the front text.
    std::uint32_t GetStepCount() override;
    OBIncrementalActionTaker& Self() override { return *this; }

    std::int32_t GetProblemCount() const { return mProblemCount; }

private:
    OBProofreader mProofreader;
    std::int32_t mProblemCount = 0;
    std::int32_t mFirstProblemEnd = -1;
};
