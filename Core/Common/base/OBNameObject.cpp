/*
 * Streams the name as a single string; Read and Write must keep matching forms for saved names to
 * load.
 */
#include "Core/Common/base/OBNameObject.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

#include <utility>

OBNameObject::OBNameObject(std::string name) : mName(std::move(name)) {}

void OBNameObject::Read(OBIStream& stream)
{
    stream.ReadString(mName);
}

void OBNameObject::Write(OBOStream& stream) const
{
    stream.WriteString(mName);
}
