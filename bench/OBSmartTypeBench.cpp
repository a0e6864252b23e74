// Smart type on a 600-page script: rebuilding a list from the whole script, and the time from a key typed in a
// character cue or a scene heading at the end of the script to its suggestion ready to draw.
#include "bench/BenchScriptFixture.h"

#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Common/smart-type/OBSmartTypeMgrImp.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"

#include <benchmark/benchmark.h>

namespace {

void RebuildList(benchmark::State& state, std::int32_t kind)
{
    BenchScript script(OMBREL_SCRIPT_TSV);
    OBSPText& text = *script.Script().GetText();
    for (auto _ : state)
        OBSmartTypeLists::Rebuild(text, kind);
    state.counters["names"] = static_cast<double>(OBSmartTypeLists::Names(text.Data().Data(), kind).size());
}
BENCHMARK_CAPTURE(RebuildList, Characters, OBSmartTypeLists::kCharacters)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RebuildList, Locations, OBSmartTypeLists::kLocations)->Unit(benchmark::kMillisecond);

// Types the first letter of a listed name into a new empty paragraph of the element at the script's end, then
// takes it out again with the timer stopped.
void KeyToSuggestion(benchmark::State& state, std::int32_t elementType, std::int32_t kind)
{
    BenchScript script(OMBREL_SCRIPT_TSV);
    OBSPText& text = *script.Script().GetText();
    OBSmartTypeLists::Rebuild(text, kind);
    if (elementType == OBElement::kSceneHeading)
        OBSmartTypeLists::Rebuild(text, OBSmartTypeLists::kSceneIntros);
    const std::int32_t end = text.TextLength();
    text.SetSelection(OBRangeSpec(end), 0);
    text.InsertAtSelection("\r");
    text.SetElement(*script.Script().GetElements().FindByType(elementType), gSelectionRangeSpec, false);
    OBSmartTypeMgrImp manager(std::make_unique<OBSmartTypeWindow>());
    OBSmartTypeMgr::Install(&manager);
    const char letter = OBSmartTypeLists::Names(text.Data().Data(), elementType == OBElement::kCharacter
                                                                        ? OBSmartTypeLists::kCharacters
                                                                        : OBSmartTypeLists::kSceneIntros)
                            .front()
                            .front();
    for (auto _ : state) {
        OBKeyEvent key(false, false, false, OBClock::Time{}, OBKey(letter, 0));
        text.HandleKey(key);
        benchmark::DoNotOptimize(manager.GetCompletionRemainder());
        state.PauseTiming();
        manager.Reset();
        text.DeleteText(OBRangeSpec(end + 1, end + 2));
        text.SetSelection(OBRangeSpec(end + 1), 0);
        state.ResumeTiming();
    }
    OBSmartTypeMgr::Install(nullptr);
}
BENCHMARK_CAPTURE(KeyToSuggestion, InACue, OBElement::kCharacter, OBSmartTypeLists::kCharacters)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyToSuggestion, InAHeading, OBElement::kSceneHeading, OBSmartTypeLists::kLocations)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
