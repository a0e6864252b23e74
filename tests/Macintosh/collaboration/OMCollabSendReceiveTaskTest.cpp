/*
 * Tests how a socket hands its packets to a TCP endpoint: in pieces of limited size, one at a
 * time, with the next one leaving when the last has drained. RecordingCollabFactory gives the
 * peer's socket a RecordingEndpoint, which needs no network and lets the test decide when a piece
 * has gone out.
 */
#include "tests/Macintosh/collaboration/CollabPeers.h"

#include "Common/collaboration/OBCollabKeywords.h"
#include "Macintosh/collaboration/OMCollabFactory.h"
#include "Macintosh/collaboration/OMNetworkSocket.h"

#include <gtest/gtest.h>

namespace {

// Connects at once and records each send; a piece counts as sent to the system only when the test drains it.
class RecordingEndpoint : public TCPEndpoint {
public:
    bool Listen(const Address& /*local*/) override { return false; }
    void Connect(const Address& /*remote*/) override
    {
        // The state is set before the listener is told, so a listener that asks for it during the
        // call finds the endpoint connected.
        mState = State::Connected;
        GetListener()->EndpointConnected();
    }
    bool Accept(TCPEndpoint& /*other*/) override { return false; }
    State GetState() const override { return mState; }
    Failure GetFailure() const override { return Failure::None; }
    std::size_t BytesAvailable() const override { return 0; }
    std::string Receive() override { return {}; }
    bool Send(std::string_view bytes) override
    {
        if (refuseSends)
            return false;
        sends.push_back(bytes.size());
        sent += bytes;
        // Stays above zero until Drain, so to the socket the piece is still on its way.
        mUnsent = bytes.size();
        return true;
    }
    std::size_t BytesToWrite() const override { return mUnsent; }
    void Close() override { mState = State::Closed; }
    Address GetLocalAddress() const override { return {"127.0.0.1", 1}; }
    Address GetRemoteAddress() const override { return {}; }

    void Drain()
    {
        // Zeroed before the listener is told: it may send the next piece from within that call,
        // and zeroing afterwards would wipe out that piece's count.
        mUnsent = 0;
        GetListener()->EndpointDrained();
    }

    std::vector<std::size_t> sends;
    std::string sent;
    bool refuseSends = false;

private:
    State mState = State::Idle;
    std::size_t mUnsent = 0;
};

class RecordingCollabFactory : public OMCollabFactory {
public:
    std::unique_ptr<OBNetworkSocketImp> CreateSocketImp(OBNetworkSocket& owner) override
    {
        return std::make_unique<OMNetworkSocket>(owner, [this] {
            auto endpoint = std::make_unique<RecordingEndpoint>();
            // The socket's side owns the endpoint; this pointer is good only while that endpoint
            // lives.
            last = endpoint.get();
            return endpoint;
        });
    }

    RecordingEndpoint* last = nullptr;
};

class OMCollabSendReceiveTaskTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(peer.socket.Connect({"127.0.0.1", 5001})); }

    // The order matters: the recording factory has to be there before the peer, whose socket gets
    // its endpoint from it.
    const StSingletonSetAside<OBCollabFactory> setAside;
    RecordingCollabFactory& factory = *new RecordingCollabFactory;
    RawPeer peer;
};

TEST_F(OMCollabSendReceiveTaskTest, ALongPacketLeavesInPiecesOfAtMost65535BytesEachAfterTheLastWasSent)
{
    // A packet is 12 bytes plus keyword and payload. The keyword has 17, so this one is 200000
    // bytes long: three pieces of 65535 make 196605, and 3395 remain.
    const OBCollabPacket packet(OBCollabKeyword::kFile, std::string(200000 - 12 - 17, 'x'), 2);
    peer.socket.Send(packet);
    EXPECT_EQ(factory.last->sends, (std::vector<std::size_t>{65535}));
    // The first piece left with Send, so three drains bring out the rest and the fourth must send
    // nothing more.
    for (int drain = 0; drain < 4; ++drain)
        factory.last->Drain();
    EXPECT_EQ(factory.last->sends, (std::vector<std::size_t>{65535, 65535, 65535, 3395}));
    EXPECT_EQ(factory.last->sent, packet.Serialize());
}

TEST_F(OMCollabSendReceiveTaskTest, PacketsQueuedWhileAPieceIsOnItsWayLeaveTogether)
{
    const OBCollabPacket chat(OBCollabKeyword::kChat, "Hal: hi", 1);
    for (int line = 0; line < 3; ++line)
        peer.socket.Send(chat);
    factory.last->Drain();
    // Each packet is 12 + 4 + 7 = 23 bytes. The first leaves at once; the two that had to wait go
    // out as one piece of 46.
    EXPECT_EQ(factory.last->sends, (std::vector<std::size_t>{23, 46}));
}

TEST_F(OMCollabSendReceiveTaskTest, ARefusedSendEndsTheConnection)
{
    factory.last->refuseSends = true;
    peer.socket.Send(OBCollabPacket(OBCollabKeyword::kChat, "Hal: hi", 1));
    EXPECT_TRUE(peer.closed);
    EXPECT_FALSE(peer.socket.IsConnected());
}

} // namespace
