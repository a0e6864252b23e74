/*
 * Streams the locked page runs, adding an end marker on writing and taking it off on reading, so
 * that mRuns itself does not hold it.
 */
#include "Common/OBLockedPageMgr.h"

#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"
#include "Core/Common/Streams/OBStreamObjectVector.h"

namespace {
OBPageRun EndMarker()
{
    return {-555, -1, -1, ""};
}
} // namespace

void OBLockedPageMgr::Read(OBIStream& stream)
{
    OBStreamObjectVector<OBPageRun> stored(mRuns);
    stream.ReadObject(stored);
    // Only the last run is compared, so a stored vector without a marker is kept whole.
    if (!mRuns.empty() && mRuns.back().SameAs(EndMarker()))
        mRuns.pop_back();
}

void OBLockedPageMgr::Write(OBOStream& stream) const
{
    // The marker goes on a copy, which leaves the manager unchanged: two runs are written as
    // three, none as none.
    std::vector<OBPageRun> written = mRuns;
    if (!written.empty())
        written.push_back(EndMarker());
    stream.WriteObject(OBStreamObjectVector<OBPageRun>(std::as_const(written)));
}
