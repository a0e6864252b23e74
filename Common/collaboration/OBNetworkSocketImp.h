// The platform's half of a collaboration socket: the connection itself, which feeds the socket's queues.
#pragma once

#include "Common/collaboration/OBNetworkAddress.h"
#include "Common/collaboration/OBNetworkFailure.h"

class OBNetworkSocket;

class OBNetworkSocketImp {
public:
    explicit OBNetworkSocketImp(OBNetworkSocket& owner) : mOwner(owner) {}
    virtual ~OBNetworkSocketImp() = default;
    OBNetworkSocketImp(const OBNetworkSocketImp&) = delete;
    OBNetworkSocketImp& operator=(const OBNetworkSocketImp&) = delete;

    // Sends what is queued and then closes; nothing more is told to the responder.
    virtual void Disconnect() = 0;
    // Empty host and port 0 without a connection.
    virtual OBNetworkAddress GetRemoteAddress() const = 0;
    virtual OBNetworkAddress GetLocalAddress() const = 0;
    // Moves this listening socket's pending connection into `other`, which has none yet.
    virtual bool Accept(OBNetworkSocketImp& other) = 0;
    // Returns once connected, or false once the connection failed or timed out.
    virtual bool Connect(const OBNetworkAddress& address) = 0;
    // Listens on the given address only; port 0 lets the system choose.
    virtual bool Listen(const OBNetworkAddress& address) = 0;
    virtual bool IsConnected() const = 0;
    virtual bool IsListening() const = 0;
    // Why the last Connect or Listen answered false; kNone after one that succeeded.
    virtual OBNetworkFailure GetFailure() const = 0;
    // Bytes were queued for sending.
    virtual void WakeSender() = 0;

    void NotifyDataArrived();
    void NotifyConnectRequest();
    void NotifyDisconnected();

protected:
    OBNetworkSocket& GetOwner() const { return mOwner; }

private:
    OBNetworkSocket& mOwner;
};
