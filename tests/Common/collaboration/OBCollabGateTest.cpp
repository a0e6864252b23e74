/*
 * Checks which packets a collaboration gate lets through, and with what scope, while peers
 * announce themselves, share a file, pass control and leave. Judge answers the scope to relay
 * with, or an empty optional for a refusal, and a packet it accepts can change what it accepts
 * next. Each test therefore admits its peers, replays steps to reach a state, and then judges the
 * packets it is about. The table judges one packet per row; the two tests after it follow a
 * request for control over time and the departure of a guest who holds control.
 */
#include "Common/collaboration/OBCollabGate.h"

#include "Core/Common/base/OBClock.h"

#include <gtest/gtest.h>

#include <chrono>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr OBCollabGate::PeerID kHal = 1;
constexpr OBCollabGate::PeerID kAnn = 2;
constexpr OBCollabGate::PeerID kBo = 3;
// A refusal differs from scope 0, which is an accepted packet relayed with scope 0, as in the row
// "chat kept from everyone". A truth test on Judge's answer asks only whether there is a scope, so
// 0 passes it too.
constexpr std::optional<std::int32_t> kClosed;

// The sender is the connection, while the payload may claim a name; rows set the two at odds to
// have one peer speak as another.
struct Step {
    OBCollabGate::PeerID from;
    std::string keyword;
    std::string payload;
    std::int32_t scope;
};

// The host Hal and the guests Ann and Bo have announced themselves.
const std::vector<Step> kJoined = {
    {kHal, "add user", "Hal", 2},
    {kAnn, "add user", "Ann", 2},
    {kBo, "add user", "Bo", 2},
};
// Hal has sent the title and the file: edits may follow.
const std::vector<Step> kShared = {
    {kHal, "DocumentTitle", "Pilot", 1},
    {kHal, "herre's the file!", "...", 2},
};

// Takes the first list by value, so the shared lists stay as they are and several states can grow
// from one.
std::vector<Step> Then(std::vector<Step> steps, const std::vector<Step>& more)
{
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// The steps in before must all be accepted, since they only build the state; relayed is the answer
// expected for packet alone.
struct Row {
    const char* name;
    std::vector<Step> before;
    Step packet;
    std::optional<std::int32_t> relayed;
};

TEST(OBCollabGateTest, EachKeywordPassesOnlyAsItsRowAllows)
{
    const std::vector<Step> shared = Then(kJoined, kShared);
    // Control starts with the host, whose command passes in the shared state; this step moves it
    // to Ann, and the host's own command is then refused.
    const std::vector<Step> annHolds = Then(shared, {{kHal, "change control", "Ann", 1}});
    // A name belongs to the first connection that announces it. A second "Ann" has its "add user"
    // relayed but gets no name, so its chat as Ann is refused, though it may still rename itself
    // to "Ann 2". The scope in the answer can differ from the one sent: chat sent with 2 comes
    // back as 1.
    const Row rows[] = {
        {"add user first", {}, {kAnn, "add user", "Ann", 2}, 2},
        {"anything before add user", {}, {kAnn, "chat", "Ann: hi", 1}, kClosed},
        {"add user twice", kJoined, {kAnn, "add user", "Ann", 2}, kClosed},
        {"add user with a taken name is relayed", {{kAnn, "add user", "Ann", 2}}, {kBo, "add user", "Ann", 2}, 2},
        {"a taken name stays unbound", {{kAnn, "add user", "Ann", 2}, {kBo, "add user", "Ann", 2}},
         {kBo, "chat", "Ann: it is me", 1}, kClosed},
        {"renaming to a free name", {{kAnn, "add user", "Ann", 2}, {kBo, "add user", "Ann", 2}},
         {kBo, "update user", "Ann 2", 2}, 2},
        {"update user with the bound name", kJoined, {kAnn, "update user", "Ann", 2}, 2},
        {"update user taking another's name", kJoined, {kAnn, "update user", "Bo", 2}, kClosed},
        {"chat in one's own name", kJoined, {kAnn, "chat", "Ann: hi", 1}, 1},
        {"chat in another's name", kJoined, {kAnn, "chat", "Bo: hi", 1}, kClosed},
        {"chat kept from everyone", kJoined, {kAnn, "chat", "Ann: hi", 0}, 0},
        {"chat sent to others is relayed to everyone", kJoined, {kAnn, "chat", "Ann: hi", 2}, 1},
        {"disconnect in another's name", kJoined, {kAnn, "disconnect", "Bo", 1}, kClosed},
        {"request control in another's name", kJoined, {kAnn, "request control", "Bo", 1}, kClosed},
        {"request control in one's own", kJoined, {kAnn, "request control", "Ann", 1}, 1},
        {"title from the host", kJoined, {kHal, "DocumentTitle", "Pilot", 1}, 1},
        {"title from a guest", kJoined, {kAnn, "DocumentTitle", "Pilot", 1}, kClosed},
        {"file before the title", kJoined, {kHal, "herre's the file!", "...", 2}, kClosed},
        {"title twice", shared, {kHal, "DocumentTitle", "Pilot", 1}, kClosed},
        {"session start after the file", shared, {kHal, "session start", "", 2}, 2},
        {"session start before the file", kJoined, {kHal, "session start", "", 2}, kClosed},
        {"command from the holder after the file", shared, {kHal, "command", "edit", 2}, 2},
        {"command before the file", kJoined, {kHal, "command", "edit", 2}, kClosed},
        {"command from a guest without control", shared, {kAnn, "command", "edit", 2}, kClosed},
        {"command from a guest holder", annHolds, {kAnn, "command", "edit", 2}, 2},
        {"command from the host after handing over", annHolds, {kHal, "command", "edit", 2}, kClosed},
        {"change control from the holder", annHolds, {kAnn, "change control", "Bo", 1}, 1},
        {"change control announced to others", annHolds, {kAnn, "change control", "Ann", 2}, 2},
        {"change control from a guest without it", kJoined, {kAnn, "change control", "Ann", 1}, kClosed},
        {"change control to an unbound name", kJoined, {kHal, "change control", "Zed", 1}, kClosed},
        {"the host takes control back", annHolds, {kHal, "change control", "Hal", 1}, 1},
        {"release control from a guest holder", annHolds, {kAnn, "release control", "", 1}, 1},
        {"release control from a guest without it", kJoined, {kAnn, "release control", "", 1}, kClosed},
        {"release control from the host", kJoined, {kHal, "release control", "", 1}, kClosed},
        {"acknowledgement from a peer", kJoined, {kHal, "Connection Acknowledgement", "89", 1}, kClosed},
        {"session end from a peer", kJoined, {kAnn, "session end", "", 1}, kClosed},
        {"a placeholder from a peer", kJoined, {kAnn, "Invalid", "", 1}, kClosed},
        {"a proof after admission", kJoined, {kAnn, "auth response", "", 0}, kClosed},
    };
    for (const Row& row : rows) {
        // A new gate for each row keeps names, control and the shared file of one row out of the
        // next. All three peers are admitted even where before is empty, which shows that
        // admission alone does not let a peer chat.
        OBCollabGate gate;
        gate.Admit(kHal, OBCollabGate::Role::Host);
        gate.Admit(kAnn, OBCollabGate::Role::Guest);
        gate.Admit(kBo, OBCollabGate::Role::Guest);
        // A refused step ends the whole test, because the row's state was not reached; a wrong
        // answer to the packet itself is noted and the next row runs.
        for (const Step& step : row.before)
            ASSERT_TRUE(gate.Judge(step.from, OBCollabPacket(step.keyword, step.payload, step.scope))) << row.name;
        const Step& packet = row.packet;
        EXPECT_EQ(gate.Judge(packet.from, OBCollabPacket(packet.keyword, packet.payload, packet.scope)), row.relayed)
            << row.name;
    }
}

// A guest renaming itself to ask again under each new name still has one request standing; a refused one waits.
TEST(OBCollabGateTest, AConnectionHasOneStandingRequestForControlWhateverItsName)
{
    OBHandClock clock;
    // Declared before the gate and so destroyed after it: the substitute clock is in place for the
    // gate's whole life.
    const StClockSubstitute substitute(clock);
    OBCollabGate gate;
    gate.Admit(kHal, OBCollabGate::Role::Host);
    gate.Admit(kAnn, OBCollabGate::Role::Guest);
    gate.Admit(kBo, OBCollabGate::Role::Guest);
    for (const Step& step : Then(kJoined, kShared))
        ASSERT_TRUE(gate.Judge(step.from, OBCollabPacket(step.keyword, step.payload, step.scope)));
    const auto request = [&gate](OBCollabGate::PeerID from, const std::string& name) {
        return gate.Judge(from, OBCollabPacket("request control", name, 1));
    };
    EXPECT_EQ(request(kAnn, "Ann"), 1);
    // Makes 98 renames and ends at "Ann99", the name the later requests must use. Each repeated
    // request is accepted but answered with scope 0, not refused.
    for (int rename = 2; rename < 100; ++rename) {
        const std::string name = "Ann" + std::to_string(rename);
        ASSERT_TRUE(gate.Judge(kAnn, OBCollabPacket("update user", name, 2)));
        EXPECT_EQ(request(kAnn, name), 0) << name;
    }
    EXPECT_EQ(request(kBo, "Bo"), 1) << "another connection asks for itself";

    // Tries both sides of the limit: one millisecond short the request still stands, and at
    // exactly kRequestStands a new one passes. The attempt just before the limit does not start
    // the wait again.
    clock.Advance(OBCollabGate::kRequestStands - std::chrono::milliseconds(1));
    EXPECT_EQ(request(kAnn, "Ann99"), 0);
    clock.Advance(std::chrono::milliseconds(1));
    EXPECT_EQ(request(kAnn, "Ann99"), 1) << "a refused guest asks again after the wait";

    // The clock has not moved since Ann's last request passed, so only the change of holder can
    // let this one through.
    ASSERT_TRUE(gate.Judge(kHal, OBCollabPacket("change control", "Bo", 1)));
    EXPECT_EQ(request(kAnn, "Ann99"), 1) << "the new holder is asked afresh";
}

TEST(OBCollabGateTest, AGuestHolderLeavingGivesControlBackAndFreesItsName)
{
    OBCollabGate gate;
    gate.Admit(kHal, OBCollabGate::Role::Host);
    gate.Admit(kAnn, OBCollabGate::Role::Guest);
    for (const Step& step : Then(Then(kJoined, kShared), {{kHal, "change control", "Ann", 1}})) {
        // Bo is not admitted yet, so his announcement is left out; he joins later to claim the
        // name Ann leaves.
        if (step.from != kBo) {
            ASSERT_TRUE(gate.Judge(step.from, OBCollabPacket(step.keyword, step.payload, step.scope)));
        }
    }
    const OBCollabGate::Departure departure = gate.Forget(kAnn);
    EXPECT_EQ(departure.boundName, "Ann");
    // The steps hold no "disconnect" from Ann, so she leaves without a goodbye.
    EXPECT_FALSE(departure.saidGoodbye);
    EXPECT_TRUE(departure.heldControl);
    EXPECT_TRUE(gate.IsHolder(kHal));
    gate.Admit(kBo, OBCollabGate::Role::Guest);
    EXPECT_TRUE(gate.Judge(kBo, OBCollabPacket("add user", "Ann", 2)));
    // This chat is the proof that the name was freed: "add user" is relayed even for a taken name,
    // but chat passes only in a name bound to the sender.
    EXPECT_TRUE(gate.Judge(kBo, OBCollabPacket("chat", "Ann: back", 1)));
}

} // namespace
