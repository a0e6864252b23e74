/*
 * Streams a name and a colour as one object, base part first in both directions, so that reading
 * consumes the fields in the order they were written.
 */
#include "Core/Common/values/OBNamedColor.h"

namespace {

constexpr std::uint32_t kNoChannel = 0xFFFFFFFF;

} // namespace

OBNamedColor::OBNamedColor() : mColor(kNoChannel, kNoChannel, kNoChannel) {}

OBNamedColor::OBNamedColor(const std::string& name, const OBColor& color) : OBNameObject(name), mColor(color) {}

void OBNamedColor::Read(OBIStream& stream)
{
    OBNameObject::Read(stream);
    mColor.Read(stream);
}

void OBNamedColor::Write(OBOStream& stream) const
{
    OBNameObject::Write(stream);
    mColor.Write(stream);
}
