// Smart type on a 600-page script: rebuilding a list from the whole script; and on the 120-, 600- and 1,200-page
// scripts, the time from a key typed in a character cue or a scene heading at the end of the script to its suggestion
// ready to draw, and smart type's own share of it.
#include "bench/BenchScriptLengths.h"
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

// A script of the length with a new empty paragraph of the element at its end, the caret in it, the lists it
// completes from rebuilt, and smart type's manager installed.
struct KeyInEmptyParagraph {
    KeyInEmptyParagraph(std::int64_t pages, std::int32_t elementType, std::int32_t kind)
        : script(ScriptTsvOfPages(pages)), text(*script.Script().GetText()), end(text.TextLength())
    {
        OBSmartTypeLists::Rebuild(text, kind);
        if (elementType == OBElement::kSceneHeading)
            OBSmartTypeLists::Rebuild(text, OBSmartTypeLists::kSceneIntros);
        text.SetSelection(OBRangeSpec(end), 0);
        text.InsertAtSelection("\r");
        text.SetElement(*script.Script().GetElements().FindByType(elementType), gSelectionRangeSpec, false);
        // Smart type answers only in the text the writer is typing in.
        text.Activate(true);
        OBSmartTypeMgr::Install(&manager);
        const auto firstKind =
            elementType == OBElement::kCharacter ? OBSmartTypeLists::kCharacters : OBSmartTypeLists::kSceneIntros;
        letter = OBSmartTypeLists::Names(text.Data().Data(), firstKind).front().front();
    }
    ~KeyInEmptyParagraph() { OBSmartTypeMgr::Install(nullptr); }
    KeyInEmptyParagraph(const KeyInEmptyParagraph&) = delete;
    KeyInEmptyParagraph& operator=(const KeyInEmptyParagraph&) = delete;

    OBKeyEvent Key() const { return {false, false, false, OBClock::Time{}, OBKey(letter, 0)}; }
    // The typed letter taken out again and the suggestion dropped.
    void Undo()
    {
        manager.Reset();
        text.DeleteText(OBRangeSpec(end + 1, end + 2));
        text.SetSelection(OBRangeSpec(end + 1), 0);
    }

    BenchScript script;
    OBSPText& text;
    const std::int32_t end;
    OBSmartTypeMgrImp manager{std::make_unique<OBSmartTypeWindow>()};
    char letter = 0;
};

// Types the first letter of a listed name into the empty paragraph, then takes it out again with the timer stopped:
// the whole key, the text's own insert, layout and pagination included.
void KeyToSuggestion(benchmark::State& state, std::int32_t elementType, std::int32_t kind)
{
    KeyInEmptyParagraph typing(state.range(0), elementType, kind);
    std::size_t suggested = 0;
    for (auto _ : state) {
        OBKeyEvent key = typing.Key();
        typing.text.HandleKey(key);
        suggested = typing.manager.GetCompletionRemainder().size();
        state.PauseTiming();
        typing.Undo();
        state.ResumeTiming();
    }
    state.counters["suggested"] = static_cast<double>(suggested);
}

// Smart type's own share of that key: what it does before the text takes the key and after, up to the suggestion;
// the text's insert and its layout, which a key does anyway, are not timed.
void CompletionOfAKey(benchmark::State& state, std::int32_t elementType, std::int32_t kind)
{
    KeyInEmptyParagraph typing(state.range(0), elementType, kind);
    std::size_t suggested = 0;
    for (auto _ : state) {
        const OBKeyEvent key = typing.Key();
        typing.manager.HandleTextKey(key, typing.text);
        state.PauseTiming();
        typing.text.InsertAtSelection(std::string(1, typing.letter));
        typing.text.CaretRect(typing.end + 1);
        state.ResumeTiming();
        typing.manager.AfterTextKey(key, typing.text);
        suggested = typing.manager.GetCompletionRemainder().size();
        state.PauseTiming();
        typing.Undo();
        state.ResumeTiming();
    }
    state.counters["suggested"] = static_cast<double>(suggested);
}
// Each run is short beside the untimed insert and undo, so the runs are counted rather than left to the timer.
BENCHMARK_CAPTURE(CompletionOfAKey, InACue, OBElement::kCharacter, OBSmartTypeLists::kCharacters)
    ->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_CAPTURE(CompletionOfAKey, InAHeading, OBElement::kSceneHeading, OBSmartTypeLists::kLocations)
    ->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMicrosecond)->Iterations(300);

// The argument is the script's length in pages.
BENCHMARK_CAPTURE(KeyToSuggestion, InACue, OBElement::kCharacter, OBSmartTypeLists::kCharacters)
    ->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyToSuggestion, InAHeading, OBElement::kSceneHeading, OBSmartTypeLists::kLocations)
    ->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
