// One message of a collaboration session: a keyword, a relay scope and a payload of bytes. A plain value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class OBMemObject;

class OBCollabPacket {
public:
    // Relay scopes: the host passes a packet to nobody, to every connection, or to every other connection.
    static constexpr std::int32_t kScopeNobody = 0;
    static constexpr std::int32_t kScopeEveryone = 1;
    static constexpr std::int32_t kScopeOthers = 2;

    OBCollabPacket(std::string_view keyword, std::string_view payload, std::int32_t scope);
    OBCollabPacket(std::string_view keyword, const OBMemObject& payload, std::int32_t scope);

    // The packet that stands for no packet: keyword "Invalid", empty payload, scope 1.
    static OBCollabPacket Placeholder();
    bool IsPlaceholder() const;

    const std::string& Keyword() const { return mKeyword; }
    std::int32_t Scope() const { return mScope; }
    const std::string& Payload() const { return mPayload; }
    void SetPayload(std::string_view payload);

    // The wire bytes: keyword length, keyword, scope, payload length, payload; numbers big-endian.
    std::string Serialize() const;

private:
    std::uint32_t mKeywordLength;
    std::string mKeyword;
    std::int32_t mScope;
    std::uint32_t mPayloadLength;
    std::string mPayload;
};
