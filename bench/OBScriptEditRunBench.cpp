// The seeded edit runs of the property test, over many more seeds: each run edits a generated script, saves it in
// both formats, opens it again and compares it with itself. A run that reads back otherwise stops with its seed.
#include "tests/Common/ScriptEditRun.h"

#include <benchmark/benchmark.h>

namespace {

class BenchEditRun : public ScriptEditRun {
public:
    BenchEditRun() { SetUp(); }
    ~BenchEditRun() override { TearDown(); }
    BenchEditRun(const BenchEditRun&) = delete;
    BenchEditRun& operator=(const BenchEditRun&) = delete;

private:
    void TestBody() override {}
};

void BM_ScriptEditRuns(benchmark::State& state)
{
    BenchEditRun run;
    // Past the test's seeds.
    std::uint32_t seed = 1000;
    for (auto _ : state) {
        if (const std::string differs = run.Check(seed); !differs.empty()) {
            state.SkipWithError(("seed " + std::to_string(seed) + ": " + differs).c_str());
            break;
        }
        ++seed;
    }
}
BENCHMARK(BM_ScriptEditRuns)->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
