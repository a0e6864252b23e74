// Comparing two unrelated 120-page scripts: the whole of one against the whole of the other word by word, as when
// they share no paragraph, and the comparison as the writer starts it, paragraphs first. Besides the time, the peak
// of memory resident while one comparison runs, above what was resident before it: the highest over the iterations,
// since later ones reuse what the first one freed.
#include "bench/BenchProgramEngine.h"
#include "bench/BenchResidentMemory.h"
#include "bench/BenchScriptDocument.h"
#include "Common/script-document/compare/OBCompareDocument.h"
#include "Common/script-text/OBSPText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

// Starts a new peak of the resident set; false where the system keeps only the peak since the process began.
bool ResetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

using Comparison = std::function<bool(OBCompareDocument&, ScriptDocument&, ScriptDocument&)>;

void RunComparison(benchmark::State& state, const Comparison& compare)
{
    const StProgramEngine engine;
    ScriptDocument oldScript(ReadBenchFile(OMBREL_SCRIPT_120_OBX));
    ScriptDocument newScript(ReadBenchFile(OMBREL_SCRIPT_120_OTHER_OBX));
    double peak = 0;
    std::int32_t length = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto result = std::make_unique<ScriptDocument>();
        const bool fresh = ResetPeakResident();
        const double before = StatusKilobytes("VmRSS");
        state.ResumeTiming();
        {
            OBCompareDocument comparison(oldScript.document.GetScript(), newScript.document.GetScript(),
                                         *result->document.GetSPText());
            if (!compare(comparison, oldScript, newScript))
                state.SkipWithError("the comparison was cancelled");
        }
        state.PauseTiming();
        peak = fresh ? std::max(peak, (StatusKilobytes("VmHWM") - before) / 1024) : -1;
        length = result->document.GetSPText()->TextLength();
        result.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
    state.counters["old_chars"] = oldScript.document.GetSPText()->TextLength();
    state.counters["new_chars"] = newScript.document.GetSPText()->TextLength();
    state.counters["result_chars"] = length;
}

void CompareUnrelatedScriptsWordByWord(benchmark::State& state)
{
    RunComparison(state, [](OBCompareDocument& comparison, ScriptDocument& oldScript, ScriptDocument& newScript) {
        return comparison.CompareWords({0, oldScript.document.GetSPText()->TextLength()},
                                       {0, newScript.document.GetSPText()->TextLength()});
    });
}
BENCHMARK(CompareUnrelatedScriptsWordByWord)->Unit(benchmark::kMillisecond)->Iterations(3);

void CompareUnrelatedScripts(benchmark::State& state)
{
    RunComparison(state, [](OBCompareDocument& comparison, ScriptDocument&, ScriptDocument&) {
        return comparison.Compare();
    });
}
BENCHMARK(CompareUnrelatedScripts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
