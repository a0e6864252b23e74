// The tagging program's script view on the 600-page script, every cue tagged: choosing its longest scene in
// the scene list, in a window that makes its fields then, and again once they are made.
#include "bench/BenchTagWindow.h"

#include "tagging/mainwindow/ScriptCanvas.h"

#include <benchmark/benchmark.h>

namespace {

void Counters(benchmark::State& state, const ScriptInWindow& fixture)
{
    state.counters["paragraphs"] = static_cast<double>(fixture.LongestLength);
    state.counters["cues"] = static_cast<double>(fixture.cues);
}

void ShowLongestSceneFirstTime(benchmark::State& state)
{
    ScriptInWindow fixture;
    for (auto _ : state) {
        state.PauseTiming();
        auto fresh = std::make_unique<MainWindow>();
        fixture.SetUp(*fresh);
        auto& scenes = fresh->Named<SceneListBox>("SceneHeadingLB");
        state.ResumeTiming();
        scenes.SetListIndex(fixture.LongestRow);
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
    Counters(state, fixture);
}

void ShowLongestSceneAgain(benchmark::State& state)
{
    ScriptInWindow fixture;
    auto& scenes = fixture.window.Named<SceneListBox>("SceneHeadingLB");
    scenes.SetListIndex(fixture.LongestRow);
    for (auto _ : state)
        scenes.SetListIndex(fixture.LongestRow);
    Counters(state, fixture);
    state.counters["fields"] =
        static_cast<double>(fixture.window.Named<ScriptCanvasControlGroup>("SCCG").MyScriptCanvas().FieldCount());
}

// A change of scene as the user makes it: between the longest scene and its neighbour, each shown afresh.
void ChangeScene(benchmark::State& state)
{
    ScriptInWindow fixture;
    auto& scenes = fixture.window.Named<SceneListBox>("SceneHeadingLB");
    const int neighbour = fixture.LongestRow > 0 ? fixture.LongestRow - 1 : fixture.LongestRow + 1;
    bool longest = false;
    for (auto _ : state) {
        longest = !longest;
        scenes.SetListIndex(longest ? fixture.LongestRow : neighbour);
    }
    Counters(state, fixture);
}

} // namespace

BENCHMARK(ChangeScene)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowLongestSceneFirstTime)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowLongestSceneAgain)->Unit(benchmark::kMillisecond);
