// The host's relay: it listens on the session port, admits each connection that proves the join code (or, once,
// the host's own key), and passes packets between the admitted connections as the gate allows.
#pragma once

#include "Common/collaboration/OBCollabGate.h"
#include "Common/collaboration/OBNetworkSocket.h"
#include "Common/collaboration/OBSocketResponder.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBPeriodicAction.h"

#include <memory>
#include <string>
#include <vector>

class OBCollabServer : public OBSocketResponder, private OBPeriodicAction {
public:
    static constexpr std::size_t kMostGuests = 8;

    OBCollabServer();
    ~OBCollabServer() override;
    OBCollabServer(const OBCollabServer&) = delete;
    OBCollabServer& operator=(const OBCollabServer&) = delete;

    // Listens on the given address alone, with a new join code; false, changing nothing, while listening.
    bool Listen(const OBNetworkAddress& address);
    bool IsListening() const { return mListening.IsListening(); }
    // Why the last Listen failed.
    OBNetworkFailure GetListenFailure() const { return mListening.GetFailure(); }
    // Stops listening; admitted connections go on.
    void Disconnect() { mListening.Disconnect(); }
    OBNetworkAddress GetLocalAddress() const { return mListening.GetLocalAddress(); }

    // What the host tells its guests.
    const std::string& GetJoinCode() const { return mJoinCode; }
    // What the host's own client proves; shown to nobody.
    const std::string& GetHostKey() const { return mHostKey; }

    void OnConnectRequest() override;
    bool OnDataReceived(OBNetworkSocket& socket) override;
    void OnDisconnected(OBNetworkSocket& socket) override;

private:
    struct Peer;

    Peer* Find(const OBNetworkSocket& socket);
    bool Admit(Peer& peer, const OBCollabPacket& response);
    void Pass(Peer& peer, const OBCollabPacket& packet);
    bool IsFlooding(Peer& peer, const OBCollabPacket& packet);
    void Relay(const OBCollabPacket& packet, const OBNetworkSocket* sender);
    void Close(const OBNetworkSocket& socket);
    void SayGoodbyeFor(const OBCollabGate::Departure& departure);
    // Once a second: closes connections that proved nothing in time, and lets closed ones go.
    void Perform() override;

    OBNetworkSocket mListening;
    std::vector<std::unique_ptr<Peer>> mPeers;
    // Closed sockets wait here until no call on them can still be running.
    std::vector<std::shared_ptr<OBNetworkSocket>> mClosed;
    OBCollabGate mGate;
    std::string mJoinCode;
    std::string mHostKey;
    std::uint64_t mNextPeer = 1;
    std::unique_ptr<OBPeriodicActionInvoker> mHousekeeping;
};
