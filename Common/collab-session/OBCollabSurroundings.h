// What a session controller needs around it that depends on where it runs: the host and join dialogs, the chat
// window, the computer's address, the program's version, the user's answers and waiting for the network. The program's come from its
// collaboration factory; a test makes its own, so that several controllers share one process.
#pragma once

#include "Common/collaboration/OBNetworkAddress.h"

#include <functional>
#include <memory>
#include <string>

class OBCollabChatController;
class OBCollabChatDialog;
struct OBAnswer;
struct OBQuestion;

class OBCollabSurroundings {
public:
    virtual ~OBCollabSurroundings() = default;

    // Sets the port (and may choose the address) and the user's name; false when cancelled.
    virtual bool RunHostDialog(OBNetworkAddress& address, std::string& userName) = 0;
    // The host's address and port, the session's join code as typed and the user's name; false when cancelled.
    virtual bool RunJoinDialog(OBNetworkAddress& address, std::string& joinCode, std::string& userName) = 0;
    virtual std::unique_ptr<OBCollabChatDialog> CreateChatDialog(OBCollabChatController& chat) = 0;
    // This computer's address as dotted text.
    virtual std::string GetLocalAddressText() = 0;
    virtual std::string GetVersionText() = 0;
    virtual OBAnswer Ask(const OBQuestion& question) = 0;
    // Lets the connections work, the user's input held back, until `done` answers true or the host is given up on;
    // answers done().
    virtual bool WaitFor(const std::function<bool()>& done) = 0;
};
