// A responder that takes packets as the relay and the client do, until the first placeholder, and keeps them.
#pragma once

#include "Common/collaboration/OBCollabPacket.h"
#include "Common/collaboration/OBNetworkSocket.h"
#include "Common/collaboration/OBSocketResponder.h"

#include <vector>

class PacketTaker : public OBSocketResponder {
public:
    void OnConnectRequest() override {}
    bool OnDataReceived(OBNetworkSocket& socket) override
    {
        OBCollabPacket packet = socket.ReadPacket();
        if (packet.IsPlaceholder())
            return false;
        taken.push_back(std::move(packet));
        return true;
    }
    void OnDisconnected(OBNetworkSocket& /*socket*/) override { closed = true; }

    std::vector<OBCollabPacket> taken;
    bool closed = false;
};
