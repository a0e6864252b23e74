// Sharing the 600-page script over 127.0.0.1: from the host's start until the guest holds the script, read into a
// scratch document and then into its own, with the guest's script laid out.
#include "bench/BenchProgramEngine.h"
#include "bench/BenchScriptDocument.h"
#include "Common/collab-session/OBCollabChatController.h"
#include "Macintosh/collaboration/OMCollabFactory.h"
#include "tests/Macintosh/collaboration/CollabParticipant.h"
#include "tests/Macintosh/collaboration/CollabPeers.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Reads into a document that already exists, here the host's, where ScriptDocument makes its own.
void ReadScriptInto(OBSPDocument& document, const std::string& xml)
{
    OBXMLUserDataList userData;
    const OBXMLDocumentParts parts{nullptr, nullptr, &userData, &document.GetScript(), &document.GetTitlePage(), false};
    OBXMLDocumentFactory::Instance().CreateFromBytes(xml)->ReadInto(parts, "script.obx");
}

void ShareTheScriptWithAGuest(benchmark::State& state)
{
    // Declared before the loop so that the engine outlives each host and guest document.
    const StProgramEngine engine;
    if (!OBCollabFactory::Instance())
        new OMCollabFactory;
    const std::string xml = ReadBenchFile(OMBREL_SCRIPT_OBX);
    std::int32_t pages = 0;
    for (auto _ : state) {
        // Creating both participants, reading the script and joining are left out of the time.
        state.PauseTiming();
        auto host = std::make_unique<CollabParticipant>("Hal", nullptr);
        auto guest = std::make_unique<CollabParticipant>("Ann", host.get());
        ReadScriptInto(*host->document, xml);
        // The host starts first and the guest only if that succeeded; the wait ends when the
        // host's chat lists both users.
        const bool joined = host->Start() && guest->Start() &&
                            RunUntil([&] { return host->Chat().Users().size() == 2; });
        // Resumed before the join is checked, so the break below leaves the loop with the timer
        // running.
        state.ResumeTiming();
        if (!joined) {
            state.SkipWithError("the guest could not join");
            break;
        }
        host->controller.GetChat()->SendSessionStart();
        if (!RunUntil([&] { return guest->controller.IsDocumentShared(); }))
            state.SkipWithError("the script did not arrive");
        // Inside the timed part on purpose: counting the pages is what includes the guest's layout
        // in the figure.
        pages = guest->Text().PageCount(true);
        state.PauseTiming();
        // The guest was made from a pointer to the host, so it goes first.
        guest.reset();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["guest_pages"] = pages;
}
BENCHMARK(ShareTheScriptWithAGuest)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
