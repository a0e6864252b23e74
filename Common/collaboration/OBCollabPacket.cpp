/*
 * Builds packets as values that own their bytes and writes them in wire form. The stored lengths
 * are set along with the strings they describe, and Serialize relies on that agreement.
 */
#include "Common/collaboration/OBCollabPacket.h"

#include "Common/collaboration/OBCollabFactory.h"
#include "Common/collaboration/OBCollabKeywords.h"
#include "Core/Common/streams/OBMemObject.h"

#include <cstring>

namespace {

void AppendWireNumber(std::string& bytes, std::uint32_t number)
{
    // The number already has its wire bytes in memory, so they are copied as they lie.
    const std::uint32_t wire = OBCollabFactory::ToWireOrder(number);
    char raw[sizeof wire];
    std::memcpy(raw, &wire, sizeof wire);
    bytes.append(raw, sizeof raw);
}

// A view only; the constructor below copies the bytes, so the packet does not depend on the memory
// object afterwards.
std::string_view BytesOf(const OBMemObject& memory)
{
    return {reinterpret_cast<const char*>(memory.GetData()), static_cast<std::size_t>(memory.GetSize())};
}

} // namespace

OBCollabPacket::OBCollabPacket(std::string_view keyword, std::string_view payload, std::int32_t scope)
    : mKeywordLength(static_cast<std::uint32_t>(keyword.size()))
    , mKeyword(keyword)
    , mScope(scope)
    , mPayloadLength(static_cast<std::uint32_t>(payload.size()))
    , mPayload(payload)
{
}

OBCollabPacket::OBCollabPacket(std::string_view keyword, const OBMemObject& payload, std::int32_t scope)
    : OBCollabPacket(keyword, BytesOf(payload), scope)
{
}

OBCollabPacket OBCollabPacket::Placeholder()
{
    return OBCollabPacket(OBCollabKeyword::kInvalid, std::string_view(), kScopeEveryone);
}

bool OBCollabPacket::IsPlaceholder() const
{
    // Looks at the keyword alone, so a packet with this keyword counts as none whatever its
    // payload.
    return mKeyword == OBCollabKeyword::kInvalid;
}

void OBCollabPacket::SetPayload(std::string_view payload)
{
    mPayload = payload;
    mPayloadLength = static_cast<std::uint32_t>(payload.size());
}

std::string OBCollabPacket::Serialize() const
{
    std::string bytes;
    // Three numbers of 4 bytes make 12: a "chat" packet with a 5-byte payload takes 12 + 4 + 5 =
    // 21 bytes.
    bytes.reserve(12 + mKeyword.size() + mPayload.size());
    AppendWireNumber(bytes, mKeywordLength);
    bytes += mKeyword;
    AppendWireNumber(bytes, static_cast<std::uint32_t>(mScope));
    AppendWireNumber(bytes, mPayloadLength);
    bytes += mPayload;
    return bytes;
}
