// The tagging program's main window on the 600-page script, every cue tagged: the category list refilled for
// a scene, and the element lists loaded for the cast in each all-elements mode.
#include "bench/BenchTagWindow.h"

#include "tagging/mainwindow/AllElementsControlGroup.h"
#include "tagging/mainwindow/AllElementsListBox.h"

#include <benchmark/benchmark.h>

namespace {

void DisplayCategoriesTagScript(benchmark::State& state)
{
    ScriptInWindow fixture;
    for (auto _ : state)
        fixture.window.DisplayCategories();
    state.counters["cues"] = static_cast<double>(fixture.cues);
}

void LoadElementListBoxTagScript(benchmark::State& state)
{
    ScriptInWindow fixture;
    auto& all = fixture.window.Named<AllElementsControlGroup>("AECG").AllElementLB();
    all.ListMode = static_cast<int>(state.range(0));
    const std::int32_t cast = fixture.app.Doc().ZAZCategoryList.GetCategoryByName("Cast Members");
    for (auto _ : state)
        fixture.window.LoadElementListBox(cast);
    state.counters["cues"] = static_cast<double>(fixture.cues);
    state.counters["rows"] = all.ListCount();
}

} // namespace

BENCHMARK(DisplayCategoriesTagScript)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadElementListBoxTagScript)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
