// The scene panels of the 600-page script beside its script panel: the cards made and drawn once, then laid out
// again four across and drawn; the outline, all three lines shown, made and drawn, then narrowed and drawn. The
// split that makes room for them is timed apart. Then the window of the 120-, 600- and 1,200-page scripts split
// stacked and side by side, and drawn, its second script panel showing the same script.
#include "bench/BenchScriptLengths.h"
#include "bench/BenchProgramEngine.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBScript.h"
#include "Common/split-view/OBView.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/scene-panes/OMIndexCardPane.h"
#include "Macintosh/scene-panes/OMIndexCardsView.h"
#include "Macintosh/scene-panes/OMOutlinePane.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "platform/framework/LApplication.h"
#include "platform/toolbox/RunLoop.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

double SecondsOf(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the benchmark's body over the script's window, the script opened once.
void OverTheScript(benchmark::State& state, const std::function<void(OMSPWindow&)>& body,
                   const char* path = OMBREL_SCRIPT_OBX)
{
    const StProgramEngine engine;
    RegisterDialogClasses();
    OMSPWindow::RegisterClasses();
    LApplication application;
    OMSPDocument* document = OMSPDocument::Make(&application, OBFileSpec(path));
    if (!document) {
        state.SkipWithError("the script could not be opened");
        return;
    }
    body(*document->GetSPWindow());
    document->DoClose();
    RunLoop::Instance().RunUntilIdle();
}

// The window split side by side, which first shows a second script panel, then that panel made of the type and
// drawn; the seconds each took, so that the split's cost is not counted as the panel's.
struct SecondPanelSeconds {
    double split = 0;
    double made = 0;
};

SecondPanelSeconds ShowSecondPanel(OMSPWindow& window, int panelType)
{
    SecondPanelSeconds seconds;
    OMSplitView& split = *window.GetSplitView();
    auto start = std::chrono::steady_clock::now();
    split.SetSplitMode(OBSplitView::kSideBySide);
    window.DrawPanes();
    seconds.split = SecondsOf(start);
    start = std::chrono::steady_clock::now();
    split.SetPanel(OBPanel::kSecond, panelType, 0);
    window.DrawPanes();
    seconds.made = SecondsOf(start);
    return seconds;
}

void CardsPanelOf600Pages(benchmark::State& state)
{
    OverTheScript(state, [&state](OMSPWindow& window) {
        SecondPanelSeconds made;
        double fourAcross = 0;
        for (auto _ : state) {
            made = ShowSecondPanel(window, OBView::kIndexCardsPanel);
            OMIndexCardPane& cards =
                *dynamic_cast<OMIndexCardsView&>(*window.GetSplitView()->GetSecondPanel()).GetCardPane();
            const auto start = std::chrono::steady_clock::now();
            cards.SetCardsAcross(4);
            window.DrawPanes();
            fourAcross = SecondsOf(start);
            state.counters["scenes"] = cards.GetSceneCount();
        }
        state.counters["split_ms"] = made.split * 1000;
        state.counters["made_and_drawn_ms"] = made.made * 1000;
        state.counters["four_across_ms"] = fourAcross * 1000;
    });
}
BENCHMARK(CardsPanelOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(1);

void OutlinePanelOf600Pages(benchmark::State& state)
{
    OverTheScript(state, [&state](OMSPWindow& window) {
        SecondPanelSeconds made;
        double resized = 0;
        for (auto _ : state) {
            made = ShowSecondPanel(window, OBView::kOutlinePanel);
            auto& outline = dynamic_cast<OMOutlinePane&>(
                *dynamic_cast<OMIndexCardsView&>(*window.GetSplitView()->GetSecondPanel()).GetScenePane());
            const auto start = std::chrono::steady_clock::now();
            outline.ResizeFrameBy(-120, 0, true);
            window.DrawPanes();
            resized = SecondsOf(start);
            state.counters["scenes"] = outline.GetSceneCount();
        }
        state.counters["split_ms"] = made.split * 1000;
        state.counters["made_and_drawn_ms"] = made.made * 1000;
        state.counters["resized_ms"] = resized * 1000;
    });
}
BENCHMARK(OutlinePanelOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first split of a window, which makes its second panel, and its drawing, once the window has shown its script
// and done its work at idle; a window keeps the panels it made, so each repetition opens the script again.
void SplitWindow(benchmark::State& state, std::int16_t mode)
{
    OverTheScript(
        state,
        [&state, mode](OMSPWindow& window) {
            window.DrawPanes();
            RunLoop::Instance().RunUntilIdle();
            for (auto _ : state) {
                window.GetSplitView()->SetSplitMode(mode);
                window.DrawPanes();
            }
        },
        ScriptObxOfPages(state.range(0)));
}
// The argument is the script's length in pages.
BENCHMARK_CAPTURE(SplitWindow, Stacked, OBSplitView::kStacked)
    ->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(SplitWindow, SideBySide, OBSplitView::kSideBySide)
    ->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace
