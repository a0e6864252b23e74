/*
 * Turns packets into queued bytes and queued bytes back into packets, with the platform's
 * connection behind both queues. Send appends a serialized packet to the outgoing queue, and
 * TakeOutgoing empties it in pieces that need not match packets. DataArrived fills the incoming
 * queue and asks the responder again and again, so that it can call ReadPacket, which takes bytes
 * only once a whole packet is in. Both queues are touched only under OBScopedCritical. Without a
 * connection from the factory, calls that need one do nothing or answer false, an empty address or
 * kOther.
 */
#include "Common/collaboration/OBNetworkSocket.h"

#include "Common/collaboration/OBCollabFactory.h"
#include "Common/collaboration/OBCollabKeywords.h"
#include "Common/collaboration/OBCollabProtocolError.h"
#include "Common/collaboration/OBNetworkSocketImp.h"
#include "Common/collaboration/OBSocketResponder.h"
#include "Core/Common/base/OBThreadSync.h"

#include <cstring>

namespace {

constexpr std::size_t kNumberLength = 4;
// Keyword length, scope and payload length.
constexpr std::size_t kNumbersLength = 3 * kNumberLength;

std::uint32_t WireNumberAt(const char* bytes)
{
    // Copied rather than read through a cast pointer, because a number behind a keyword of odd
    // length is not aligned.
    std::uint32_t wire = 0;
    std::memcpy(&wire, bytes, sizeof wire);
    return OBCollabFactory::FromWireOrder(wire);
}

std::unique_ptr<OBNetworkSocketImp> MadeImp(OBNetworkSocket& owner)
{
    OBCollabFactory* factory = OBCollabFactory::Instance();
    return factory ? factory->CreateSocketImp(owner) : nullptr;
}

} // namespace

struct OBNetworkSocket::Head {
    std::string keyword;
    std::int32_t scope = 0;
    std::uint32_t payloadLength = 0;
    // Unknown keywords, and a placeholder sent by a peer, are read past and dropped.
    bool dropped = false;

    // A keyword of 5 bytes with a payload of 10 makes 12 + 5 + 10 = 27 bytes.
    std::size_t PacketLength() const { return kNumbersLength + keyword.size() + payloadLength; }
};

// The factory gets this socket before its responder and queues are constructed, so it may keep the
// reference but must not call back through it yet.
OBNetworkSocket::OBNetworkSocket(OBSocketResponder* responder) : mImp(MadeImp(*this)), mResponder(responder) {}

// The connection goes first: closing it sends what is still queued.
OBNetworkSocket::~OBNetworkSocket()
{
    // Members are destroyed in reverse order of declaration, so without this reset the queues
    // would be gone before the connection that still reads them.
    mImp.reset();
}

bool OBNetworkSocket::operator==(const OBNetworkSocket& other) const
{
    return mImp == other.mImp && mResponder == other.mResponder;
}

void OBNetworkSocket::NotifyDataArrived()
{
    // Asks once, without the lock and without looking at the answer, unlike the loop in
    // DataArrived.
    if (mResponder)
        mResponder->OnDataReceived(*this);
}

void OBNetworkSocket::NotifyConnectRequest()
{
    if (mResponder)
        mResponder->OnConnectRequest();
}

void OBNetworkSocket::NotifyDisconnected()
{
    if (mResponder)
        mResponder->OnDisconnected(*this);
}

void OBNetworkSocket::Send(const OBCollabPacket& packet)
{
    if (!mImp)
        return;
    {
        // The whole packet is appended under one lock, so packets sent from two threads never mix
        // their bytes. The lock ends before the wake, so the sender need not wait for it.
        OBScopedCritical critical;
        mOutgoing.Append(packet.Serialize());
    }
    mImp->WakeSender();
}

std::string OBNetworkSocket::TakeOutgoing(std::size_t most)
{
    OBScopedCritical critical;
    return mOutgoing.Take(most);
}

std::size_t OBNetworkSocket::OutgoingSize() const
{
    OBScopedCritical critical;
    return mOutgoing.Size();
}

void OBNetworkSocket::DataArrived(std::string bytes)
{
    if (bytes.empty())
        return;
    OBScopedCritical critical;
    mIncoming.Append(std::move(bytes));
    // The lock is still held here, and ReadPacket enters it again on the same thread. A responder
    // must answer false once it took nothing, or this loop does not end.
    while (mResponder && mResponder->OnDataReceived(*this)) {
    }
}

std::optional<OBNetworkSocket::Head> OBNetworkSocket::PeekHead() const
{
    char number[kNumberLength];
    if (!mIncoming.Peek(number, kNumberLength))
        return std::nullopt;
    const std::uint32_t keywordLength = WireNumberAt(number);
    // Checked before the string below is sized from it, so a peer's number cannot decide how much
    // is allocated.
    if (keywordLength > OBCollabKeyword::kMostKeywordLength)
        throw OBCollabProtocolError("A packet's keyword is too long.");
    std::string head(kNumbersLength + keywordLength, '\0');
    if (!mIncoming.Peek(head.data(), head.size()))
        return std::nullopt;
    Head result;
    // With a keyword of K bytes, the keyword starts at byte 4, the scope at 4 + K and the payload
    // length at 8 + K.
    result.keyword = head.substr(kNumberLength, keywordLength);
    result.scope = static_cast<std::int32_t>(WireNumberAt(head.data() + kNumberLength + keywordLength));
    result.payloadLength = WireNumberAt(head.data() + 2 * kNumberLength + keywordLength);
    if (mHandshakeOnly && !OBCollabKeyword::IsHandshake(result.keyword))
        throw OBCollabProtocolError("A packet came before the handshake ended.");
    const auto most = OBCollabKeyword::MostPayload(result.keyword);
    // A peer's own placeholder is dropped because the caller would take it for "nothing has
    // arrived yet".
    result.dropped = !most || result.keyword == OBCollabKeyword::kInvalid;
    if (result.payloadLength > most.value_or(OBCollabKeyword::kMostUnknownPayload))
        throw OBCollabProtocolError("A packet's payload is longer than its keyword allows.");
    return result;
}

OBCollabPacket OBNetworkSocket::ReadPacket()
{
    OBScopedCritical critical;
    for (;;) {
        const std::optional<Head> head = PeekHead();
        // With 26 of 27 bytes in, nothing is taken and the head is parsed afresh on the next call.
        if (!head || mIncoming.Size() < head->PacketLength())
            return OBCollabPacket::Placeholder();
        mIncoming.Take(kNumbersLength + head->keyword.size());
        // The payload of a dropped packet is taken too, so that the queue again starts at a head.
        std::string payload = mIncoming.Take(head->payloadLength);
        if (!head->dropped)
            return OBCollabPacket(head->keyword, payload, head->scope);
    }
}

void OBNetworkSocket::Disconnect()
{
    if (mImp)
        mImp->Disconnect();
}

bool OBNetworkSocket::Accept(OBNetworkSocket& other)
{
    // Both sockets need a connection object, since this one's hands the pending connection to the
    // other's.
    return mImp && other.mImp && mImp->Accept(*other.mImp);
}

bool OBNetworkSocket::Connect(const OBNetworkAddress& address)
{
    return mImp && mImp->Connect(address);
}

bool OBNetworkSocket::Listen(const OBNetworkAddress& address)
{
    return mImp && mImp->Listen(address);
}

bool OBNetworkSocket::IsConnected() const
{
    return mImp && mImp->IsConnected();
}

bool OBNetworkSocket::IsListening() const
{
    return mImp && mImp->IsListening();
}

OBNetworkFailure OBNetworkSocket::GetFailure() const
{
    return mImp ? mImp->GetFailure() : OBNetworkFailure::kOther;
}

OBNetworkAddress OBNetworkSocket::GetRemoteAddress() const
{
    return mImp ? mImp->GetRemoteAddress() : OBNetworkAddress{};
}

OBNetworkAddress OBNetworkSocket::GetLocalAddress() const
{
    return mImp ? mImp->GetLocalAddress() : OBNetworkAddress{};
}
