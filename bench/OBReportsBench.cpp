// The statistics, character and script note reports of the 600-page script, each run as the report command runs it,
// in steps under a progress window (one that draws nothing here), into a new rich text. Goal: under a second each.
#include "bench/BenchScriptFixture.h"
#include "tests/TxeText/Common/AnsweringDialogs.h"
#include "tests/support/MemoryPrefs.h"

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

class SilentProgress : public OBProgressDialog {
public:
    void StartRange(std::pair<std::int32_t, std::int32_t>) override {}
    void AddProgress(std::int32_t) override {}
    void SetPercent(std::int32_t) override {}
    void SetMessage(const std::string&) override {}
    bool IsCancelled() const override { return false; }
    void SetRange(std::int32_t, std::int32_t) override {}
    void Increment(std::int32_t) override {}
    void SetValue(std::int32_t) override {}
};

class SilentDialogs : public AnsweringDialogs {
public:
    std::unique_ptr<OBProgressDialog> CreateProgressDialog(const std::string&, bool, bool) override
    {
        return std::make_unique<SilentProgress>();
    }
};

template <class Prefs> void RunReportOf600Pages(benchmark::State& state, std::int32_t kind, const char* character)
{
    BenchScript script(OMBREL_SCRIPT_TSV);
    // In place of the platform's dialogs, installed before main.
    delete OBDialogFactory::Instance();
    new SilentDialogs;
    InstallMemoryPrefs();
    for (auto _ : state) {
        OBRTText result(nullptr, nullptr);
        Prefs prefs;
        if constexpr (std::is_same_v<Prefs, OBCharacterReportPrefs>)
            prefs.SetCharacterName(character);
        OBReportImp::Create(kind, *script.Script().GetText(), result, prefs, "synth600.obx")->Run();
        state.counters["report characters"] = result.TextLength();
    }
    RemoveMemoryPrefs();
    delete OBDialogFactory::Instance();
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

BENCHMARK_MAIN();
