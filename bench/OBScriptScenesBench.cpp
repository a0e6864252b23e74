// The scene list of a 120-page script: rebuilding it whole, and finding the scene of 10,000 offsets spread over the
// text.
#include "bench/BenchScriptFixture.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <benchmark/benchmark.h>


namespace {

// Each benchmark builds its own script before its loop, so the loading is not timed. The lookup
// run has the scene list rebuilt once beforehand, and its loop then makes lookups alone.
constexpr std::int32_t kLookups = 10000;

void RebuildSceneListOf120Pages(benchmark::State& state)
{
    BenchScript script(OMBREL_SCRIPT_120_TSV);
    for (auto _ : state)
        script.Script().SceneListChanged();
    state.counters["scenes"] = script.Script().GetSceneCount();
    state.counters["characters"] = script.Script().GetText()->TextLength();
}
BENCHMARK(RebuildSceneListOf120Pages)->Unit(benchmark::kMillisecond);

void FindTheSceneOf10000Offsets(benchmark::State& state)
{
    BenchScript script(OMBREL_SCRIPT_120_TSV);
    script.Script().SceneListChanged();
    const std::int32_t length = script.Script().GetText()->TextLength();
    for (auto _ : state) {
        // The product is taken in 64 bits because 9,999 times a length above about 214,000
        // overflows 32. With 250,000 characters, lookup 1 asks for offset 25 and the last for
        // 249,975, so every offset stays below the length.
        for (std::int32_t lookup = 0; lookup < kLookups; ++lookup)
            benchmark::DoNotOptimize(script.Script().SceneIndexOfParagraph(
                static_cast<std::int32_t>(static_cast<std::int64_t>(lookup) * length / kLookups)));
    }
    state.counters["offsets"] = kLookups;
}
BENCHMARK(FindTheSceneOf10000Offsets)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
