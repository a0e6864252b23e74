/*
 * Carries stored bytes through unread, adding no length or header when writing them back.
 */
#include "Common/script-text/OBKeptStreamObject.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

void OBKeptStreamObject::Read(OBIStream& stream)
{
    // Filling a local vector first leaves the old bytes in place if reading throws.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stream.GetRemaining()));
    stream.ReadBytes(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    mBytes = std::move(bytes);
}

void OBKeptStreamObject::Write(OBOStream& stream) const
{
    stream.WriteBytes(mBytes.data(), static_cast<std::int32_t>(mBytes.size()));
}
