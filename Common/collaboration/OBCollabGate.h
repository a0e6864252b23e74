// What the host relays: each admitted connection's role and bound name, who holds control and how far the host's
// start of the session has gone. A packet passes only as its keyword's row allows, relayed with that row's scope;
// anything else is the sender's error and closes its connection.
#pragma once

#include "Common/collaboration/OBCollabPacket.h"
#include "Core/Common/base/OBClock.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class OBCollabGate {
public:
    using PeerID = std::uint64_t;
    enum class Role { Guest, Host };

    // What the host learns when a connection leaves.
    struct Departure {
        std::string boundName;
        bool saidGoodbye = false;
        // A guest that held control: the host takes it back.
        bool heldControl = false;
    };

    // A connection that proved its key. The host holds control from the start.
    void Admit(PeerID peer, Role role);
    // How long a connection's request for control stands: until then, or until control changes hands, it asks no
    // more, whatever name it goes by.
    static constexpr OBClock::Time kRequestStands = std::chrono::seconds(30);

    // The scope to relay the packet with, or none when the sender must be closed. A request for control while the
    // connection's last one stands is relayed to nobody.
    std::optional<std::int32_t> Judge(PeerID peer, const OBCollabPacket& packet);
    Departure Forget(PeerID peer);

    bool HasHost() const { return mHost.has_value(); }
    std::optional<PeerID> Host() const { return mHost; }
    std::size_t GuestCount() const;
    bool IsHolder(PeerID peer) const { return mHolder == peer; }

private:
    struct Peer {
        Role role = Role::Guest;
        std::string boundName;
        bool added = false;
        bool saidGoodbye = false;
        std::optional<OBClock::Time> askedAt;
    };
    // How far the host has started the session: its title, its file and its start, once each and in this order.
    enum class Start { Nothing, Title, File, Started };

    bool AddUser(Peer& peer, const std::string& name);
    bool UpdateUser(Peer& peer, const std::string& name);
    bool CarriesBoundName(const Peer& peer, const std::string& payload) const;
    bool ChatCarriesBoundName(const Peer& peer, const std::string& payload) const;
    bool Advance(PeerID peer, Start from);
    bool FromHolderAfterFile(PeerID peer) const;
    bool ChangeControl(PeerID peer, const std::string& name);
    bool ReleaseControl(PeerID peer);
    // True when the connection's request goes out, and stands from now.
    static bool TakeRequest(Peer& peer);
    void WithdrawRequests();
    bool Permits(PeerID peer, Peer& state, const OBCollabPacket& packet);
    std::optional<PeerID> BoundTo(const std::string& name) const;

    std::map<PeerID, Peer> mPeers;
    std::optional<PeerID> mHost;
    std::optional<PeerID> mHolder;
    Start mStart = Start::Nothing;
};
