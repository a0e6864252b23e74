/*
 * Streams a revision set after its base-class part, in one field order that Read and Write share.
 */
#include "Common/script-text/revisions/OBRevisionObject.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

void OBRevisionObject::Read(OBIStream& stream)
{
    OBNameObject::Read(stream);
    mColor.Read(stream);
    stream.ReadLong(mID);
    stream.ReadULong(mStyle);
    stream.ReadString(mMark);
    // An object read into again may still carry the flag from before.
    mFullRevision = false;
}

void OBRevisionObject::Write(OBOStream& stream) const
{
    OBNameObject::Write(stream);
    mColor.Write(stream);
    stream.WriteLong(mID);
    stream.WriteULong(mStyle);
    stream.WriteString(mMark);
}
