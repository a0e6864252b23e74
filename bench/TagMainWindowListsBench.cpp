// The tagging program's main window on the 600-page script, every cue tagged: the category list refilled for
// a scene, and the element lists loaded for the cast in each all-elements mode.
#include "bench/BenchTagScript.h"

#include "tagging/mainwindow/AllElementsControlGroup.h"
#include "tagging/mainwindow/AllElementsListBox.h"
#include "tagging/mainwindow/MainWindow.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/shell/App.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// The application reads its version from here.
struct InfoFolder : TemporaryFolder {
    InfoFolder() { Write("Info.json", R"({"LongVersion": "1.0"})"); }
};

// The script's document in the window, one scene-list row a scene heading; the middle scene chosen.
struct ScriptInWindow {
    ScriptInWindow() : app(FolderItem(folder.Path() + "Info.json"), FolderItem(folder.Path()))
    {
        app.AutoQuit = false;
        cues = TagEveryCue(script.document);
        auto document = std::make_unique<Document>();
        document->TakeLists(script.document, Document::kAllLists);
        const std::int32_t heading = document->ParagraphList.SceneHeadingCode();
        window.SetDocument(std::move(document));
        window.SetColumnWidths();
        auto& scenes = window.Named<SceneListBox>("SceneHeadingLB");
        for (const auto& paragraph : app.Doc().ParagraphList.List()) {
            if (paragraph->GetElementType() != heading)
                continue;
            char key[16];
            std::snprintf(key, sizeof key, "%08d", static_cast<int>(paragraph->GetParagraphID()));
            scenes.AddRow(key);
        }
        scenes.SetListIndex(scenes.ListCount() / 2);
    }

    InfoFolder folder;
    OpenScript script;
    App app;
    MainWindow window;
    std::size_t cues = 0;
};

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
