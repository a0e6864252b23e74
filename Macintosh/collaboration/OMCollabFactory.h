// The collaboration's platform services: sockets over the main loop's TCP endpoints, the bundle's version, and
// the system's randomness and message authentication.
#pragma once

#include "Common/collaboration/OBCollabFactory.h"

class OMCollabFactory : public OBCollabFactory {
public:
    std::unique_ptr<OBNetworkSocketImp> CreateSocketImp(OBNetworkSocket& owner) override;
    std::string GetVersionText() override;
    std::string RandomBytes(std::size_t count) override;
    std::string AuthenticationCode(std::string_view key, std::string_view message) override;
};
