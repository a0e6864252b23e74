// The reports of the 600-page script, each run as the report command runs it, in steps under a progress window (one
// that draws nothing here), into a new rich text, or a new script for the script report's script form. Goal: under a
// second each.
#include "bench/BenchScriptFixture.h"
#include "bench/BenchSilentDialogs.h"
#include "tests/support/MemoryPrefs.h"

#include "Common/rich-text/OBRTText.h"
#include "Common/elements/OBElement.h"
#include "Common/script-reports/OBCastReportPrefs.h"
#include "Common/script-reports/OBCharacterReportPrefs.h"
#include "Common/script-reports/OBLocationReportPrefs.h"
#include "Common/script-reports/OBReportImp.h"
#include "Common/script-reports/OBSceneReportPrefs.h"
#include "Common/script-reports/OBScriptNoteReportPrefs.h"
#include "Common/script-reports/OBScriptReportPrefs.h"
#include "Common/script-reports/OBStatisticsReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/characters/OBCharacter.h"
#include "Common/script-text/typing/OBCharacterElement.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <set>
#include <type_traits>

namespace {

// The script's character list, as typing its cues would have made it.
void ListCharacters(OBSPText& text)
{
    std::set<std::string> names;
    for (std::int32_t offset = 0; offset < text.TextLength(); offset = text.ParagraphRangeAt(offset).mEnd) {
        if (text.ElementTypeAt(OBRangeSpec(offset)) == OBElement::kCharacter)
            names.insert(OBCharacterElement::NameFromCue(
                text.GetText(OBRangeSpec(text.ParagraphWithoutReturn(offset)), false, true), true));
    }
    for (const std::string& name : names)
        text.Data().Data().mSmartTypeCharacters.emplace_back(name);
}

template <class Prefs>
void RunReportOf600Pages(benchmark::State& state, std::int32_t kind, const std::function<void(Prefs&)>& setUp = {})
{
    BenchScript script(OMBREL_SCRIPT_TSV);
    OBSPText& text = *script.Script().GetText();
    ListCharacters(text);
    // In place of the platform's dialogs, installed before main.
    delete OBDialogFactory::Instance();
    new SilentDialogs;
    InstallMemoryPrefs();
    for (auto _ : state) {
        Prefs prefs;
        if (setUp)
            setUp(prefs);
        OBRTText rich(nullptr, nullptr);
        OBScript copy;
        copy.CompleteElements();
        bool scriptForm = false;
        if constexpr (std::is_same_v<Prefs, OBScriptReportPrefs>)
            scriptForm = prefs.GetOutputKind() == 0;
        OBMultiPageText& result = scriptForm ? static_cast<OBMultiPageText&>(*copy.GetText()) : rich;
        OBReportImp::Create(kind, text, result, prefs, "synth600.obx")->Run();
        state.counters["report characters"] = result.TextLength();
    }
    RemoveMemoryPrefs();
    delete OBDialogFactory::Instance();
}

void StatisticsReportOf600Pages(benchmark::State& state)
{
    RunReportOf600Pages<OBStatisticsReportPrefs>(state, 2606);
}
BENCHMARK(StatisticsReportOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

// The generated script's most frequent speaker.
void CharacterReportOf600Pages(benchmark::State& state)
{
    RunReportOf600Pages<OBCharacterReportPrefs>(state, OBReportImp::kCharacterReport,
                                                [](auto& prefs) { prefs.SetCharacterName("MAYA"); });
}
BENCHMARK(CharacterReportOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

void ScriptNoteReportOf600Pages(benchmark::State& state)
{
    RunReportOf600Pages<OBScriptNoteReportPrefs>(state, OBReportImp::kScriptNoteReport);
}
BENCHMARK(ScriptNoteReportOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

// The outline that orders locations by their number of scenes, the most demanding of the sorts.
void LocationReportOf600Pages(benchmark::State& state)
{
    RunReportOf600Pages<OBLocationReportPrefs>(state, OBReportImp::kLocationReport, [](auto& prefs) {
        prefs.SetSortChoice(OBReportImp::OmbrelString(89));
    });
}
BENCHMARK(LocationReportOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

void CastReportOf600Pages(benchmark::State& state)
{
    RunReportOf600Pages<OBCastReportPrefs>(state, OBReportImp::kCastReport);
}
BENCHMARK(CastReportOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

void SceneReportOf600Pages(benchmark::State& state)
{
    RunReportOf600Pages<OBSceneReportPrefs>(state, OBReportImp::kSceneReport, [](auto& prefs) {
        prefs.SetSortChoice(OBReportImp::OmbrelString(104));
    });
}
BENCHMARK(SceneReportOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

// Dialogue only: scene headings, action and transitions left out.
void ScriptReportOf600Pages(benchmark::State& state, std::int32_t outputKind)
{
    RunReportOf600Pages<OBScriptReportPrefs>(state, OBReportImp::kScriptReport, [outputKind](auto& prefs) {
        OBElementList excluded;
        excluded.GetElements().resize(3);
        excluded.GetElements()[0].SetName("Scene Heading");
        excluded.GetElements()[1].SetName("Action");
        excluded.GetElements()[2].SetName("Transition");
        prefs.SetExcludedElements(excluded);
        prefs.SetOutputKind(outputKind);
    });
}
BENCHMARK_CAPTURE(ScriptReportOf600Pages, ScriptForm, 0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(ScriptReportOf600Pages, TextForm, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
