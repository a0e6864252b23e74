// The cards panel of the 600-page script beside its script panel: made and drawn once, then laid out again four
// across and drawn.
#include "bench/BenchProgramEngine.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBScript.h"
#include "Common/split-view/OBView.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/scene-panes/OMIndexCardPane.h"
#include "Macintosh/scene-panes/OMIndexCardsView.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "platform/LApplication.h"
#include "platform/RunLoop.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

double SecondsOf(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void CardsPanelOf600Pages(benchmark::State& state)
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
    OMSPWindow& window = *document->GetSPWindow();
    OMSplitView& split = *window.GetSplitView();
    double made = 0;
    double fourAcross = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        split.SetSplitMode(OBSplitView::kSideBySide);
        split.SetPanel(OBPanel::kSecond, OBView::kIndexCardsPanel, 0);
        window.DrawPanes();
        made = SecondsOf(start);
        OMIndexCardPane& cards = *dynamic_cast<OMIndexCardsView&>(*split.GetSecondPanel()).GetCardPane();
        start = std::chrono::steady_clock::now();
        cards.SetCardsAcross(4);
        window.DrawPanes();
        fourAcross = SecondsOf(start);
        state.counters["scenes"] = cards.GetSceneCount();
    }
    state.counters["made_and_drawn_ms"] = made * 1000;
    state.counters["four_across_ms"] = fourAcross * 1000;
    document->DoClose();
    RunLoop::Instance().RunUntilIdle();
}
BENCHMARK(CardsPanelOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
