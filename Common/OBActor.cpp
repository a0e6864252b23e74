/*
 * Streams an actor as its base part and then its voice spec; reading must keep the order of
 * writing.
 */
#include "Common/OBActor.h"

#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"

void OBActor::Read(OBIStream& stream)
{
    OBNameObject::Read(stream);
    stream.ReadObject(mVoiceSpec);
}

void OBActor::Write(OBOStream& stream) const
{
    OBNameObject::Write(stream);
    stream.WriteObject(mVoiceSpec);
}
