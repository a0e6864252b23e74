// The collaboration's singleton: it makes what depends on the platform (socket implementations, randomness,
// message authentication), knows this program's version, keeps the program's one session controller, and answers
// whether a session allows editing.
#pragma once

#include "Common/collaboration/OBCollabSession.h"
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

    // The program's one session controller, made on the first call.
    OBCollabSession& GetController();

    // False while the program quits or a session runs: one collaboration at a time.
    static bool IsEditingAllowed();
    static bool IsSessionActive();
    static bool IsSessionDocument(const OBDocument& document);

    // The packets' 32-bit numbers travel big-endian: these turn a number into the value whose bytes in memory
    // are its wire bytes, and back.
    static std::uint32_t ToWireOrder(std::uint32_t number);
    static std::uint32_t FromWireOrder(std::uint32_t number);

protected:
    virtual std::unique_ptr<OBCollabSession> MakeController() = 0;
    virtual bool IsQuitting() const = 0;

private:
    // The controller made so far; none before the first question that needs one.
    static const OBCollabSession* ExistingController();

    std::unique_ptr<OBCollabSession> mController;
};
