/*
 * Keeps a name and stores it as one string; Read puts the stream's string in place of the current
 * name.
 */
#include "Core/Common/OBNameObject.h"

#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"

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
