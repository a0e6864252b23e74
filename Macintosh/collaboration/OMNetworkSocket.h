// A collaboration socket's connection on this platform: one TCP endpoint on the main loop, and the task that
// moves its bytes. Waits run the loop with the user's input held back.
#pragma once

#include "Common/collaboration/OBNetworkSocketImp.h"
#include "Macintosh/collaboration/OMCollabSendReceiveTask.h"
#include "platform/toolbox/TCPEndpoint.h"

#include <functional>
#include <memory>

class OMNetworkSocket : public OBNetworkSocketImp, private TCPEndpoint::Listener {
public:
    using EndpointMaker = std::function<std::unique_ptr<TCPEndpoint>()>;

    explicit OMNetworkSocket(OBNetworkSocket& owner, EndpointMaker makeEndpoint = &TCPEndpoint::Make);
    ~OMNetworkSocket() override;

    void Disconnect() override;
    OBNetworkAddress GetRemoteAddress() const override;
    OBNetworkAddress GetLocalAddress() const override;
    bool Accept(OBNetworkSocketImp& other) override;
    // Waits at most 5 seconds of the application clock.
    bool Connect(const OBNetworkAddress& address) override;
    bool Listen(const OBNetworkAddress& address) override;
    bool IsConnected() const override;
    bool IsListening() const override;
    OBNetworkFailure GetFailure() const override { return mFailure; }
    void WakeSender() override;

private:
    void Open();
    // Notes why the endpoint failed before it goes.
    void Forget(OBNetworkFailure failure);
    void StartTask();
    void ConnectionEnded();

    void EndpointConnectionRequest() override;
    void EndpointConnected() override;
    void EndpointReadable() override;
    void EndpointDrained() override;
    void EndpointClosed() override;

    EndpointMaker mMakeEndpoint;
    std::unique_ptr<TCPEndpoint> mEndpoint;
    std::unique_ptr<OMCollabSendReceiveTask> mTask;
    // Between opening an endpoint and closing it; a closed endpoint stays until the next opening.
    bool mOpen = false;
    OBNetworkFailure mFailure = OBNetworkFailure::kNone;
};
