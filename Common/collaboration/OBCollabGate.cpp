/*
 * Decides for each packet an admitted connection sends whether it may pass and how far it is
 * relayed. Judge looks up the keyword's row, lets Permits check the packet against the sender's
 * name, the holder of control and the progress of the session's start, and then settles the scope.
 * Permits also records what the packet changes, so packets must be judged once each and in the
 * order they arrived. Admit has to come before a connection's first packet, and Forget ends its
 * entry and moves control if need be.
 */
#include "Common/collaboration/OBCollabGate.h"

#include "Common/collaboration/OBCollabKeywords.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using namespace OBCollabKeyword;

// The scope each keyword is relayed with; "change control" may also go to everyone but its sender, as a holder
// announcing itself sends it. Keywords without a row are never relayed.
struct GateScope {
    std::string_view keyword;
    std::int32_t scope;
    // Equal to `scope` where the row allows no second choice.
    std::int32_t alsoAllowed;
};

constexpr std::array<GateScope, 11> kGateScopes{{
    {kAddUser, OBCollabPacket::kScopeOthers, OBCollabPacket::kScopeOthers},
    {kUpdateUser, OBCollabPacket::kScopeOthers, OBCollabPacket::kScopeOthers},
    {kDisconnect, OBCollabPacket::kScopeEveryone, OBCollabPacket::kScopeEveryone},
    {kRequestControl, OBCollabPacket::kScopeEveryone, OBCollabPacket::kScopeEveryone},
    {kChat, OBCollabPacket::kScopeEveryone, OBCollabPacket::kScopeEveryone},
    {kDocumentTitle, OBCollabPacket::kScopeEveryone, OBCollabPacket::kScopeEveryone},
    {kFile, OBCollabPacket::kScopeOthers, OBCollabPacket::kScopeOthers},
    {kSessionStart, OBCollabPacket::kScopeOthers, OBCollabPacket::kScopeOthers},
    {kCommand, OBCollabPacket::kScopeOthers, OBCollabPacket::kScopeOthers},
    {kChangeControl, OBCollabPacket::kScopeEveryone, OBCollabPacket::kScopeOthers},
    {kReleaseControl, OBCollabPacket::kScopeEveryone, OBCollabPacket::kScopeEveryone},
}};

// Null for a keyword without a row, which Judge turns into a refusal.
const GateScope* ScopeRowOf(std::string_view keyword)
{
    const auto row = std::find_if(kGateScopes.begin(), kGateScopes.end(),
                                  [keyword](const GateScope& scope) { return scope.keyword == keyword; });
    return row == kGateScopes.end() ? nullptr : &*row;
}

// A sender may keep its packet from everyone; otherwise the row decides how far it goes.
std::int32_t RelayScope(const GateScope& row, std::int32_t sent)
{
    // A "change control" sent with scope 2 keeps it, but a "chat" sent with scope 2 is relayed
    // with the row's scope 1.
    if (sent == OBCollabPacket::kScopeNobody || sent == row.alsoAllowed)
        return sent;
    return row.scope;
}

} // namespace

void OBCollabGate::Admit(PeerID peer, Role role)
{
    mPeers[peer].role = role;
    if (role == Role::Host) {
        mHost = peer;
        mHolder = peer;
    }
}

std::size_t OBCollabGate::GuestCount() const
{
    return static_cast<std::size_t>(
        std::count_if(mPeers.begin(), mPeers.end(), [](const auto& entry) { return entry.second.role == Role::Guest; }));
}

std::optional<std::int32_t> OBCollabGate::Judge(PeerID peer, const OBCollabPacket& packet)
{
    const auto found = mPeers.find(peer);
    const GateScope* row = ScopeRowOf(packet.Keyword());
    // Permits comes last because it changes state, which a packet refused for another reason must
    // not do.
    if (found == mPeers.end() || row == nullptr || !Permits(peer, found->second, packet))
        return std::nullopt;
    // Asked only after Permits accepted the name. A repeated request is no error: it goes to
    // nobody and the connection stays open.
    if (packet.Keyword() == kRequestControl && !TakeRequest(found->second))
        return OBCollabPacket::kScopeNobody;
    return RelayScope(*row, packet.Scope());
}

bool OBCollabGate::Permits(PeerID peer, Peer& state, const OBCollabPacket& packet)
{
    const std::string& keyword = packet.Keyword();
    const std::string& payload = packet.Payload();
    // "add user" comes once, and before anything else.
    if (keyword == kAddUser)
        return AddUser(state, payload);
    if (!state.added)
        return false;
    if (keyword == kUpdateUser)
        return UpdateUser(state, payload);
    if (keyword == kDisconnect) {
        // Recorded so that Forget can report that this connection needs no goodbye said for it.
        state.saidGoodbye = CarriesBoundName(state, payload);
        return state.saidGoodbye;
    }
    if (keyword == kRequestControl)
        return CarriesBoundName(state, payload);
    if (keyword == kChat)
        return ChatCarriesBoundName(state, payload);
    if (keyword == kDocumentTitle)
        return Advance(peer, Start::Nothing);
    if (keyword == kFile)
        return Advance(peer, Start::Title);
    if (keyword == kSessionStart)
        return Advance(peer, Start::File);
    if (keyword == kCommand)
        return FromHolderAfterFile(peer);
    if (keyword == kChangeControl)
        return ChangeControl(peer, payload);
    if (keyword == kReleaseControl)
        return ReleaseControl(peer);
    // Reached only by a keyword that has a row above but no branch here.
    return false;
}

std::optional<OBCollabGate::PeerID> OBCollabGate::BoundTo(const std::string& name) const
{
    // An empty name matches nobody; otherwise it would find a connection that has not bound a name
    // yet.
    for (const auto& [id, peer] : mPeers)
        if (!name.empty() && peer.boundName == name)
            return id;
    return std::nullopt;
}

// A name already taken stays unbound: the newcomer then renames itself with "update user".
bool OBCollabGate::AddUser(Peer& peer, const std::string& name)
{
    if (peer.added)
        return false;
    peer.added = true;
    if (!BoundTo(name))
        peer.boundName = name;
    return true;
}

bool OBCollabGate::UpdateUser(Peer& peer, const std::string& name)
{
    // Repeating one's own name passes; without this check the name would count as taken, by the
    // sender itself.
    if (CarriesBoundName(peer, name))
        return true;
    if (name.empty() || BoundTo(name))
        return false;
    peer.boundName = name;
    return true;
}

bool OBCollabGate::CarriesBoundName(const Peer& peer, const std::string& payload) const
{
    return !peer.boundName.empty() && payload == peer.boundName;
}

bool OBCollabGate::ChatCarriesBoundName(const Peer& peer, const std::string& payload) const
{
    // The text must open with the sender's own name: from a connection bound to "Ann", "Ann:
    // hello" passes and "Bob: hello" does not.
    return !peer.boundName.empty() && payload.starts_with(peer.boundName + ": ");
}

bool OBCollabGate::Advance(PeerID peer, Start from)
{
    // Only the host moves the start along, and each step fits just one state. A second title fails
    // because mStart has already left Nothing.
    if (peer != mHost || mStart != from)
        return false;
    // Relies on the order of the enumerators: from Title (1) the file leads to File (2).
    mStart = static_cast<Start>(static_cast<int>(from) + 1);
    return true;
}

bool OBCollabGate::FromHolderAfterFile(PeerID peer) const
{
    // Commands are accepted as soon as the file has passed, even before "session start".
    return mHolder == peer && mStart >= Start::File;
}

bool OBCollabGate::ChangeControl(PeerID peer, const std::string& name)
{
    const std::optional<PeerID> to = BoundTo(name);
    // The holder may hand control on and the host may reassign it at will, but only to a
    // connection with a bound name.
    if (!to || (mHolder != peer && mHost != peer))
        return false;
    // Naming the present holder again changes nothing, so standing requests keep their time.
    if (mHolder != to)
        WithdrawRequests();
    mHolder = to;
    return true;
}

bool OBCollabGate::ReleaseControl(PeerID peer)
{
    // Control falls back to the host, so the host itself has nothing to release.
    if (mHolder != peer || mHost == peer)
        return false;
    mHolder = mHost;
    WithdrawRequests();
    return true;
}

bool OBCollabGate::TakeRequest(Peer& peer)
{
    const OBClock::Time now = OBClock::Current();
    // A request at second 0 blocks one at second 29 but not one at second 30. A blocked request
    // leaves askedAt as it was, so asking repeatedly does not lengthen the wait.
    if (peer.askedAt && now - *peer.askedAt < kRequestStands)
        return false;
    peer.askedAt = now;
    return true;
}

// Once control changed hands, whoever wants it asks the new holder afresh.
void OBCollabGate::WithdrawRequests()
{
    for (auto& [id, peer] : mPeers)
        peer.askedAt.reset();
}

OBCollabGate::Departure OBCollabGate::Forget(PeerID peer)
{
    Departure departure;
    const auto found = mPeers.find(peer);
    if (found == mPeers.end())
        return departure;
    departure.boundName = found->second.boundName;
    departure.saidGoodbye = found->second.saidGoodbye;
    // Read before mHolder changes below. A departing host does not count, since nobody is left to
    // take control back.
    departure.heldControl = mHolder == peer && mHost != peer;
    // Needs mHost as it was, so mHost is reset only afterwards. If the host leaves while a guest
    // holds control, that guest stays the holder.
    if (mHolder == peer)
        mHolder = mHost == peer ? std::nullopt : mHost;
    if (mHost == peer)
        mHost.reset();
    mPeers.erase(found);
    return departure;
}
