/*
 * Checks the byte format of collaboration packets and how a socket cuts an incoming stream back
 * into them. A packet travels as a four-byte keyword length, the keyword, a four-byte scope, a
 * four-byte payload length and the payload, numbers high byte first. The tests feed bytes to
 * OBNetworkSocket::DataArrived, and a PacketTaker behind the socket keeps what ReadPacket yields.
 * Bytes carry over from one arrival to the next within a socket, so tests that try several inputs
 * make a new socket and taker for each.
 */
#include "Common/collaboration/OBCollabKeywords.h"
#include "Common/collaboration/OBCollabPacket.h"
#include "Common/collaboration/OBCollabProtocolError.h"
#include "Common/collaboration/OBNetworkSocket.h"
#include "Core/Common/streams/OBMemObject.h"
#include "tests/Common/collaboration/PacketTaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The values are ints so that bytes above 0x7F can stand in braces without a narrowing error, and
// appending one by one keeps zero bytes, at which a C string would end.
std::string WireBytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

// Builds a packet of scope 1 without its payload, so a test can announce a length and hold the
// bytes back. Head("chat", 7) gives the first 16 bytes of kAnnsChat.
std::string Head(std::string_view keyword, std::uint32_t payloadLength)
{
    const auto number = [](std::uint32_t value) {
        return WireBytes({int(value >> 24), int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF)});
    };
    return number(static_cast<std::uint32_t>(keyword.size())) + std::string(keyword) + number(1) + number(payloadLength);
}

const std::string kAnnsChat = WireBytes({0x00, 0x00, 0x00, 0x04, 0x63, 0x68, 0x61, 0x74, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                                     0x00, 0x07, 0x41, 0x6E, 0x6E, 0x3A, 0x20, 0x68, 0x69});

TEST(OBCollabPacketTest, AnnsChatLineIsTheseTwentyThreeBytes)
{
    EXPECT_EQ(OBCollabPacket("chat", "Ann: hi", 1).Serialize(), kAnnsChat);
}

TEST(OBCollabPacketTest, EmptyKeywordAndPayloadAreJustTheirLengthsAndReadBackEmpty)
{
    const OBCollabPacket empty("", "", 2);
    EXPECT_EQ(empty.Serialize(), WireBytes({0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}));
    PacketTaker taker;
    OBNetworkSocket socket(&taker);
    // An empty keyword is no keyword this program knows: it is read past.
    socket.DataArrived(empty.Serialize() + OBCollabPacket("session start", "", 2).Serialize());
    ASSERT_EQ(taker.taken.size(), 1u);
    EXPECT_EQ(taker.taken[0].Keyword(), "session start");
    EXPECT_EQ(taker.taken[0].Payload(), "");
}

TEST(OBCollabPacketTest, MemoryObjectPayloadIsCopiedWithItsZeroBytes)
{
    OBMemObject memory;
    // The explicit counts keep the zero byte: taken as a C string the literal would end after the
    // a.
    memory.Write("a\0b", 3);
    const OBCollabPacket packet("herre's the file!", memory, 2);
    EXPECT_EQ(packet.Payload(), std::string("a\0b", 3));
    EXPECT_EQ(packet.Scope(), 2);
}

TEST(OBCollabPacketTest, APacketCutAnywhereIsTakenOnceAfterItsLastByte)
{
    // The cuts run from 1 to 22 of the 23 bytes, so both parts hold at least one byte.
    for (std::size_t cut = 1; cut < kAnnsChat.size(); ++cut) {
        PacketTaker taker;
        OBNetworkSocket socket(&taker);
        socket.DataArrived(kAnnsChat.substr(0, cut));
        EXPECT_TRUE(taker.taken.empty()) << cut;
        socket.DataArrived(kAnnsChat.substr(cut));
        ASSERT_EQ(taker.taken.size(), 1u) << cut;
        EXPECT_EQ(taker.taken[0].Serialize(), kAnnsChat) << cut;
    }
}

TEST(OBCollabPacketTest, APacketArrivingByteByByteIsTakenOnce)
{
    PacketTaker taker;
    OBNetworkSocket socket(&taker);
    for (const char byte : kAnnsChat)
        socket.DataArrived(std::string(1, byte));
    ASSERT_EQ(taker.taken.size(), 1u);
    EXPECT_EQ(taker.taken[0].Payload(), "Ann: hi");
}

TEST(OBCollabPacketTest, PacketsOfOneArrivalComeOutInOrder)
{
    PacketTaker taker;
    OBNetworkSocket socket(&taker);
    socket.DataArrived(OBCollabPacket("add user", "Ann", 2).Serialize() + kAnnsChat +
                       OBCollabPacket("disconnect", "Ann", 1).Serialize());
    ASSERT_EQ(taker.taken.size(), 3u);
    EXPECT_EQ(taker.taken[0].Keyword(), "add user");
    EXPECT_EQ(taker.taken[1].Keyword(), "chat");
    EXPECT_EQ(taker.taken[2].Keyword(), "disconnect");
}

TEST(OBCollabPacketTest, UnknownKeywordsAndSentPlaceholdersAreReadPast)
{
    PacketTaker taker;
    OBNetworkSocket socket(&taker);
    // The 4096 bytes of x must be skipped by their announced length, or they would be read as the
    // next head and the chat line would be lost.
    socket.DataArrived(Head("later version", 4096) + std::string(4096, 'x') + Head("Invalid", 0) + kAnnsChat);
    ASSERT_EQ(taker.taken.size(), 1u);
    EXPECT_EQ(taker.taken[0].Keyword(), "chat");
}

// The head alone decides: no byte of the payload need arrive, and nothing is allocated for it.
TEST(OBCollabPacketTest, AHeadOverItsKeywordsBoundIsAProtocolError)
{
    // Several bounds are tried from both sides: a keyword of 32 bytes passes and one of 33 fails,
    // chat takes 4096 bytes of payload and refuses 4097. An unknown keyword is held to a bound as
    // well, and session start and release control refuse even one byte.
    const struct {
        std::string head;
        bool error;
    } cases[] = {
        {Head(std::string(33, 'k'), 0), true},
        {Head(std::string(32, 'k'), 4096), false},
        {Head("some future keyword", 4097), true},
        {Head("herre's the file!", 0xFFFFFFFF), true},
        {Head("herre's the file!", 64 * 1024 * 1024), false},
        {Head("command", 16 * 1024 * 1024 + 1), true},
        {Head("chat", 4097), true},
        {Head("chat", 4096), false},
        {Head("add user", 256), true},
        {Head("DocumentTitle", 255), false},
        {Head("Connection Acknowledgement", 65), true},
        {Head("session start", 1), true},
        {Head("release control", 1), true},
    };
    for (const auto& [head, error] : cases) {
        PacketTaker taker;
        OBNetworkSocket socket(&taker);
        if (error) {
            EXPECT_THROW(socket.DataArrived(head), OBCollabProtocolError) << head;
        } else {
            EXPECT_NO_THROW(socket.DataArrived(head)) << head;
        }
        // Holds for accepted heads too: each of them announces at least 255 bytes that never
        // arrive, so its packet stays incomplete.
        EXPECT_TRUE(taker.taken.empty());
    }
}

} // namespace
