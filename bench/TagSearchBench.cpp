// The tagging program's main window on the 600-page script, every cue tagged: a prop tagged in one scene and,
// as the preferences say, in every other scene that holds it, without asking.
#include "bench/BenchTagWindow.h"

#include "tagging/model/CurrentSelectionData.h"
#include "tagging/model/Document.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr const char* kProp = "revolver";

void TagInEveryScene(benchmark::State& state)
{
    ScriptInWindow fixture;
    App& app = fixture.app;
    app.Prefs().ConfirmPref = 0;
    app.Prefs().SearchPref = 1;
    auto& scenes = fixture.window.Named<SceneListBox>("SceneHeadingLB");
    const ScriptParagraphListManager& paragraphs = app.Doc().ParagraphList;
    // The first scene that holds the prop, with it found there as the user would select it.
    int startRow = -1;
    CurrentSelectionData found;
    for (int row = 0; row < scenes.ListCount() && startRow < 0; ++row) {
        const std::int32_t heading = paragraphs.GetParagraphOffsetByID(std::stoi(scenes.Cell(row, 0)));
        if (paragraphs.DoesSceneContainText(heading, kProp, found))
            startRow = row;
    }
    if (startRow < 0) {
        state.SkipWithError("the script holds no revolver");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        scenes.SetListIndex(startRow);
        app.SetCurrentSelection(found.GetWhichField(), found.GetParagraphID(), found.GetSelStart(),
                                found.GetSelLength(), found.GetSelText());
        app.CurrentSelection().SetElementText(kProp);
        state.ResumeTiming();
        fixture.window.AddElementToList("Props");
    }
    const std::int32_t element = app.Doc().ZAZElementList.GetElementIDByText(kProp);
    std::vector<std::shared_ptr<ScriptParagraph>> tagged;
    app.Doc().ElementSceneList.GetAllScenesForElement(element, tagged);
    state.counters["scenes"] = static_cast<double>(scenes.ListCount());
    state.counters["tagged"] = static_cast<double>(tagged.size());
}

} // namespace

BENCHMARK(TagInEveryScene)->Unit(benchmark::kMillisecond);
