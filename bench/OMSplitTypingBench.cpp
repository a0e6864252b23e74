// Typing into the middle of the 120-page script in the first of two script panels side by side, each wide enough to
// centre the page at its own width, both showing the typing: every key is drawn in either panel, the text bound to
// the surface of one after the other.
#include "bench/BenchProgramEngine.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/split-view/OBSplitView.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/documents/OMTextView.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/script-window/OMSplitView.h"
#include "Macintosh/sheets-dialogs/OMDialogClasses.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/LApplication.h"
#include "platform/LCommander.h"
#include "platform/MacWindows.h"
#include "platform/RunLoop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kKeys = 1000;
constexpr const char* kWords = "the quick brown fox jumps over the lazy dog ";

void TypeKey(QWindow& window, char letter)
{
    QKeyEvent press(QEvent::KeyPress, QChar(letter).toUpper().unicode(), Qt::NoModifier, QString(QChar(letter)));
    QApplication::sendEvent(&window, &press);
    RunLoop::Instance().RunUntilIdle();
}

void TypeBesideAWiderPanel(benchmark::State& state)
{
    const StProgramEngine engine;
    RegisterDialogClasses();
    OMSPWindow::RegisterClasses();
    LApplication application;
    OMSPDocument* document = OMSPDocument::Make(&application, OBFileSpec(OMBREL_SCRIPT_120_OBX));
    if (!document) {
        state.SkipWithError("the script could not be opened");
        return;
    }
    OMSPWindow& window = *document->GetSPWindow();
    QWidget& widget = *GetWindowWidget(window.GetMacWindow());
    widget.resize(1900, 900);
    RunLoop::Instance().RunUntilIdle();
    OBSPText& text = *document->GetSPDocument()->GetSPText();
    const std::int32_t pages = text.PageCount(true);
    const std::string all = text.GetText(gDocumentRangeSpec, false, false);
    const auto middle = static_cast<std::int32_t>(all.find('\r', all.size() / 2));
    OMSplitView& split = *window.GetSplitView();
    OMTxeTextPP& pane = *dynamic_cast<OMTextView&>(*split.GetActivePanel()).GetTextPane();
    pane.SelectAndReveal({middle, middle});
    // The second panel takes the first one's scroll position.
    split.SetSplitMode(OBSplitView::kSideBySide);
    split.SetSplitterPosition(800, true);
    LCommander::SwitchTarget(&pane);
    RunLoop::Instance().RunUntilIdle();
    QWindow& keys = *widget.windowHandle();
    const std::string words(kWords);
    for (auto _ : state)
        for (int key = 0; key < kKeys; ++key)
            TypeKey(keys, words[static_cast<std::size_t>(key) % words.size()]);
    state.counters["pages"] = pages;
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(state.iterations()) * kKeys,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    document->DoClose();
    RunLoop::Instance().RunUntilIdle();
}
BENCHMARK(TypeBesideAWiderPanel)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
