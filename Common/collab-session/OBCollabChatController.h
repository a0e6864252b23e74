// A session's chat: it keeps the user list in step with the session's packets and sends the chat's own packets
// through the session controller. Its window comes from the session's surroundings.
#pragma once

#include "Common/collaboration/OBCollabPacketHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class OBCollabChatDialog;
class OBCollabController;

class OBCollabChatController : public OBCollabPacketHandler {
public:
    OBCollabChatController(OBCollabController& session, std::string userName);
    ~OBCollabChatController() override;
    OBCollabChatController(const OBCollabChatController&) = delete;
    OBCollabChatController& operator=(const OBCollabChatController&) = delete;

    // Keeps the user list and the transcript in step with a packet the session received.
    void HandlePacket(const OBCollabPacket& packet) override;
    // "name: text", the empty text too.
    void SendChat(const std::string& text);
    void SendDisconnect();
    void SendSessionStart();
    void RequestControl();
    // Shows the window and lists this participant.
    void Show(bool guest, const std::string& address, const std::string& port);

    OBCollabController& Session() const { return mSession; }
    OBCollabChatDialog& Dialog() const { return *mDialog; }
    // This participant's name in the chat: the session's, with "2" added for each clash.
    const std::string& UserName() const { return mUserName; }

private:
    void Send(std::string_view keyword, const std::string& payload, std::int32_t scope);
    // Another participant answered with this participant's own name.
    void Rename(const OBCollabPacket& packet);

    OBCollabController& mSession;
    std::string mUserName;
    std::unique_ptr<OBCollabChatDialog> mDialog;
};
