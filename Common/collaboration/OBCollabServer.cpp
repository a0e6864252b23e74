/*
 * Runs the host's relay: it accepts connections, admits those that prove a key, and passes their
 * packets on as the gate decides. OnConnectRequest sends a challenge, OnDataReceived hands the
 * answer to Admit and later packets to Pass, and Pass checks the rate, asks the gate and relays.
 * Breaches, slow readers and lost connections all end in Close, which keeps mPeers and the gate in
 * step. Since Close can run in the middle of a relay or a socket's callback, closed sockets stay
 * in mClosed until a later Perform.
 */
#include "Common/collaboration/OBCollabServer.h"

#include "Common/collaboration/OBCollabFactory.h"
#include "Common/collaboration/OBCollabHandshake.h"
#include "Common/collaboration/OBCollabKeywords.h"
#include "Common/collaboration/OBCollabProtocolError.h"

#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;
using namespace OBCollabKeyword;

constexpr OBClock::Time kProofTimeOut = 10s;
constexpr OBClock::Time kRateWindow = 1s;
constexpr int kMostPacketsInWindow = 200;
// What may wait for a slow reader before it is cut off.
constexpr std::size_t kMostBacklog = std::size_t{128} * 1024 * 1024;

std::string VersionText()
{
    OBCollabFactory* factory = OBCollabFactory::Instance();
    return factory ? factory->GetVersionText() : std::string();
}

} // namespace

// One accepted connection. The gate knows it by `id`, and only once `admitted` is set.
struct OBCollabServer::Peer {
    std::shared_ptr<OBNetworkSocket> socket;
    OBCollabGate::PeerID id = 0;
    bool admitted = false;
    // The challenge sent to this connection, which its proof must cover.
    std::string challenge;
    OBClock::Time acceptedAt{0};
    OBClock::Time windowStart{0};
    int packetsInWindow = 0;
};

OBCollabServer::OBCollabServer() : mListening(this) {}

OBCollabServer::~OBCollabServer() = default;

bool OBCollabServer::Listen(const OBNetworkAddress& address)
{
    if (IsListening())
        return false;
    // Both secrets are renewed before listening starts, so the first arrival already finds them in
    // place.
    mJoinCode = OBCollabHandshake::MakeJoinCode();
    mHostKey = OBCollabHandshake::MakeChallenge();
    if (!mListening.Listen(address))
        return false;
    // Made once and kept for later calls; it runs Perform once a second.
    if (!mHousekeeping && OBPeriodicActionFactory::Instance())
        mHousekeeping = OBPeriodicActionFactory::Instance()->CreateTimerHz(*this, 1.0);
    return true;
}

void OBCollabServer::OnConnectRequest()
{
    auto socket = std::make_shared<OBNetworkSocket>(this);
    if (!mListening.Accept(*socket))
        return;
    auto peer = std::make_unique<Peer>();
    peer->socket = socket;
    peer->id = mNextPeer++;
    peer->challenge = OBCollabHandshake::MakeChallenge();
    peer->acceptedAt = OBClock::Current();
    // Until Admit lifts this, the socket is restricted to the handshake.
    socket->SetHandshakeOnly(true);
    socket->Send(OBCollabPacket(kAuthChallenge, peer->challenge, OBCollabPacket::kScopeNobody));
    mPeers.push_back(std::move(peer));
}

OBCollabServer::Peer* OBCollabServer::Find(const OBNetworkSocket& socket)
{
    // Compares addresses only, so it also serves to ask whether a socket is still in the list.
    const auto found = std::find_if(mPeers.begin(), mPeers.end(),
                                    [&socket](const auto& peer) { return peer->socket.get() == &socket; });
    return found == mPeers.end() ? nullptr : found->get();
}

bool OBCollabServer::OnDataReceived(OBNetworkSocket& socket)
{
    Peer* peer = Find(socket);
    if (!peer)
        return false;
    try {
        const OBCollabPacket packet = socket.ReadPacket();
        if (packet.IsPlaceholder())
            return false;
        if (peer->admitted)
            Pass(*peer, packet);
        else if (!Admit(*peer, packet))
            Close(socket);
    } catch (const OBCollabProtocolError&) {
        Close(socket);
    }
    // Looked up afresh because the steps above may have closed this connection and destroyed what
    // `peer` points to.
    return Find(socket) != nullptr;
}

void OBCollabServer::OnDisconnected(OBNetworkSocket& socket)
{
    Close(socket);
}

// The first packet must prove the join code, or the host's key while no host is in; the answer proves the
// same key back, and only then does the acknowledgement come.
bool OBCollabServer::Admit(Peer& peer, const OBCollabPacket& response)
{
    const std::string& payload = response.Payload();
    // Expects exactly 64 bytes: the guest's challenge of 32, then its proof of 32.
    if (response.Keyword() != kAuthResponse || payload.size() != 2 * OBCollabHandshake::kChallengeLength)
        return false;
    const std::string guestChallenge = payload.substr(0, OBCollabHandshake::kChallengeLength);
    const std::string proof = payload.substr(OBCollabHandshake::kChallengeLength);
    const auto proves = [&](const std::string& key) {
        return OBCollabHandshake::IsSameProof(proof, OBCollabHandshake::GuestProof(key, peer.challenge, guestChallenge));
    };
    OBCollabGate::Role role = OBCollabGate::Role::Guest;
    std::string key = OBCollabHandshake::KeyOfJoinCode(mJoinCode);
    // While a host is in, its key no longer counts and the proof must fit the join code instead.
    // The limit on guests does not apply to the host.
    if (!mGate.HasHost() && proves(mHostKey)) {
        role = OBCollabGate::Role::Host;
        key = mHostKey;
    } else if (!proves(key) || mGate.GuestCount() >= kMostGuests)
        return false;
    peer.admitted = true;
    peer.socket->SetHandshakeOnly(false);
    mGate.Admit(peer.id, role);
    // Must go out before the acknowledgement, since a client waiting for the confirmation treats
    // any other keyword as a failure. It is made with the key that the connection itself proved.
    peer.socket->Send(OBCollabPacket(kAuthConfirm, OBCollabHandshake::HostProof(key, guestChallenge, peer.challenge),
                                     OBCollabPacket::kScopeNobody));
    peer.socket->Send(OBCollabPacket(kConnectionAcknowledgement, VersionText(), OBCollabPacket::kScopeEveryone));
    return true;
}

void OBCollabServer::Pass(Peer& peer, const OBCollabPacket& packet)
{
    if (IsFlooding(peer, packet)) {
        Close(*peer.socket);
        return;
    }
    const std::optional<std::int32_t> scope = mGate.Judge(peer.id, packet);
    if (!scope) {
        Close(*peer.socket);
        return;
    }
    // Keeps the socket alive through Relay, which may close the sender too and destroy `peer`.
    const std::shared_ptr<OBNetworkSocket> sender = peer.socket;
    if (*scope == packet.Scope())
        Relay(packet, sender.get());
    else
        Relay(OBCollabPacket(packet.Keyword(), packet.Payload(), *scope), sender.get());
}

// The holder's editing commands are exempt: one Replace All sends hundreds.
bool OBCollabServer::IsFlooding(Peer& peer, const OBCollabPacket& packet)
{
    if (packet.Keyword() == kCommand && mGate.IsHolder(peer.id))
        return false;
    const OBClock::Time now = OBClock::Current();
    // Windows do not slide: a packet arriving a second or more after the window's start opens a
    // new one. Within a window 200 packets pass and the 201st counts as flooding.
    if (now - peer.windowStart >= kRateWindow) {
        peer.windowStart = now;
        peer.packetsInWindow = 0;
    }
    return ++peer.packetsInWindow > kMostPacketsInWindow;
}

void OBCollabServer::Relay(const OBCollabPacket& packet, const OBNetworkSocket* sender)
{
    if (packet.Scope() == OBCollabPacket::kScopeNobody)
        return;
    // Collected first because Close, called in the loop below, erases from mPeers and may relay a
    // goodbye of its own.
    std::vector<std::shared_ptr<OBNetworkSocket>> receivers;
    for (const auto& peer : mPeers)
        if (peer->admitted && !(packet.Scope() == OBCollabPacket::kScopeOthers && sender && *peer->socket == *sender))
            receivers.push_back(peer->socket);
    for (const auto& receiver : receivers) {
        // An earlier turn of this loop may have closed this receiver.
        if (!Find(*receiver))
            continue;
        receiver->Send(packet);
        // Measured after each send, so a single packet can carry the backlog past the 128 MiB
        // before the connection is cut.
        if (receiver->OutgoingSize() > kMostBacklog)
            Close(*receiver);
    }
}

void OBCollabServer::Close(const OBNetworkSocket& socket)
{
    const auto found = std::find_if(mPeers.begin(), mPeers.end(),
                                    [&socket](const auto& peer) { return peer->socket.get() == &socket; });
    // Closing twice does no harm: the second call finds nothing.
    if (found == mPeers.end())
        return;
    // Taken out of the list before Disconnect, so that a nested Close for the same socket returns
    // at once and the goodbye is not sent to the one who left.
    const std::unique_ptr<Peer> peer = std::move(*found);
    mPeers.erase(found);
    // Callers further up may still be using the socket, so it must outlive this call.
    mClosed.push_back(peer->socket);
    peer->socket->Disconnect();
    // A connection that was never admitted has no entry in the gate and no name to say goodbye
    // for.
    if (peer->admitted)
        SayGoodbyeFor(mGate.Forget(peer->id));
}

// A connection that ended without saying goodbye gets one said for it; a guest that held control gives it back.
void OBCollabServer::SayGoodbyeFor(const OBCollabGate::Departure& departure)
{
    // The null sender leaves nobody out; the departed connection is already off the list.
    if (!departure.saidGoodbye && !departure.boundName.empty())
        Relay(OBCollabPacket(kDisconnect, departure.boundName, OBCollabPacket::kScopeEveryone), nullptr);
    if (!departure.heldControl)
        return;
    // The gate gave control back in Forget; this packet lets the host know. With no host in,
    // Host() is empty and matches no connection.
    for (const auto& peer : mPeers)
        if (peer->admitted && peer->id == mGate.Host())
            peer->socket->Send(OBCollabPacket(kReleaseControl, std::string_view(), OBCollabPacket::kScopeEveryone));
}

void OBCollabServer::Perform()
{
    // Lets go of the sockets closed since the last run; those closed below wait for the next.
    mClosed.clear();
    const OBClock::Time now = OBClock::Current();
    // Gathered before closing, since Close changes the list being walked. A connection still
    // unproven 10 seconds after it was accepted is late.
    std::vector<std::shared_ptr<OBNetworkSocket>> late;
    for (const auto& peer : mPeers)
        if (!peer->admitted && now - peer->acceptedAt >= kProofTimeOut)
            late.push_back(peer->socket);
    for (const auto& socket : late)
        Close(*socket);
}
