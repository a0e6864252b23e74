/*
 * Tests a whole collaboration session over real local connections: the handshake, who hears which
 * packet, the limits on a guest and what is said when one leaves. The server, the host's
 * participant and the guests live in one process and share its run loop, so after a send a test
 * has to wait with RunUntil before it looks at what arrived. RecordingParticipant goes through the
 * client's own handshake, while RawPeer answers the challenge by hand and so can answer it wrongly
 * or not at all. Time limits follow a clock that the test moves itself.
 */
#include "tests/Macintosh/collaboration/CollabPeers.h"

#include "Common/collaboration/OBCollabHandshake.h"
#include "Common/collaboration/OBCollabServer.h"
#include "Macintosh/collaboration/OMCollabFactory.h"
#include "Macintosh/collaboration/OMNetworkSocket.h"
#include "carbon-wrappers/OMCBundle.h"
#include "tests/support/HandClockTest.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>

namespace {

using namespace std::chrono_literals;

// The program's factory, which also lets a test reach the endpoint behind a socket to write bytes no packet makes.
class TappingCollabFactory : public OMCollabFactory {
public:
    std::unique_ptr<OBNetworkSocketImp> CreateSocketImp(OBNetworkSocket& owner) override
    {
        return std::make_unique<OMNetworkSocket>(owner, [this, &owner] {
            std::unique_ptr<TCPEndpoint> endpoint = TCPEndpoint::Make();
            // Filed under the socket that owns the endpoint. Entries are not taken out again, so
            // look one up only while its socket is alive and connected.
            endpoints[&owner] = endpoint.get();
            return endpoint;
        });
    }

    std::map<const OBNetworkSocket*, TCPEndpoint*> endpoints;
};

class OMCollabSessionTest : public HandClockTest {
protected:
    void SetUp() override
    {
        HandClockTest::SetUp();
        // Port 0 lets the system choose a free one, so the real port has to be read back before
        // anyone can connect.
        ASSERT_TRUE(server.Listen({"127.0.0.1", 0}));
        address = server.GetLocalAddress();
        ASSERT_NE(address.mPort, 0);
    }

    // The host's own participant and the guest Ann, each announced to the other, one after the other.
    void JoinHostAndAnn()
    {
        // The host proves itself with the host key, a guest with the key made from the join code.
        ASSERT_TRUE(host.client.Connect(address, server.GetHostKey()));
        ASSERT_TRUE(RunUntil([this] { return host.client.IsAdmitted(); }));
        // A code is typed as the user likes it.
        std::string typed = server.GetJoinCode();
        for (char& symbol : typed)
            symbol = static_cast<char>(std::tolower(static_cast<unsigned char>(symbol)));
        // A code such as "AB2CDEF9GH" becomes "ab2cd ef9gh" here; KeyOfJoinCode has to undo both
        // changes or the proof fails.
        ASSERT_TRUE(ann.client.Connect(address, OBCollabHandshake::KeyOfJoinCode(typed.insert(5, " "))));
        // Sent without waiting to be admitted, so the packet also has to survive the handshake
        // that is still going on.
        ann.client.Send(OBCollabPacket("add user", "Ann", 2));
        ASSERT_TRUE(RunUntil([this] { return host.HasReceived("add user Ann"); }));
        // Hal's name goes out only after Ann's has arrived, because only then is she sure to be
        // there to hear it. This order also fixes the lists of received packets that a test
        // compares.
        host.client.Send(OBCollabPacket("add user", "Hal", 2));
        ASSERT_TRUE(RunUntil([this] { return ann.HasReceived("add user Hal"); }));
    }

    // A raw peer that proves `key` by hand and gets the acknowledgement.
    void Admit(RawPeer& peer, const std::string& key)
    {
        ASSERT_TRUE(peer.socket.Connect(address));
        ASSERT_TRUE(RunUntil([&peer] { return !peer.taken.empty(); }));
        peer.socket.Send(ResponseTo(peer.taken[0].Payload(), key));
        // The three packets are the challenge, the confirmation and the acknowledgement. A failed
        // assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RunUntil([&peer] { return peer.taken.size() == 3; }));
    }

    // Builds the guest's answer: its own challenge, then the proof over the key and both
    // challenges. The guest's challenge is a fixed run of one letter, so two answers differ only
    // by key and by the host's challenge.
    static OBCollabPacket ResponseTo(const std::string& challenge, const std::string& key)
    {
        const std::string own(OBCollabHandshake::kChallengeLength, 'n');
        return OBCollabPacket("auth response", own + OBCollabHandshake::GuestProof(key, challenge, own), 0);
    }

    std::string JoinKey() const { return OBCollabHandshake::KeyOfJoinCode(server.GetJoinCode()); }

    // The set-aside and the factory come before the server and the participants, so that these are
    // built with the tapping factory in place and are gone before it is.
    const StSingletonSetAside<OBCollabFactory> setAside;
    TappingCollabFactory& factory = *new TappingCollabFactory;
    OBCollabServer server;
    OBNetworkAddress address;
    RecordingParticipant host;
    RecordingParticipant ann;
};

TEST_F(OMCollabSessionTest, TheRightCodeGetsTheVersionFirstAndScopesDecideWhoHears)
{
    JoinHostAndAnn();
    // The last number is the scope: 0 is relayed to nobody, 1 reaches everyone including the
    // sender, 2 everyone but the sender. Hence Ann finds her own "hi" in her list, and neither
    // list holds the first chat or the listener's own name. The unrelayed chat goes first, so it
    // would have arrived before the one waited for.
    ann.client.Send(OBCollabPacket("chat", "Ann: not relayed", 0));
    ann.client.Send(OBCollabPacket("chat", "Ann: hi", 1));
    ASSERT_TRUE(RunUntil([this] { return host.HasReceived("chat Ann: hi"); }));
    host.client.Send(OBCollabPacket("update user", "Hal", 2));
    ASSERT_TRUE(RunUntil([this] { return ann.HasReceived("update user Hal"); }));

    const std::string acknowledgement = "Connection Acknowledgement " + OMCBundle().GetInfoString(CFSTR("CFBundleVersion"));
    EXPECT_EQ(KeywordsOf(host.received),
              (std::vector<std::string>{acknowledgement, "add user Ann", "chat Ann: hi"}));
    EXPECT_EQ(KeywordsOf(ann.received),
              (std::vector<std::string>{acknowledgement, "add user Hal", "chat Ann: hi", "update user Hal"}));
    EXPECT_EQ(server.GetJoinCode().size(), 10u);
}

TEST_F(OMCollabSessionTest, AWrongCodeIsClosedAndHearsNothing)
{
    JoinHostAndAnn();
    RecordingParticipant intruder;
    // Connect answers true because the connection itself comes about; the wrong key shows only
    // later, when the server closes it.
    ASSERT_TRUE(intruder.client.Connect(address, "WRONGCODE9"));
    intruder.client.Send(OBCollabPacket("add user", "Eve", 2));
    ASSERT_TRUE(RunUntil([&intruder] { return intruder.lost; }));
    EXPECT_TRUE(intruder.received.empty());
    EXPECT_FALSE(intruder.client.IsAdmitted());
    EXPECT_FALSE(host.HasReceived("add user Eve"));
}

TEST_F(OMCollabSessionTest, AReplayedProofIsClosed)
{
    RawPeer first;
    Admit(first, JoinKey());
    EXPECT_EQ(first.taken[1].Keyword(), "auth confirm");
    EXPECT_EQ(first.taken[2].Keyword(), "Connection Acknowledgement");

    RawPeer replaying;
    ASSERT_TRUE(replaying.socket.Connect(address));
    ASSERT_TRUE(RunUntil([&replaying] { return !replaying.taken.empty(); }));
    // The key is right but the proof answers the first connection's challenge. This connection got
    // another one, so it is closed with nothing but its challenge received.
    replaying.socket.Send(ResponseTo(first.taken[0].Payload(), JoinKey()));
    ASSERT_TRUE(RunUntil([&replaying] { return replaying.closed; }));
    EXPECT_EQ(KeywordsOf(replaying.taken).size(), 1u);
}

// Before its proof a connection is given no room for a large packet: a head announcing one closes it at once,
// whatever the packet's own bound. A proof and what follows it in one arrival are both read.
TEST_F(OMCollabSessionTest, BeforeItsProofOnlyTheHandshakesSmallPacketsAreRead)
{
    RawPeer hoarder;
    ASSERT_TRUE(hoarder.socket.Connect(address));
    ASSERT_TRUE(RunUntil([&hoarder] { return !hoarder.taken.empty(); }));
    std::string head = OBCollabPacket("herre's the file!", "", 2).Serialize();
    // The last four bytes of a packet without payload are the payload's length, highest byte
    // first: this one announces 0x04000000, or 64 MiB. The length 4 has to be given because the
    // literal contains zero bytes, at which the text would otherwise end.
    head.replace(head.size() - 4, 4, std::string("\x04\x00\x00\x00", 4));
    ASSERT_TRUE(factory.endpoints.at(&hoarder.socket)->Send(head));
    ASSERT_TRUE(RunUntil([&hoarder] { return hoarder.closed; }));

    ASSERT_TRUE(host.client.Connect(address, server.GetHostKey()));
    ASSERT_TRUE(RunUntil([this] { return host.client.IsAdmitted(); }));
    RawPeer guest;
    ASSERT_TRUE(guest.socket.Connect(address));
    ASSERT_TRUE(RunUntil([&guest] { return !guest.taken.empty(); }));
    const std::string proofAndName = ResponseTo(guest.taken[0].Payload(), JoinKey()).Serialize() +
                                     OBCollabPacket("add user", "Gus", 2).Serialize();
    ASSERT_TRUE(factory.endpoints.at(&guest.socket)->Send(proofAndName));
    ASSERT_TRUE(RunUntil([this] { return host.HasReceived("add user Gus"); }));
}

TEST_F(OMCollabSessionTest, TenSecondsWithoutAProofCloses)
{
    RawPeer silent;
    ASSERT_TRUE(silent.socket.Connect(address));
    ASSERT_TRUE(RunUntil([&silent] { return !silent.taken.empty(); }));
    // Nine seconds are still within the limit, and one more makes ten. The clock is moved by hand,
    // so the test does not really wait.
    Advance(9s);
    EXPECT_FALSE(silent.closed);
    Advance(1s);
    ASSERT_TRUE(RunUntil([&silent] { return silent.closed; }));
    ASSERT_EQ(silent.taken.size(), 1u);
    EXPECT_EQ(silent.taken[0].Keyword(), "auth challenge");
}

TEST_F(OMCollabSessionTest, AHugeHeadClosesThatConnectionAloneAndAGoodbyeIsSaidForIt)
{
    JoinHostAndAnn();
    RawPeer rex;
    Admit(rex, JoinKey());
    // Rex gives his name first, since the goodbye the others are to hear carries it.
    rex.socket.Send(OBCollabPacket("add user", "Rex", 2));
    ASSERT_TRUE(RunUntil([this] { return host.HasReceived("add user Rex"); }));
    std::string head = OBCollabPacket("chat", "", 1).Serialize();
    // Announces a payload of 4294967295 bytes. Rex has been admitted, so this meets the bound on
    // an ordinary packet and not the smaller one before a proof.
    head.replace(head.size() - 4, 4, "\xFF\xFF\xFF\xFF");
    ASSERT_TRUE(factory.endpoints.at(&rex.socket)->Send(head));
    ASSERT_TRUE(RunUntil([this] { return host.HasReceived("disconnect Rex"); }));
    // The host may hear of the end before Rex's own socket notices it, so both orders are
    // accepted.
    EXPECT_TRUE(rex.closed || RunUntil([&rex] { return rex.closed; }));

    ann.client.Send(OBCollabPacket("chat", "Ann: still here", 1));
    ASSERT_TRUE(RunUntil([this] { return host.HasReceived("chat Ann: still here"); }));
    EXPECT_TRUE(ann.HasReceived("disconnect Rex"));
}

TEST_F(OMCollabSessionTest, AForgedPacketReachesNobodyAndClosesItsSender)
{
    JoinHostAndAnn();
    RecordingParticipant bo;
    ASSERT_TRUE(bo.client.Connect(address, JoinKey()));
    bo.client.Send(OBCollabPacket("add user", "Bo", 2));
    // Bo has given his own name, so a chat line that starts with Ann's is not his to send.
    bo.client.Send(OBCollabPacket("chat", "Ann: I give up control", 1));
    ASSERT_TRUE(RunUntil([&bo] { return bo.lost; }));
    // That something does not arrive cannot be waited for. Ann's real line is sent after the
    // forged one, so once the host has it, a relayed forgery would have been there too.
    ann.client.Send(OBCollabPacket("chat", "Ann: hi", 1));
    ASSERT_TRUE(RunUntil([this] { return host.HasReceived("chat Ann: hi"); }));
    EXPECT_TRUE(host.HasReceived("disconnect Bo"));
    EXPECT_FALSE(host.HasReceived("chat Ann: I give up control"));
    EXPECT_FALSE(ann.HasReceived("chat Ann: I give up control"));
}

TEST_F(OMCollabSessionTest, LeavingSendsWhatIsQueuedFirst)
{
    JoinHostAndAnn();
    ann.client.Send(OBCollabPacket("chat", "Ann: bye", 1));
    ann.client.Send(OBCollabPacket("disconnect", "Ann", 1));
    // Follows the two sends with no pass of the run loop between them, so they may still be queued
    // when the client is told to leave.
    ann.client.Disconnect();
    ASSERT_TRUE(RunUntil([this] { return host.HasReceived("disconnect Ann"); }));
    EXPECT_TRUE(host.HasReceived("chat Ann: bye"));
}

TEST_F(OMCollabSessionTest, AGuestHolderThatDropsOutGivesControlBackToTheHost)
{
    JoinHostAndAnn();
    host.client.Send(OBCollabPacket("change control", "Ann", 1));
    ASSERT_TRUE(RunUntil([this] { return ann.HasReceived("change control Ann"); }));
    RawPeer bo;
    Admit(bo, JoinKey());
    ann.client.Disconnect();
    ASSERT_TRUE(RunUntil([this] { return host.HasReceived("release control"); }));
    EXPECT_TRUE(host.HasReceived("disconnect Ann"));
    // Bo had three packets from his admission; the fourth is Ann's goodbye. The "release control"
    // the host was waiting for is not what he gets in its place.
    ASSERT_TRUE(RunUntil([&bo] { return bo.taken.size() == 4; }));
    EXPECT_EQ(KeywordsOf(bo.taken).back(), "disconnect Ann");
}

TEST_F(OMCollabSessionTest, MoreThanTwoHundredPacketsASecondCloseTheSenderButNotTheHoldersEdits)
{
    JoinHostAndAnn();
    host.client.Send(OBCollabPacket("DocumentTitle", "Pilot", 1));
    host.client.Send(OBCollabPacket("herre's the file!", "...", 2));
    // The host holds control, and its 302 packets in a row do not count against it.
    for (int edit = 0; edit < 300; ++edit)
        host.client.Send(OBCollabPacket("command", "edit", 2));
    // Counts from 0 to 200, which makes 201 chats, one above the limit. Their scope is 0, so they
    // count although nobody is sent them, and the clock is not moved between them.
    for (int line = 0; line <= 200; ++line)
        ann.client.Send(OBCollabPacket("chat", "Ann: spam", 0));
    ASSERT_TRUE(RunUntil([this] { return ann.lost; }));
    ASSERT_TRUE(RunUntil([this] { return host.HasReceived("disconnect Ann"); }));
    // Sent after Ann is gone: that it comes back to the host shows its own connection outlived the
    // burst.
    host.client.Send(OBCollabPacket("chat", "Hal: quiet now", 1));
    ASSERT_TRUE(RunUntil([this] { return host.HasReceived("chat Hal: quiet now"); }));
}

TEST_F(OMCollabSessionTest, NoMoreThanEightGuestsAreAdmitted)
{
    // Held by pointer so that the peers stay where they are when the vector grows; their sockets'
    // addresses are keys in the factory's map.
    std::vector<std::unique_ptr<RawPeer>> guests;
    for (std::size_t guest = 0; guest < OBCollabServer::kMostGuests; ++guest) {
        guests.push_back(std::make_unique<RawPeer>());
        Admit(*guests.back(), JoinKey());
    }
    RawPeer ninth;
    ASSERT_TRUE(ninth.socket.Connect(address));
    ASSERT_TRUE(RunUntil([&ninth] { return !ninth.taken.empty(); }));
    ninth.socket.Send(ResponseTo(ninth.taken[0].Payload(), JoinKey()));
    ASSERT_TRUE(RunUntil([&ninth] { return ninth.closed; }));
    // The ninth still gets a challenge and proves the right key. It is turned away only then,
    // without a confirmation.
    EXPECT_EQ(ninth.taken.size(), 1u);
}

TEST_F(OMCollabSessionTest, ListeningAgainWhileListeningChangesNothing)
{
    const std::string code = server.GetJoinCode();
    // A second Listen must not make a new code or port, or guests who were given the first ones
    // could no longer join.
    EXPECT_FALSE(server.Listen({"127.0.0.1", 0}));
    EXPECT_TRUE(server.IsListening());
    EXPECT_EQ(server.GetJoinCode(), code);
    EXPECT_EQ(server.GetLocalAddress().mPort, address.mPort);
}

TEST_F(OMCollabSessionTest, AConnectWhereNoneListensFailsAndLeavesNothing)
{
    // The address keeps the port the server has just given up, so nobody answers there.
    server.Disconnect();
    RecordingParticipant late;
    EXPECT_FALSE(late.client.Connect(address, JoinKey()));
    EXPECT_FALSE(late.client.IsConnected());
    // A connect that fails is told by its answer alone; the notice of a lost connection is for one
    // that had come about.
    EXPECT_FALSE(late.lost);
    RawPeer raw;
    EXPECT_FALSE(raw.socket.Connect(address));
    EXPECT_EQ(raw.socket.GetLocalAddress().mPort, 0);
}

TEST(OMCollabHandshakeTest, JoinCodesAreTenUnmistakableSymbolsAndNewEachTime)
{
    const StSingletonSetAside<OBCollabFactory> setAside;
    // This test does not use the session fixture, so it puts a factory of its own in place of the
    // one set aside.
    new OMCollabFactory;
    const std::string code = OBCollabHandshake::MakeJoinCode();
    EXPECT_EQ(code.size(), 10u);
    EXPECT_EQ(code.find_first_not_of("23456789ABCDEFGHJKLMNPQRSTUVWXYZ"), std::string::npos);
    EXPECT_NE(OBCollabHandshake::MakeJoinCode(), code);
    // Blanks and tabs go and letters become capitals. The result has eight symbols, so the length
    // of a code is not checked here.
    EXPECT_EQ(OBCollabHandshake::KeyOfJoinCode(" ab2c\tdef 9 "), "AB2CDEF9");
    // Each side's proof binds both challenges in its own order, so neither can be turned into the other.
    const std::string guest = OBCollabHandshake::GuestProof("KEY", "host", "guest");
    EXPECT_EQ(guest.size(), 32u);
    EXPECT_NE(guest, OBCollabHandshake::HostProof("KEY", "host", "guest"));
    EXPECT_NE(guest, OBCollabHandshake::GuestProof("KEX", "host", "guest"));
    EXPECT_TRUE(OBCollabHandshake::IsSameProof(guest, OBCollabHandshake::GuestProof("KEY", "host", "guest")));
    // Two empty proofs are equal as texts but still do not count as the same, so a missing proof
    // cannot match another missing one.
    EXPECT_FALSE(OBCollabHandshake::IsSameProof("", ""));
}

} // namespace
