// Framing a host's document as a guest receives it: 50 MB in the pieces TCP hands over, one packet at the end.
#include "Common/collaboration/OBCollabKeywords.h"
#include "Common/collaboration/OBCollabPacket.h"
#include "Common/collaboration/OBNetworkSocket.h"
#include "tests/Common/collaboration/PacketTaker.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace {

constexpr std::size_t kDocumentBytes = 50'000'000;
// The payload alone fills 762 whole pieces and part of another.
constexpr std::size_t kPieceBytes = 64 * 1024;

void FramingArrivingDocument(benchmark::State& state)
{
    // Serialized once outside the loop, so building the packet is not timed.
    const std::string wire =
        OBCollabPacket(OBCollabKeyword::kFile, std::string(kDocumentBytes, 'x'), OBCollabPacket::kScopeOthers)
            .Serialize();
    for (auto _ : state) {
        // A new taker and socket each time, so no bytes or packets carry over between iterations.
        PacketTaker taker;
        OBNetworkSocket socket(&taker);
        // substr cuts the last piece short at the end of the wire; its copying is part of the
        // measured time.
        for (std::size_t offset = 0; offset < wire.size(); offset += kPieceBytes)
            socket.DataArrived(wire.substr(offset, kPieceBytes));
        if (taker.taken.size() != 1 || taker.taken[0].Payload().size() != kDocumentBytes)
            state.SkipWithError("The document did not arrive whole.");
    }
    // Counts the bytes on the wire, framing included, and not just the payload.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * wire.size()));
}

BENCHMARK(FramingArrivingDocument)->Unit(benchmark::kMillisecond);

} // namespace
