/*
 * Joins a session by answering the host's challenge and checking the host's own proof, then
 * exchanges packets with the relay. Connect opens the socket; from there OnDataReceived drives the
 * stages from AwaitingChallenge through AwaitingConfirm to Admitted, and a packet that does not
 * fit ends the connection through Fail. Packets sent before admission wait in mHeldBack and go out
 * in order once Prove succeeds, while later arrivals pass through mReceived to the handler.
 */
#include "Common/collaboration/OBCollabClient.h"

#include "Common/collaboration/OBCollabClientHandler.h"
#include "Common/collaboration/OBCollabHandshake.h"
#include "Common/collaboration/OBCollabKeywords.h"
#include "Common/collaboration/OBCollabProtocolError.h"

OBCollabClient::OBCollabClient(OBCollabClientHandler* handler) : mSocket(this), mHandler(handler) {}

bool OBCollabClient::Connect(const OBNetworkAddress& address, std::string key)
{
    mKey = std::move(key);
    // Packets held back for an earlier attempt must not reach this session. The stage is set
    // before the socket connects because OnDataReceived refuses everything while it is Closed.
    mHeldBack.clear();
    mStage = Stage::AwaitingChallenge;
    if (mSocket.Connect(address))
        return true;
    mStage = Stage::Closed;
    return false;
}

void OBCollabClient::Disconnect()
{
    // Leaves mReceived alone, so packets that already arrived can still be taken.
    mStage = Stage::Closed;
    mHeldBack.clear();
    mSocket.Disconnect();
}

void OBCollabClient::Send(const OBCollabPacket& packet)
{
    // Once the stage is Closed the packet is dropped without a word to the caller.
    if (mStage == Stage::Admitted)
        mSocket.Send(packet);
    else if (mStage != Stage::Closed)
        mHeldBack.push_back(packet);
}

OBCollabPacket OBCollabClient::TakeNextPacket()
{
    if (mReceived.empty())
        return OBCollabPacket::Placeholder();
    OBCollabPacket packet = std::move(mReceived.front());
    mReceived.pop_front();
    return packet;
}

bool OBCollabClient::OnDataReceived(OBNetworkSocket& socket)
{
    if (mStage == Stage::Closed)
        return false;
    try {
        const OBCollabPacket packet = socket.ReadPacket();
        if (packet.IsPlaceholder())
            return false;
        if (mStage == Stage::Admitted)
            return HandlePacket(packet);
        // A packet that proves nothing and a protocol error end the same way, in Fail below.
        if (Prove(packet))
            return true;
    } catch (const OBCollabProtocolError&) {
    }
    Fail();
    return false;
}

void OBCollabClient::OnDisconnected(OBNetworkSocket& /*socket*/)
{
    mStage = Stage::Closed;
    if (mHandler)
        mHandler->OnConnectionLost();
}

// Answers the host's challenge with one of its own, then checks that the host knows the key too.
bool OBCollabClient::Prove(const OBCollabPacket& packet)
{
    using namespace OBCollabKeyword;
    const std::string& payload = packet.Payload();
    // Stage, keyword and length must all fit, so a second challenge after the first is refused.
    if (mStage == Stage::AwaitingChallenge && packet.Keyword() == kAuthChallenge &&
        payload.size() == OBCollabHandshake::kChallengeLength) {
        mHostChallenge = payload;
        mGuestChallenge = OBCollabHandshake::MakeChallenge();
        const std::string proof = OBCollabHandshake::GuestProof(mKey, mHostChallenge, mGuestChallenge);
        mSocket.Send(OBCollabPacket(kAuthResponse, mGuestChallenge + proof, OBCollabPacket::kScopeNobody));
        mStage = Stage::AwaitingConfirm;
        return true;
    }
    if (mStage != Stage::AwaitingConfirm || packet.Keyword() != kAuthConfirm ||
        !OBCollabHandshake::IsSameProof(payload, OBCollabHandshake::HostProof(mKey, mGuestChallenge, mHostChallenge)))
        return false;
    mStage = Stage::Admitted;
    for (; !mHeldBack.empty(); mHeldBack.pop_front())
        mSocket.Send(mHeldBack.front());
    return true;
}

void OBCollabClient::Fail()
{
    Disconnect();
    if (mHandler)
        mHandler->OnConnectionLost();
}

bool OBCollabClient::HandlePacket(const OBCollabPacket& packet)
{
    mReceived.push_back(packet);
    if (!mHandler)
        return true;
    // The new packet joins the queue even when the handler is active, so those that waited go
    // first. ProcessNextPacket has to take a packet each time, or this loop would not end.
    while (!mReceived.empty() && mHandler->IsActive())
        mHandler->ProcessNextPacket();
    return true;
}
