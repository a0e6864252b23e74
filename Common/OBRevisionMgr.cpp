/*
 * Streams the revision sets and the settings that go with them. The fields are read back to back,
 * so Read and Write must keep the same order, which differs from the order of the members.
 */
#include "Common/OBRevisionMgr.h"

#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"
#include "Core/Common/Streams/OBStreamObjectVector.h"

void OBRevisionMgr::Read(OBIStream& stream)
{
    OBStreamObjectVector<OBRevisionObject> revisions(mRevisions);
    stream.ReadObject(revisions);
    // The index is signed in memory but unsigned in the stream; -1 is written as 4294967295 and
    // the cast back gives -1 again.
    std::uint32_t current = static_cast<std::uint32_t>(mCurrentRevision);
    stream.ReadULong(current);
    mCurrentRevision = static_cast<std::int32_t>(current);
    stream.ReadBool(mShowAllSets);
    stream.ReadBool(mShowAllMarks);
    stream.ReadBool(mRevisionMode);
    stream.ReadLong(mLocation);
    // Derived once both switches are read; Shown::Last does not survive a save and comes back as
    // Active or All.
    mRevisionsShown = mShowAllSets || mShowAllMarks ? Shown::All : Shown::Active;
}

void OBRevisionMgr::Write(OBOStream& stream) const
{
    stream.WriteObject(OBStreamObjectVector<OBRevisionObject>(mRevisions));
    stream.WriteULong(static_cast<std::uint32_t>(mCurrentRevision));
    stream.WriteBool(mShowAllSets);
    stream.WriteBool(mShowAllMarks);
    stream.WriteBool(mRevisionMode);
    stream.WriteLong(mLocation);
}
