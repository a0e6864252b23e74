// The tagging program as a user starts it on the 600-page script, a process of its own on the offscreen platform,
// timed from the command line to the first drawing of its window under the script's name, its first scene shown.
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/OmbrelProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

void StartWithScriptToFirstScene(benchmark::State& state)
{
    const TemporaryFolder folder;
    // A copy, as the program saves the tags it adds to the script it opens.
    const std::string script = folder.Path() + "synth600.obx";
    std::filesystem::copy_file(OMBREL_SCRIPT_OBX, script);
    const OmbrelProcess::Folders folders{folder.Path() + "config", folder.Path() + "data", folder.Path() + "run", {}};
    const std::vector<std::string> settings{"QT_PLUGIN_PATH=" OMBREL_BENCH_PLUGINS,
                                            "QT_QPA_GENERIC_PLUGINS=ombrelfirstdraw:synth600.obx"};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const OmbrelProcess process =
            OmbrelProcess::StartProgram(QUENDAR_PROGRAM, {script}, folders, folder.Path() + "process", settings);
        const int status = process.ExitStatus();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (status != 0)
            state.SkipWithError(("the program ended with " + std::to_string(status) + ": " +
                                 TemporaryFolder::Read(process.errors))
                                    .c_str());
    }
}
BENCHMARK(StartWithScriptToFirstScene)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
