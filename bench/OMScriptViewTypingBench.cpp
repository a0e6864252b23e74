// Typing into the middle of the 120-, 600- and 1,200-page script in a script window's script panel, and taking the typed
// letters away again with Backspace: every key comes through the window as the window system sends it, and the script
// lays out, paginates and draws again before the next one.
#include "bench/BenchProgramEngine.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "platform/framework/LApplication.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Macintosh/ScriptPanelWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One timed pass sends this many keys; the same count drives typing and deleting, so one pass of
// Backspaces takes away exactly what one pass of TypeKeys put in.
constexpr int kKeys = 1000;
constexpr const char* kWords = "the quick brown fox jumps over the lazy dog ";

// Sends only a key press, no release, straight to the window, and returns once the run loop has
// nothing left to do. Without that wait the work of several keys could pile up and be done
// together, and the time per key would mean little.
void SendKey(QWindow& window, int key, char letter)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(letter)));
    QApplication::sendEvent(&window, &press);
    RunLoop::Instance().RunUntilIdle();
}

void TypeKeys(QWindow& window)
{
    const std::string words(kWords);
    for (int key = 0; key < kKeys; ++key) {
        // The 44 characters of kWords repeat, so key 44 is again the first "t", and 1000 keys make
        // 22 whole rounds and 32 letters more.
        const char letter = words[static_cast<std::size_t>(key) % words.size()];
        // Qt's codes for letters and the space equal the upper-case character: "t" gives 0x54,
        // which is Qt::Key_T.
        SendKey(window, QChar(letter).toUpper().unicode(), letter);
    }
}

void Backspaces(QWindow& window)
{
    for (int key = 0; key < kKeys; ++key)
        SendKey(window, Qt::Key_Backspace, '\b');
}

// The end of the paragraph that holds the script's middle character.
std::int32_t MiddleParagraphEnd(OBSPText& text)
{
    const std::string all = text.GetText(gDocumentRangeSpec, false, false);
    // The search starts at the half: in "AB\rCDEF\r", 8 characters long, it starts at 4 and gives
    // 7. That is the offset of the return itself, so text typed there lengthens the paragraph
    // before it.
    return static_cast<std::int32_t>(all.find('\r', all.size() / 2));
}

// Keys given to the script's middle: those sent before the timing starts, then those timed.
void KeysInTheMiddleOfAScript(benchmark::State& state, const char* script, void (*before)(QWindow&),
                              void (*timed)(QWindow&))
{
    const StProgramEngine engine;
    ScriptPanelWindow::RegisterClasses();
    LApplication application;
    OMSPDocument* document = OMSPDocument::Make(&application, OBFileSpec(script));
    if (!document) {
        state.SkipWithError("the script could not be opened");
        return;
    }
    document->GetSPWindow()->Hide();
    auto window = ScriptPanelWindow::Make(*document, Rect{40, 40, 840, 840});
    OBSPText& text = *document->GetSPDocument()->GetSPText();
    const std::int32_t pages = text.PageCount(true);
    const std::int32_t middle = MiddleParagraphEnd(text);
    // Equal ends select nothing and leave an insertion point.
    window->View().GetTextPane()->SelectAndReveal({middle, middle});
    RunLoop::Instance().RunUntilIdle();
    QWindow& keys = *GetWindowWidget(window->GetMacWindow())->windowHandle();
    if (before)
        before(keys);
    for (auto _ : state)
        timed(keys);
    state.counters["pages"] = pages;
    // The rate is keys per second; inverted it becomes seconds per key, so 1000 keys in 2 seconds
    // report 0.002.
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(state.iterations()) * kKeys,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The window was made over the document, so it goes before the document closes.
    window.reset();
    document->DoClose();
}

void TypeInTheMiddleOfAScript(benchmark::State& state, const char* script)
{
    KeysInTheMiddleOfAScript(state, script, nullptr, TypeKeys);
}
BENCHMARK_CAPTURE(TypeInTheMiddleOfAScript, 120_pages, OMBREL_SCRIPT_120_OBX)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(TypeInTheMiddleOfAScript, 600_pages, OMBREL_SCRIPT_OBX)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(TypeInTheMiddleOfAScript, 1200_pages, OMBREL_SCRIPT_1200_OBX)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The letters deleted are those typed untimed beforehand. This holds for a single iteration; a
// second would delete the script's own text.
void BackspaceInTheMiddleOfAScript(benchmark::State& state, const char* script)
{
    KeysInTheMiddleOfAScript(state, script, TypeKeys, Backspaces);
}
BENCHMARK_CAPTURE(BackspaceInTheMiddleOfAScript, 120_pages, OMBREL_SCRIPT_120_OBX)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BackspaceInTheMiddleOfAScript, 600_pages, OMBREL_SCRIPT_OBX)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BackspaceInTheMiddleOfAScript, 1200_pages, OMBREL_SCRIPT_1200_OBX)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
