// The work of one connection, stepped by its endpoint's events on the main loop: received bytes go to the socket,
// which lets its responder take packets, and queued bytes leave at most 65535 at a time, the next piece once the
// endpoint has sent the last.
#pragma once

#include "platform/toolbox/TCPEndpoint.h"

#include <cstddef>
#include <functional>

class OBNetworkSocket;

class OMCollabSendReceiveTask {
public:
    static constexpr std::size_t kMostBytesPerSend = 65535;

    // `sendFailed` is told when the endpoint refuses bytes: the connection is then out of step and must end.
    OMCollabSendReceiveTask(TCPEndpoint& endpoint, OBNetworkSocket& owner, std::function<void()> sendFailed);

    void ReceiveAll();
    // Sends the next piece unless the endpoint still holds one.
    void SendChunk();
    // Hands every queued byte to the endpoint at once, before it closes.
    void Flush();

private:
    bool SendPiece();

    TCPEndpoint& mEndpoint;
    OBNetworkSocket& mOwner;
    std::function<void()> mSendFailed;
};
