#include "Core/Common/xml/OBXML.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <cstdint>
#include <limits>

namespace {

std::string_view BytesOf(const OBMemObject& buffer)
{
    return {reinterpret_cast<const char*>(buffer.GetData()),
            static_cast<std::size_t>(buffer.GetSize())};
}

} // namespace

bool OBXML::Parse(const OBMemObject& buffer)
{
    return Parse(BytesOf(buffer));
}

bool OBXML::Validate(const OBMemObject& buffer, const std::string& schemaPath)
{
    return Validate(BytesOf(buffer), schemaPath);
}

void OBXML::WriteBuffered(OBOStream& stream) const
{
    const std::string bytes = Serialise();
    OB_ASSERT(bytes.size() <= std::numeric_limits<std::int32_t>::max(), "Core/Common/OBXML");
    stream.SetPosition(0);
    stream.WriteBytes(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}
