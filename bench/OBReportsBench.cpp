// The statistics, character and script note reports of the 600-page script, each run as the report command runs it,
// under its progress window, into a new rich text. Goal: under a second each.
#include "bench/BenchScriptFixture.h"

#include "Common/rich-text/OBRTText.h"
#include "Common/script-reports/OBCharacterReportPrefs.h"
#include "Common/script-reports/OBReportImp.h"
#include "Common/script-reports/OBScriptNoteReportPrefs.h"
#include "Common/script-reports/OBStatisticsReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

template <class Prefs> void RunReportOf600Pages(benchmark::State& state, std::int32_t kind, const char* character)
{
    BenchScript script(OMBREL_SCRIPT_TSV);
    for (auto _ : state) {
        OBRTText result(nullptr, nullptr);
        Prefs prefs;
        if constexpr (std::is_same_v<Prefs, OBCharacterReportPrefs>)
            prefs.SetCharacterName(character);
        OBReportImp::Create(kind, *script.Script().GetText(), result, prefs, "synth600.obx")->Run();
        state.counters["report characters"] = result.TextLength();
    }
}

void StatisticsReportOf600Pages(benchmark::State& state)
{
    RunReportOf600Pages<OBStatisticsReportPrefs>(state, 2606, nullptr);
}
BENCHMARK(StatisticsReportOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

// The generated script's most frequent speaker.
void CharacterReportOf600Pages(benchmark::State& state)
{
    RunReportOf600Pages<OBCharacterReportPrefs>(state, OBReportImp::kCharacterReport, "MAYA");
}
BENCHMARK(CharacterReportOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

void ScriptNoteReportOf600Pages(benchmark::State& state)
{
    RunReportOf600Pages<OBScriptNoteReportPrefs>(state, OBReportImp::kScriptNoteReport, nullptr);
}
BENCHMARK(ScriptNoteReportOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
