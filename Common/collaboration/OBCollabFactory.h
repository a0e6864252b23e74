// The collaboration's singleton: it makes what depends on the platform (socket implementations, randomness,
// message authentication), knows this program's version, and answers whether a session allows editing. No
// session runs yet: editing is allowed, no session is active and no document is the shared script of one.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class OBDocument;
class OBNetworkSocket;
class OBNetworkSocketImp;

class OBCollabFactory : public OBAbstractSingleton<OBCollabFactory> {
public:
    // The platform's connection behind a socket.
    virtual std::unique_ptr<OBNetworkSocketImp> CreateSocketImp(OBNetworkSocket& owner) = 0;
    // This program's version, as the host tells it to every guest.
    virtual std::string GetVersionText() = 0;
    // Bytes from the system's cryptographic randomness.
    virtual std::string RandomBytes(std::size_t count) = 0;
    // HMAC-SHA-256 of the message under the key.
    virtual std::string AuthenticationCode(std::string_view key, std::string_view message) = 0;

    static bool IsEditingAllowed() { return true; }
    static bool IsSessionActive() { return false; }
    static bool IsSessionDocument(const OBDocument& /*document*/) { return false; }

    // The packets' 32-bit numbers travel big-endian: these turn a number into the value whose bytes in memory
    // are its wire bytes, and back.
    static std::uint32_t ToWireOrder(std::uint32_t number);
    static std::uint32_t FromWireOrder(std::uint32_t number);
};
