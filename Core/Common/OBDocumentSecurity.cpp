/*
 * Stores the document's lock as one boolean, which Read and Write must treat alike.
 */
#include "Core/Common/OBDocumentSecurity.h"

#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"

void OBDocumentSecurity::Read(OBIStream& stream)
{
    stream.ReadBool(mLocked);
}

void OBDocumentSecurity::Write(OBOStream& stream) const
{
    stream.WriteBool(mLocked);
}
