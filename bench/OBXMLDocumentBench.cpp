// Opening the 120-, 600- and 1,200-page scripts from the XML format and from the binary form as the program opens a
// script file: into a script document, with its own elements and page frame, measured with the program's fonts. Each
// is timed up to the layout of the first two pages, which is what the first window shows, and up to the layout of the
// whole text, as Ctrl+End, printing or a PDF asks it. Then the saves to bytes in each form, the binary save to a file,
// and the resident memory of the process with the script open. Reading the file and parsing it alone give the rate
// the opens are set against.
#include "bench/BenchScriptLengths.h"
#include "bench/BenchProgramEngine.h"
#include "bench/BenchResidentMemory.h"
#include "bench/BenchScriptDocument.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "TxeText/Common/pages/OBIdlePagination.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/FakePlatformDocument.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace {

// The generated script of the benchmark's page count.
std::string ScriptBytes(const benchmark::State& state)
{
    return ReadBenchFile(ScriptObxOfPages(state.range(0)));
}

// The floor of an open: the file's bytes read, and then parsed into the XML document, at each length.
void ReadScriptFile(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ScriptBytes(state));
}
BENCHMARK(ReadScriptFile)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

void ReadAndParseScriptFile(benchmark::State& state)
{
    const OBFileSpec file(ScriptObxOfPages(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(OBXMLDocumentFactory::Instance().CreateFromFile(file));
}
BENCHMARK(ReadAndParseScriptFile)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

enum class Layout { FirstPages, Whole };

// The pages laid out: the whole text's page count, or the first pages and the one after them.
std::int32_t LayOut(OBSPDocument& document, Layout layout)
{
    OBSPText& text = *document.GetSPText();
    if (layout == Layout::Whole)
        return text.PageCount(true);
    return text.PageIndexAt(text.GetPageRange(1).mEnd, false) + 1;
}

// Opens the script once an iteration with the program's fonts; the last open's pages are the "pages" counter.
void OpenEachIteration(benchmark::State& state, Layout layout, const std::function<void(OBSPDocument&)>& read)
{
    const StProgramEngine engine;
    std::int32_t pages = 0;
    for (auto _ : state) {
        FakePlatformDocument platform;
        auto document = std::make_unique<OBSPDocument>(&platform);
        read(*document);
        pages = LayOut(*document, layout);
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}

// The fixed cost of every open: a new, empty script document with its elements, styles and stationery, made and
// laid out, as each open makes one before it reads the file into it.
void NewScriptDocument(benchmark::State& state)
{
    const StProgramEngine engine;
    for (auto _ : state) {
        FakePlatformDocument platform;
        auto document = std::make_unique<OBSPDocument>(&platform);
        benchmark::DoNotOptimize(LayOut(*document, Layout::FirstPages));
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(NewScriptDocument)->Unit(benchmark::kMillisecond);

void OpenScriptXML(benchmark::State& state, Layout layout)
{
    const OBFileSpec file(ScriptObxOfPages(state.range(0)));
    OpenEachIteration(state, layout, [&file](OBSPDocument& document) { document.ReadFromXML(file); });
}

void OpenScriptXMLToFirstPages(benchmark::State& state)
{
    OpenScriptXML(state, Layout::FirstPages);
}
BENCHMARK(OpenScriptXMLToFirstPages)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

void OpenAndLayOutScriptXML(benchmark::State& state)
{
    OpenScriptXML(state, Layout::Whole);
}
BENCHMARK(OpenAndLayOutScriptXML)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

// The idle steps that lay out the rest of the 600-page script after its open: a key waits at most for one of them.
// Each iteration is one step; the script is read again once all of it is laid out.
void IdleLayoutStepAfterOpeningScriptXML(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const OBFileSpec file(OMBREL_SCRIPT_OBX);
    const StProgramEngine engine;
    FakePlatformDocument platform;
    std::unique_ptr<OBSPDocument> document;
    const auto open = [&] {
        document = std::make_unique<OBSPDocument>(&platform);
        document->ReadFromXML(file);
        LayOut(*document, Layout::FirstPages);
    };
    open();
    Clock::duration slowest{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const bool complete =
            OBTxeLayOutBlocks(document->GetSPText()->EngineDocument(), OBIdlePagination::kBlocksPerStep);
        slowest = std::max(slowest, Clock::now() - start);
        if (complete) {
            state.PauseTiming();
            open();
            state.ResumeTiming();
        }
    }
    state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
}
BENCHMARK(IdleLayoutStepAfterOpeningScriptXML)->Unit(benchmark::kMillisecond);

// Saved as the program saves an open script: read with its own fonts and page frame, and laid out.
void SaveScriptXML(benchmark::State& state)
{
    const std::string bytes = ScriptBytes(state);
    const StProgramEngine engine;
    ScriptDocument open(bytes);
    state.counters["pages"] = open.document.GetPageCount();
    std::size_t saved = 0;
    for (auto _ : state)
        saved = OBXMLDocumentFactory::Instance().CreateFor(open.document.GetXMLParts())->SaveToBytes().size();
    state.counters["bytes"] = static_cast<double>(saved);
}
BENCHMARK(SaveScriptXML)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

// The whole process after the script is open and laid out, and what opening it added; run alone, as the figure of
// the whole process holds what the benchmarks before it left resident.
void ResidentMemoryAfterOpeningScriptXML(benchmark::State& state)
{
    const std::string xml = ScriptBytes(state);
    const StProgramEngine engine;
    for (auto _ : state) {
        const double before = StatusKilobytes("VmRSS");
        ScriptDocument open(xml);
        state.counters["pages"] = open.document.GetPageCount();
        const double after = StatusKilobytes("VmRSS");
        state.counters["resident_MB"] = after / 1024;
        state.counters["added_MB"] = (after - before) / 1024;
    }
}
BENCHMARK(ResidentMemoryAfterOpeningScriptXML)
    ->Arg(120)->Arg(600)->Arg(1200)->Iterations(1)->Unit(benchmark::kMillisecond);

std::size_t SaveBinary(OBSPDocument& document, OBMemObject& memory)
{
    OBODataStream stream(memory);
    document.Write(stream);
    return static_cast<std::size_t>(memory.GetSize());
}

// The script saved in the binary form by the program's own save.
void OpenScriptBinary(benchmark::State& state, Layout layout)
{
    OBMemObject bytes;
    {
        const StProgramEngine engine;
        ScriptDocument open(ScriptBytes(state));
        SaveBinary(open.document, bytes);
    }
    OpenEachIteration(state, layout, [&bytes](OBSPDocument& document) {
        bytes.SetPosition(0);
        OBIDataStream stream(bytes);
        document.Read(stream);
    });
}

void OpenScriptBinaryToFirstPages(benchmark::State& state)
{
    OpenScriptBinary(state, Layout::FirstPages);
}
BENCHMARK(OpenScriptBinaryToFirstPages)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

void OpenAndLayOutScriptBinary(benchmark::State& state)
{
    OpenScriptBinary(state, Layout::Whole);
}
BENCHMARK(OpenAndLayOutScriptBinary)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

void SaveScriptBinary(benchmark::State& state)
{
    const StProgramEngine engine;
    ScriptDocument open(ScriptBytes(state));
    std::size_t saved = 0;
    for (auto _ : state) {
        OBMemObject bytes;
        saved = SaveBinary(open.document, bytes);
    }
    state.counters["bytes"] = static_cast<double>(saved);
}
BENCHMARK(SaveScriptBinary)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

// The binary save as the program makes it: into a file beside the target, checked that it reads back and saves the
// same, then put in the target's place.
void SaveScriptBinaryFile(benchmark::State& state)
{
    const StProgramEngine engine;
    ScriptDocument open(ScriptBytes(state));
    const TemporaryFolder folder;
    const OBFile file{OBFileSpec(folder.Path() + "script.obr")};
    for (auto _ : state)
        open.document.SaveToFile(file);
}
BENCHMARK(SaveScriptBinaryFile)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

} // namespace
