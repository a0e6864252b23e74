// The program as a user starts it, each run a process of its own on the offscreen platform: from the command line
// to its first drawn window, with no file and with the 120-, 600- and 1,200-page scripts in either of their forms,
// and Ctrl+End in each script's window up to the window drawn at the end, the whole script then laid out. A window
// other than the document's (a progress window, say) shown on the way fails the run. Each also reports the most the
// process held resident (peak_MB, the highest run), beside which a bare Qt Widgets window's start gives the
// toolkit's floor.
#include "bench/BenchScriptLengths.h"
#include "bench/BenchProgramEngine.h"
#include "bench/BenchScriptDocument.h"
#include "Common/file-formats/OBOBRFormat.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/prefs/OBPreference.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/OmbrelProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The first-draw plugin's argument: the window's title, and "end" to press Ctrl+End there.
struct Run {
    std::string title;
    std::vector<std::string> arguments;
    bool scrollToEnd = false;
};

// The setting by which the plugin writes the most the process held resident into the file.
std::string PeakSetting(const std::string& file)
{
    return "OMBREL_FIRSTDRAW_PEAK=" + file;
}

// What the plugin wrote there, in kilobytes; 0 when the process ended without it.
long PeakKilobytes(const std::string& file)
{
    const std::string written = TemporaryFolder::Read(file);
    return written.empty() ? 0 : std::stol(written);
}

// The notice that a binary script is in the older format, as a user turns it off: it is no window of the opening.
void TurnOffOlderFormatNotice()
{
    delete OBPreferencesFactory::Instance();
    new OBFilePreferencesFactory("ombrel");
    OBPreference().SetBool("Show Import To " + OBOBRFormat().GetDescription(), false);
    delete OBPreferencesFactory::Instance();
}

// The process's own settings and folders, and the plugin that ends it; what it wrote on its output. The highest
// peak gains the run's when it is higher.
std::string RunOnce(benchmark::State& state, const Run& run, Clock::duration& took, long& highestKilobytes)
{
    const TemporaryFolder folder;
    TurnOffOlderFormatNotice();
    const OmbrelProcess::Folders folders{folder.Path() + "config", folder.Path() + "data", folder.Path() + "run", {}};
    const std::string peak = folder.Path() + "peak";
    const std::vector<std::string> settings{
        "QT_PLUGIN_PATH=" OMBREL_BENCH_PLUGINS,
        "QT_QPA_GENERIC_PLUGINS=ombrelfirstdraw:" + run.title + (run.scrollToEnd ? ":end" : ""), PeakSetting(peak)};
    const Clock::time_point start = Clock::now();
    const OmbrelProcess process =
        OmbrelProcess::StartProgram(OMBREL_PROGRAM, run.arguments, folders, folder.Path() + "process", settings);
    const int status = process.ExitStatus();
    took = Clock::now() - start;
    highestKilobytes = std::max(highestKilobytes, PeakKilobytes(peak));
    const std::string errors = TemporaryFolder::Read(process.errors);
    if (status != 0 || errors.find("other window shown") != std::string::npos)
        state.SkipWithError(("the program ended with " + std::to_string(status) + ": " + errors).c_str());
    return TemporaryFolder::Read(process.output);
}

// The highest of the runs' peaks, given in kilobytes, in mebibytes.
void ReportPeak(benchmark::State& state, long highestKilobytes)
{
    state.counters["peak_MB"] = static_cast<double>(highestKilobytes) / 1024;
}

void TimeToFirstDraw(benchmark::State& state, const Run& run)
{
    long highest = 0;
    for (auto _ : state) {
        Clock::duration took{};
        RunOnce(state, run, took, highest);
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    ReportPeak(state, highest);
}

// The generated script of the page count in the form of the extension; the binary one written once.
std::string ScriptFile(const std::string& extension, std::int64_t pages)
{
    static const TemporaryFolder folder;
    const std::string name = "synth" + std::to_string(pages) + ".";
    if (extension != "obr")
        return ScriptObxOfPages(pages);
    const std::string path = folder.Path() + name + "obr";
    if (!OBFileSpec(path).Exists()) {
        const StProgramEngine engine;
        ScriptDocument script(ReadBenchFile(ScriptObxOfPages(pages)));
        script.document.FindSaveAsFormat("obr").Save(&script.document, OBFileSpec(path), 1);
    }
    return path;
}

void StartToFirstWindow(benchmark::State& state)
{
    TimeToFirstDraw(state, {"Untitled Document", {}});
}
BENCHMARK(StartToFirstWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The toolkit's floor: a process showing one empty Qt Widgets window, ended by the same plugin.
void BareQtWindowToFirstDraw(benchmark::State& state)
{
    const TemporaryFolder folder;
    const OmbrelProcess::Folders folders{folder.Path(), folder.Path(), folder.Path(), {}};
    const std::string peak = folder.Path() + "peak";
    const std::vector<std::string> settings{"QT_PLUGIN_PATH=" OMBREL_BENCH_PLUGINS,
                                            "QT_QPA_GENERIC_PLUGINS=ombrelfirstdraw:Bare window", PeakSetting(peak)};
    long highest = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const OmbrelProcess process =
            OmbrelProcess::StartProgram(BARE_WINDOW_PROGRAM, {}, folders, folder.Path() + "process", settings);
        if (process.ExitStatus() != 0)
            state.SkipWithError("the bare window did not end by itself");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        highest = std::max(highest, PeakKilobytes(peak));
    }
    ReportPeak(state, highest);
}
BENCHMARK(BareQtWindowToFirstDraw)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void OpenScriptToFirstDraw(benchmark::State& state, const char* extension)
{
    const std::string file = ScriptFile(extension, state.range(0));
    const std::string title = "synth" + std::to_string(state.range(0)) + "." + extension;
    TimeToFirstDraw(state, {title, {file}});
}
BENCHMARK_CAPTURE(OpenScriptToFirstDraw, obx, "obx")
    ->Arg(120)->Arg(600)->Arg(1200)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScriptToFirstDraw, obr, "obr")
    ->Arg(120)->Arg(600)->Arg(1200)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// From the key to the window drawn again, as the plugin timed it inside the program.
void ScrollOpenedScriptToEnd(benchmark::State& state)
{
    const Run run{"synth" + std::to_string(state.range(0)) + ".obx", {ScriptFile("obx", state.range(0))}, true};
    long highest = 0;
    for (auto _ : state) {
        Clock::duration took{};
        const std::string nanoseconds = RunOnce(state, run, took, highest);
        state.SetIterationTime(nanoseconds.empty() ? 0 : std::stod(nanoseconds) / 1e9);
    }
    ReportPeak(state, highest);
}
BENCHMARK(ScrollOpenedScriptToEnd)
    ->Arg(120)->Arg(600)->Arg(1200)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
