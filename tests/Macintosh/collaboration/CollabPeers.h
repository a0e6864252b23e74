// Participants of a session on this machine, over 127.0.0.1: a client with a handler that records what it is
// handed, and a raw socket that speaks the wire itself. Waits run the loop until an event answers them.
#pragma once

#include "Common/collaboration/OBCollabClient.h"
#include "Common/collaboration/OBCollabClientHandler.h"
#include "Common/collaboration/OBNetworkSocket.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Common/collaboration/PacketTaker.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Socket events need the loop to run; a wait gives up after a few seconds instead of hanging a broken test.
inline bool RunUntil(const std::function<bool()>& done)
{
    using namespace std::chrono_literals;
    for (int pass = 0; pass < 5000 && !done(); ++pass)
        RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, 20ms);
    return done();
}

inline std::vector<std::string> KeywordsOf(const std::vector<OBCollabPacket>& packets)
{
    std::vector<std::string> keywords;
    for (const OBCollabPacket& packet : packets)
        keywords.push_back(packet.Keyword() + (packet.Payload().empty() ? "" : " " + packet.Payload()));
    return keywords;
}

class RecordingParticipant : public OBCollabClientHandler {
public:
    RecordingParticipant() : client(this) {}
    bool IsActive() const override { return true; }
    void ProcessNextPacket() override { received.push_back(client.TakeNextPacket()); }
    void OnConnectionLost() override { lost = true; }

    bool HasReceived(const std::string& keywordAndPayload) const
    {
        for (const std::string& each : KeywordsOf(received))
            if (each == keywordAndPayload)
                return true;
        return false;
    }

    OBCollabClient client;
    std::vector<OBCollabPacket> received;
    bool lost = false;
};

class RawPeer : public PacketTaker {
public:
    RawPeer() : socket(this) {}

    OBNetworkSocket socket;
};
