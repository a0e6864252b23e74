/*
 * Reads and writes the locked flag; both must keep the same single value, or stored documents no
 * longer read back.
 */
#include "Core/Common/documents/OBDocumentSecurity.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

void OBDocumentSecurity::Read(OBIStream& stream)
{
    stream.ReadBool(mLocked);
}

void OBDocumentSecurity::Write(OBOStream& stream) const
{
    stream.WriteBool(mLocked);
}
