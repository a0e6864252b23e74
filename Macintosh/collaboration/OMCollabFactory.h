// The collaboration's platform services: sockets over the main loop's TCP endpoints, the bundle's version, the
// system's randomness and message authentication, and the program's session controller.
#pragma once

#include "Common/collaboration/OBCollabFactory.h"
#include "Macintosh/collaboration/OMCollabSurroundings.h"

class OBCollabController;

class OMCollabFactory : public OBCollabFactory {
public:
    // The program's session controller; null without a factory.
    static OBCollabController* SessionController();

    std::unique_ptr<OBNetworkSocketImp> CreateSocketImp(OBNetworkSocket& owner) override;
    std::string GetVersionText() override;
    std::string RandomBytes(std::size_t count) override;
    std::string AuthenticationCode(std::string_view key, std::string_view message) override;

protected:
    std::unique_ptr<OBCollabSession> MakeController() override;
    bool IsQuitting() const override;

private:
    OMCollabSurroundings mSurroundings;
};
