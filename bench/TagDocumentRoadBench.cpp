// The tagging program's document road on the 600-page script: opened and shown in the main window with every
// character cue tagged as the cast, and saved whole with its tags.
#include "bench/BenchResidentMemory.h"
#include "bench/BenchTagWindow.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The program's start-up, with its preferences (cues tagged at an open) in a folder of their own.
struct StartedProgram {
    StartedProgram() : app(FolderItem(folder.Path() + "Info.json"), FolderItem(folder.Path()))
    {
        app.SetMainWindow([this]() -> MainWindowCommands& { return window; });
        app.Event_Open();
        app.AutoQuit = false;
        window.Init();
    }

    // Opened and shown as a script handed to the program is.
    void Open()
    {
        if (!window.ReadOBXFile(FolderItem(OMBREL_SCRIPT_OBX)))
            throw std::runtime_error("the script was not opened");
        window.DisplayDocument(true);
    }

    FailingUser user;
    InfoFolder folder;
    App app;
    MainWindow window;
};

void OpenAndDisplayTagScript(benchmark::State& state)
{
    StartedProgram program;
    for (auto _ : state) {
        program.Open();
        state.PauseTiming();
        program.app.Doc().SetDirty(false);
        program.window.CloseFile();
        state.ResumeTiming();
    }
    program.Open();
    state.counters["instances"] = static_cast<double>(program.app.Doc().ElementInstanceList.List().size());
}
BENCHMARK(OpenAndDisplayTagScript)->Unit(benchmark::kMillisecond);

void SaveDisplayedTagScript(benchmark::State& state)
{
    StartedProgram program;
    program.Open();
    const FolderItem copy(std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                          "/tag-road-bench.obx");
    if (!program.app.OBXFile->SaveXMLAs(copy, program.app.Doc()))
        state.SkipWithError("the script was not saved");
    for (auto _ : state)
        if (!program.window.SaveOBXDocument())
            state.SkipWithError("the script was not saved");
    copy.Delete();
}
BENCHMARK(SaveDisplayedTagScript)->Unit(benchmark::kMillisecond);

// The whole process once the script is open and shown, and what opening it added; run alone, as the figure of the
// whole process holds what the benchmarks before it left resident.
void ResidentMemoryAfterOpeningTagScript(benchmark::State& state)
{
    StartedProgram program;
    for (auto _ : state) {
        const double before = StatusKilobytes("VmRSS");
        program.Open();
        const double after = StatusKilobytes("VmRSS");
        state.counters["resident_MB"] = after / 1024;
        state.counters["added_MB"] = (after - before) / 1024;
    }
}
BENCHMARK(ResidentMemoryAfterOpeningTagScript)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
