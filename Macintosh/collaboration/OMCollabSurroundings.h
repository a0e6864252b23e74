// What the program's session controller works in: the host and join dialogs, the chat window, this computer's
// first address, the user's answers through the program's alerts, the version the factory knows, and waits on the
// program's loop.
#pragma once

#include "Common/collab-session/OBCollabSurroundings.h"

class OMCollabSurroundings : public OBCollabSurroundings {
public:
    bool RunHostDialog(OBNetworkAddress& address, std::string& userName) override;
    bool RunJoinDialog(OBNetworkAddress& address, std::string& joinCode, std::string& userName) override;
    std::unique_ptr<OBCollabChatDialog> CreateChatDialog(OBCollabChatController& chat) override;
    std::string GetLocalAddressText() override;
    std::string GetVersionText() override;
    OBAnswer Ask(const OBQuestion& question) override;
    // At most 10 seconds of the application clock.
    bool WaitFor(const std::function<bool()>& done) override;
};
