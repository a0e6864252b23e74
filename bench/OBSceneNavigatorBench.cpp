// The scene navigator's table on a 600-page script: its rows built again and sorted again by Location, as at a click
// on that column's header; and on the 120-, 600- and 1,200-page scripts, the table brought up to date after a key
// typed into a scene heading or an action in the middle of the script, as at a pause in typing.
#include "bench/BenchScriptLengths.h"
#include "bench/BenchScriptFixture.h"
#include "tests/support/MemoryPrefs.h"

#include "Common/scene-navigator/OBSceneDynamic.h"
#include "Common/scene-navigator/OBSceneDynamicTable.h"
#include "Common/scene-panes/OBScriptPaneInterface.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "TxeText/Common/editing/OBDisplayPane.h"

#include <benchmark/benchmark.h>

namespace {

class BenchNavigatorTable : public OBSceneDynamicTable {
public:
    std::vector<OBTableColumn> GetVisibleColumns() override { return {}; }
    std::string GetSortColumn() override { return mSortColumn; }
    bool IsAscending() override { return true; }
    bool IsShowing() override { return true; }
    void SetSort(const std::string& name, bool) override { mSortColumn = name; }
    void RemoveAllColumns() override {}
    void AddColumn(const OBTableColumn&) override {}
    void RemoveColumn(const std::string&) override {}
    void SelectRow(int) override {}
    void ScrollRowToVisible(int) override {}
    void ScrollToLastColumn() override {}
    void DeselectAll() override {}
    int GetColumnIndex(const std::string&) override { return 0; }
    void SetRowCount(int count) override { mRows = count; }

    std::string mSortColumn = kOrder;
    int mRows = 0;
};

class BenchScriptPane : public OBDisplayPane, public OBScriptPaneInterface {
public:
    explicit BenchScriptPane(OBScript& script) : mScript(script) {}
    std::vector<OBParagraphRef> GetSelectedSceneRefs() override { return {}; }
    OBParagraphRef GetCurrentSceneRef() override { return {}; }
    OBScript* GetScript() override { return &mScript; }
    void RefreshScene(const OBParagraphRef&) override {}

private:
    OBScript& mScript;
};

class BenchDisplayMgr : public OBDisplayMgr {
public:
    explicit BenchDisplayMgr(OBDisplayPane& pane) : mPane(pane) {}
    OBTextDisplay* GetActiveDisplay() override { return nullptr; }
    OBDisplayPane* GetActiveDisplayPane() override { return &mPane; }

private:
    OBDisplayPane& mPane;
};

void RebuildNavigatorOf600Pages(benchmark::State& state)
{
    BenchScript script(OMBREL_SCRIPT_TSV);
    script.Script().SceneListChanged();
    BenchScriptPane pane(script.Script());
    const BenchDisplayMgr displays(pane);
    BenchNavigatorTable table;
    for (auto _ : state)
        table.Rebuild();
    state.counters["scenes"] = table.mRows;
}
BENCHMARK(RebuildNavigatorOf600Pages)->Unit(benchmark::kMillisecond);

void ResortNavigatorByLocationOf600Pages(benchmark::State& state)
{
    BenchScript script(OMBREL_SCRIPT_TSV);
    script.Script().SceneListChanged();
    BenchScriptPane pane(script.Script());
    const BenchDisplayMgr displays(pane);
    // A sort is kept in the settings: never the user's.
    InstallMemoryPrefs();
    BenchNavigatorTable table;
    table.Rebuild();
    for (auto _ : state) {
        state.PauseTiming();
        table.SetSort(OBSceneDynamicTable::kOrder, true);
        table.Resort();
        table.SetSort(OBSceneDynamicTable::kLocation, true);
        state.ResumeTiming();
        table.Resort();
    }
    state.counters["scenes"] = table.mRows;
    RemoveMemoryPrefs();
}
BENCHMARK(ResortNavigatorByLocationOf600Pages)->Unit(benchmark::kMillisecond);

// Only the deferred work that follows the key is timed: the scene list and the table brought up to date. The key is
// typed a character into the middle scene's heading, or into the paragraph after it, and taken out again untimed.
void NavigatorAfterAKey(benchmark::State& state, std::int32_t offsetInScene)
{
    BenchScript script(ScriptTsvOfPages(state.range(0)));
    script.Script().SceneListChanged();
    BenchScriptPane pane(script.Script());
    const BenchDisplayMgr displays(pane);
    auto table = std::make_shared<BenchNavigatorTable>();
    OBSceneDynamic dynamic(table);
    dynamic.Refresh();
    OBSPText& text = *script.Script().GetText();
    const std::int32_t scene = script.Script().GetSceneCount() / 2;
    const std::int32_t heading = script.Script().GetScene(scene).Range().mStart;
    const std::int32_t at = offsetInScene < 0 ? heading + 2 : text.ParagraphWithoutReturn(heading).mEnd + 2;
    OBNotificationCenter& center = OBNotificationCenter::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        text.InsertText("E", OBRangeSpec(at), true, false);
        state.ResumeTiming();
        center.Perform();
        state.PauseTiming();
        text.DeleteText(OBRangeSpec(at, at + 1));
        center.Perform();
        state.ResumeTiming();
    }
    state.counters["scenes"] = table->mRows;
}
// The argument is the script's length in pages.
BENCHMARK_CAPTURE(NavigatorAfterAKey, InAHeading, -1)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NavigatorAfterAKey, InAnAction, 1)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
