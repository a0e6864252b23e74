/*
 * Stores a deletion point as two longs, the offset before the revision ID; reading in another
 * order would swap them.
 */
#include "Common/OBDeletionRun.h"

#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"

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
