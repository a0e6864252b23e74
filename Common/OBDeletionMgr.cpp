/*
 * Streams the deletion points as one vector and keeps them sorted by offset. Read passes its
 * result through SetRuns, so stored points in another order are sorted on the way in.
 */
#include "Common/OBDeletionMgr.h"

#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"
#include "Core/Common/Streams/OBStreamObjectVector.h"

#include <algorithm>

void OBDeletionMgr::Read(OBIStream& stream)
{
    OBStreamObjectVector<OBDeletionRun> stored(mRuns);
    stream.ReadObject(stored);
    // The by-value parameter takes the contents over before the setter assigns them back, so the
    // member can be handed to its own setter.
    SetRuns(std::move(mRuns));
}

void OBDeletionMgr::Write(OBOStream& stream) const
{
    stream.WriteObject(OBStreamObjectVector<OBDeletionRun>(mRuns));
}

void OBDeletionMgr::SetRuns(std::vector<OBDeletionRun> runs)
{
    mRuns = std::move(runs);
    // The stable sort keeps points that share an offset in the order they came in.
    std::stable_sort(mRuns.begin(), mRuns.end(), [](const OBDeletionRun& first, const OBDeletionRun& second) {
        return first.GetOffset() < second.GetOffset();
    });
}
