// A participant's connection to the host's relay. It proves the session's key before anything else, holds back
// what is sent until then, and queues what it receives for its handler.
#pragma once

#include "Common/collaboration/OBCollabPacket.h"
#include "Common/collaboration/OBNetworkSocket.h"
#include "Common/collaboration/OBSocketResponder.h"

#include <deque>
#include <string>

class OBCollabClientHandler;

class OBCollabClient : public OBSocketResponder {
public:
    // The handler may be null: packets then only queue.
    explicit OBCollabClient(OBCollabClientHandler* handler);

    // Connects and starts proving `key`: a guest's join code through OBCollabHandshake::KeyOfJoinCode, or the
    // host's own key. True once the connection is up; a failed proof later closes it and tells the handler the
    // connection was lost.
    bool Connect(const OBNetworkAddress& address, std::string key);
    bool IsConnected() const { return mSocket.IsConnected(); }
    // Why the last Connect failed.
    OBNetworkFailure GetFailure() const { return mSocket.GetFailure(); }
    // The host accepted the proof and proved the key back.
    bool IsAdmitted() const { return mStage == Stage::Admitted; }
    void Disconnect();
    // Held back until admitted.
    void Send(const OBCollabPacket& packet);

    // The oldest received packet, or the placeholder when none waits.
    OBCollabPacket TakeNextPacket();
    void ClearQueues() { mReceived.clear(); }

    void OnConnectRequest() override {}
    bool OnDataReceived(OBNetworkSocket& socket) override;
    void OnDisconnected(OBNetworkSocket& socket) override;

private:
    enum class Stage { Closed, AwaitingChallenge, AwaitingConfirm, Admitted };

    bool HandlePacket(const OBCollabPacket& packet);
    bool Prove(const OBCollabPacket& packet);
    void Fail();

    OBNetworkSocket mSocket;
    std::deque<OBCollabPacket> mReceived;
    OBCollabClientHandler* mHandler;
    std::deque<OBCollabPacket> mHeldBack;
    std::string mKey;
    std::string mHostChallenge;
    std::string mGuestChallenge;
    Stage mStage = Stage::Closed;
};
