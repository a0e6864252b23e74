/*
 * Each step moves the proofreader on by one problem, and the paragraph end of the first one found
 * marks where the round closes.
 */
#include "Common/proofreading/OBProofreaderIncrementalActionTaker.h"

bool OBProofreaderIncrementalActionTaker::DoStep(std::uint32_t& units)
{
    mProofreader.FindNextProblem(OBProofreader::Direction::Forward);
    const std::int32_t end = mProofreader.GetParagraphRange().mEnd;
    units = static_cast<std::uint32_t>(end);
    if (end == mFirstProblemEnd || !mProofreader.IsStoppingProblem())
        return false;
    // Set once and then kept; -1 means no problem has been found yet.
    if (mFirstProblemEnd < 0)
        mFirstProblemEnd = end;
    ++mProblemCount;
    return true;
}

std::uint32_t OBProofreaderIncrementalActionTaker::GetStepCount()
{
    return static_cast<std::uint32_t>(mProofreader.TextLength());
}
