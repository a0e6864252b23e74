/*
 * Streams a deletion mark as two longs, the offset first, an order that Read and Write must share.
 */
#include "Common/script-text/revisions/OBDeletionRun.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

void OBDeletionRun::Read(OBIStream& stream)
{
    stream.ReadLong(mOffset);
    stream.ReadLong(mRevisionID);
}

void OBDeletionRun::Write(OBOStream& stream) const
{
    stream.WriteLong(mOffset);
    stream.WriteLong(mRevisionID);
}
