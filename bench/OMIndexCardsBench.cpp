// The scene panels of the 600-page script beside its script panel: the cards made and drawn once, then laid out
// again four across and drawn; the outline, all three lines shown, made and drawn, then narrowed and drawn. The
// split that makes room for them is timed apart.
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
#include "platform/LApplication.h"
#include "platform/RunLoop.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

double SecondsOf(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the benchmark's body over the script's window, the script opened once.
void OverTheScript(benchmark::State& state, const std::function<void(OMSPWindow&)>& body)
{
    const StProgramEngine engine;
    RegisterDialogClasses();
    OMSPWindow::RegisterClasses();
    LApplication application;
    OMSPDocument* document = OMSPDocument::Make(&application, OBFileSpec(OMBREL_SCRIPT_OBX));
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

} // namespace
