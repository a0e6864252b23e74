// Saving the 600-page script as PDF through the script's PDF format, once with the script already laid out (and the
// 120-page script likewise) and once from a script read but not yet laid out.
#include "bench/BenchProgramEngine.h"
#include "bench/BenchScriptDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/files/OBFileSpec.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

void SavePDF(OBSPDocument& document, const std::string& path)
{
    document.FindSaveAsFormat("pdf").Save(&document, OBFileSpec(path), 0);
}

void ExportLaidOutToPDF(benchmark::State& state, const char* script)
{
    const std::string xml = ReadBenchFile(script);
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "script.pdf";
    const StProgramEngine engine;
    ScriptDocument open(xml);
    const std::int32_t pages = open.document.GetSPText()->PageCount(true);
    for (auto _ : state)
        SavePDF(open.document, path);
    state.counters["pages"] = pages;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

void ExportLaidOutScriptToPDF(benchmark::State& state)
{
    ExportLaidOutToPDF(state, OMBREL_SCRIPT_OBX);
}
BENCHMARK(ExportLaidOutScriptToPDF)->Unit(benchmark::kMillisecond);

// The same for the 120-page script, to show how the time grows with the pages.
void ExportLaidOut120PageScriptToPDF(benchmark::State& state)
{
    ExportLaidOutToPDF(state, OMBREL_SCRIPT_120_OBX);
}
BENCHMARK(ExportLaidOut120PageScriptToPDF)->Unit(benchmark::kMillisecond);

void ExportScriptToPDFWithLayoutFromScratch(benchmark::State& state)
{
    const std::string xml = ReadBenchFile(OMBREL_SCRIPT_OBX);
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "synth600.pdf";
    const StProgramEngine engine;
    for (auto _ : state) {
        state.PauseTiming();
        auto open = std::make_unique<ScriptDocument>(xml);
        state.ResumeTiming();
        SavePDF(open->document, path);
        state.PauseTiming();
        open.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ExportScriptToPDFWithLayoutFromScratch)->Unit(benchmark::kMillisecond);

} // namespace
