// Reads untrusted bytes as a collaboration stream: cut into pieces as TCP might, framed into packets, and judged by
// the host's gate. However the stream is cut, the same packets must come out. Accepted: the stream ends without a
// protocol error and every packet passed the gate.
#include "fuzz/OmbrelFuzz.h"

#include "Common/collaboration/OBCollabGate.h"
#include "Common/collaboration/OBCollabProtocolError.h"
#include "Common/collaboration/OBNetworkSocket.h"
#include "Common/collaboration/OBSocketResponder.h"
#include "Core/Common/base/OBThreadSync.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The harness runs on one thread: its critical sections need no lock.
class UncontendedThreadSync : public OBThreadSyncFactory {
    class Section : public OBScopedCriticalImp {
        void Enter() override {}
        void Leave() override {}
    };

public:
    std::unique_ptr<OBSemaphore> CreateSemaphore() override { return nullptr; }
    std::unique_ptr<OBScopedCriticalImp> CreateScopedCritical() override { return std::make_unique<Section>(); }
};

void InstallThreadSync()
{
    if (!OBThreadSyncFactory::Instance())
        new UncontendedThreadSync;
}

struct Framed {
    std::vector<OBCollabPacket> packets;
    bool broken = false;
};

class FramingResponder : public OBSocketResponder {
public:
    explicit FramingResponder(Framed& framed) : mFramed(framed) {}
    void OnConnectRequest() override {}
    bool OnDataReceived(OBNetworkSocket& socket) override
    {
        if (mFramed.broken)
            return false;
        try {
            OBCollabPacket packet = socket.ReadPacket();
            if (packet.IsPlaceholder())
                return false;
            mFramed.packets.push_back(std::move(packet));
            return true;
        } catch (const OBCollabProtocolError&) {
            mFramed.broken = true;
            return false;
        }
    }
    void OnDisconnected(OBNetworkSocket& /*socket*/) override {}

private:
    Framed& mFramed;
};

// The first byte seeds the cuts; the stream is the rest.
Framed FramedInPieces(const std::string& stream, std::uint8_t seed)
{
    Framed framed;
    FramingResponder responder(framed);
    OBNetworkSocket socket(&responder);
    std::size_t offset = 0;
    std::uint32_t state = seed + 1u;
    while (offset < stream.size() && !framed.broken) {
        state = state * 1103515245u + 12345u;
        const std::size_t piece = seed == 0 ? stream.size() : 1 + (state >> 16) % 37;
        socket.DataArrived(stream.substr(offset, piece));
        offset += piece;
    }
    return framed;
}

bool SamePackets(const Framed& one, const Framed& other)
{
    if (one.packets.size() != other.packets.size() || one.broken != other.broken)
        return false;
    for (std::size_t index = 0; index < one.packets.size(); ++index)
        if (one.packets[index].Serialize() != other.packets[index].Serialize())
            return false;
    return true;
}

// The host is peer 1 and a guest peer 2; packets come from each in turn.
bool PassesTheGate(const std::vector<OBCollabPacket>& packets)
{
    OBCollabGate gate;
    gate.Admit(1, OBCollabGate::Role::Host);
    gate.Admit(2, OBCollabGate::Role::Guest);
    for (std::size_t index = 0; index < packets.size(); ++index)
        if (!gate.Judge(1 + index % 2, packets[index]))
            return false;
    return true;
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    InstallThreadSync();
    if (size == 0)
        return false;
    const std::string stream(reinterpret_cast<const char*>(data + 1), size - 1);
    const Framed whole = FramedInPieces(stream, 0);
    const Framed cut = FramedInPieces(stream, data[0]);
    if (!SamePackets(whole, cut))
        std::abort();
    return !whole.broken && PassesTheGate(whole.packets);
}
