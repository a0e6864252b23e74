// Whoever a collaboration packet is handed to: the session controller sends what it is handed; the chat and the
// script's delegate act on what the session received.
#pragma once

class OBCollabPacket;

class OBCollabPacketHandler {
public:
    virtual ~OBCollabPacketHandler() = default;
    virtual void HandlePacket(const OBCollabPacket& packet) = 0;
};
