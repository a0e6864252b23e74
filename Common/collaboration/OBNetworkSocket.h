// A collaboration socket: the queues of bytes to send and received, the framing of received packets, and the
// platform's connection behind them. It tells its responder of connection requests, data and the end.
#pragma once

#include "Common/collaboration/OBByteQueue.h"
#include "Common/collaboration/OBCollabPacket.h"
#include "Common/collaboration/OBNetworkAddress.h"
#include "Common/collaboration/OBNetworkFailure.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class OBNetworkSocketImp;
class OBSocketResponder;

class OBNetworkSocket {
public:
    // The connection comes from the collaboration factory; without one the socket sends nothing.
    explicit OBNetworkSocket(OBSocketResponder* responder);
    virtual ~OBNetworkSocket();
    OBNetworkSocket(const OBNetworkSocket&) = delete;
    OBNetworkSocket& operator=(const OBNetworkSocket&) = delete;

    // Equal when both the connection and the responder are the same.
    virtual bool operator==(const OBNetworkSocket& other) const;

    virtual void NotifyDataArrived();
    virtual void NotifyConnectRequest();
    void NotifyDisconnected();

    // Queues the packet's bytes and wakes the sender; dropped without a connection.
    void Send(const OBCollabPacket& packet);
    // Takes at most `most` bytes from the front of what waits to be sent, across packets; empty when nothing waits.
    std::string TakeOutgoing(std::size_t most);
    std::size_t OutgoingSize() const;
    // Queues received bytes and lets the responder take packets until it takes none.
    void DataArrived(std::string bytes);
    // The next whole packet, or the placeholder while it has not all arrived. A packet of a keyword this program
    // does not know is skipped. Throws OBCollabProtocolError, taking nothing, when the head announces a keyword
    // or payload longer than the keyword allows: such a peer is closed, and nothing is allocated for it.
    OBCollabPacket ReadPacket();
    // While on, only the handshake's small packets are read: the head of any other is a protocol error, so that a
    // connection that proved nothing yet is never given room for a large packet.
    void SetHandshakeOnly(bool only) { mHandshakeOnly = only; }

    void Disconnect();
    bool Accept(OBNetworkSocket& other);
    bool Connect(const OBNetworkAddress& address);
    bool Listen(const OBNetworkAddress& address);
    bool IsConnected() const;
    bool IsListening() const;
    // Why the last Connect or Listen answered false; kOther without a connection from the factory.
    OBNetworkFailure GetFailure() const;
    OBNetworkAddress GetRemoteAddress() const;
    OBNetworkAddress GetLocalAddress() const;

private:
    struct Head;
    // The head of the next packet once its 12 + K bytes are in.
    std::optional<Head> PeekHead() const;

    std::unique_ptr<OBNetworkSocketImp> mImp;
    OBSocketResponder* mResponder;
    OBByteQueue mOutgoing;
    OBByteQueue mIncoming;
    bool mHandshakeOnly = false;
};
