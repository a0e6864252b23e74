// Replace All on the 600-page script: a character's name, found in scene after scene, replaced by a longer one
// throughout as the find panel does it, and the one Undo that takes every replacement back.
#include "bench/BenchProgramEngine.h"
#include "bench/BenchScriptDocument.h"
#include "Common/script-document/OBDocFindReplace.h"
#include "Common/script-text/OBSPText.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kName = "Linda";
constexpr const char* kReplacement = "Belinda";

int ReplaceName(OBSPDocument& document)
{
    OBDocFindReplace engine(document.GetSPText(), nullptr);
    engine.BeginSearch();
    engine.UpdateExcludedElements();
    return engine.ReplaceAll(kName, kReplacement, OBMatchCase{true}, OBWholeWord{true});
}

void ReplaceAllOf600Pages(benchmark::State& state)
{
    const StProgramEngine engine;
    ScriptDocument script(ReadBenchFile(OMBREL_SCRIPT_OBX));
    int replaced = 0;
    for (auto _ : state) {
        replaced = ReplaceName(script.document);
        state.PauseTiming();
        script.document.Undo();
        state.ResumeTiming();
    }
    state.counters["replaced"] = replaced;
    state.counters["chars"] = script.document.GetSPText()->TextLength();
}
BENCHMARK(ReplaceAllOf600Pages)->Unit(benchmark::kMillisecond);

void UndoReplaceAllOf600Pages(benchmark::State& state)
{
    const StProgramEngine engine;
    ScriptDocument script(ReadBenchFile(OMBREL_SCRIPT_OBX));
    const int before = script.document.GetSPText()->TextLength();
    int replaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        replaced = ReplaceName(script.document);
        state.ResumeTiming();
        script.document.Undo();
    }
    if (script.document.GetSPText()->TextLength() != before)
        state.SkipWithError("the Undo left the script changed");
    state.counters["replaced"] = replaced;
}
BENCHMARK(UndoReplaceAllOf600Pages)->Unit(benchmark::kMillisecond);

} // namespace
