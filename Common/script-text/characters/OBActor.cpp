#include "Common/script-text/characters/OBActor.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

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
