// The one who handles what a participant's client receives: the session controller.
#pragma once

class OBCollabClientHandler {
public:
    virtual ~OBCollabClientHandler() = default;
    // Packets are handed on only while the session is active; until then they wait, in order.
    virtual bool IsActive() const = 0;
    // Handles the oldest received packet, taking it with OBCollabClient::TakeNextPacket.
    virtual void ProcessNextPacket() = 0;
    virtual void OnConnectionLost() = 0;
};
