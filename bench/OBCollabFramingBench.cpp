// Framing a host's document as a guest receives it: 50 MB in the pieces TCP hands over, one packet at the end.
#include "Common/collaboration/OBCollabKeywords.h"
#include "Common/collaboration/OBCollabPacket.h"
#include "Common/collaboration/OBNetworkSocket.h"
#include "Common/collaboration/OBSocketResponder.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace {

constexpr std::size_t kDocumentBytes = 50'000'000;
constexpr std::size_t kPieceBytes = 64 * 1024;

class PacketCounter : public OBSocketResponder {
public:
    void OnConnectRequest() override {}
    bool OnDataReceived(OBNetworkSocket& socket) override
    {
        const OBCollabPacket packet = socket.ReadPacket();
        if (packet.IsPlaceholder())
            return false;
        payloadBytes += packet.Payload().size();
        return true;
    }
    void OnDisconnected(OBNetworkSocket& /*socket*/) override {}

    std::size_t payloadBytes = 0;
};

void FramingArrivingDocument(benchmark::State& state)
{
    const std::string wire =
        OBCollabPacket(OBCollabKeyword::kFile, std::string(kDocumentBytes, 'x'), OBCollabPacket::kScopeOthers)
            .Serialize();
    for (auto _ : state) {
        PacketCounter counter;
        OBNetworkSocket socket(&counter);
        for (std::size_t offset = 0; offset < wire.size(); offset += kPieceBytes)
            socket.DataArrived(wire.substr(offset, kPieceBytes));
        if (counter.payloadBytes != kDocumentBytes)
            state.SkipWithError("The document did not arrive whole.");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * wire.size()));
}

BENCHMARK(FramingArrivingDocument)->Unit(benchmark::kMillisecond);

} // namespace
