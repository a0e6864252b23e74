// Opening the 120- and 600-page scripts from the XML format and from the binary form and laying it out whole, then saving it
// to bytes in each; and the resident memory of the process with the script open. The engine is started as the fuzz
// harnesses start it: fixed-advance measuring, a Letter page for the printer's.
#include "fuzz/FuzzTxeEngine.h"

#include "bench/BenchResidentMemory.h"
#include "bench/BenchScriptDocument.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "TxeText/Common/OBMultiPageText.h"
#include "tests/support/FakePlatformDocument.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The elements the generated script names, with a script's indents and fonts.
std::unique_ptr<OBScript> NewScript()
{
    auto script = std::make_unique<OBScript>();
    script->GetText()->SetFrame({0, 0, 612, 792});
    std::vector<OBElement> elements;
    const std::tuple<const char*, std::int32_t, std::int32_t> kinds[] = {
        {"Scene Heading", 108, 540}, {"Action", 108, 540},       {"Character", 266, 540},
        {"Parenthetical", 223, 403}, {"Dialogue", 180, 432},     {"Transition", 396, 540}};
    for (const auto& [name, left, right] : kinds) {
        OBElement element;
        element.SetName(name);
        element.GetParagraphSpec().SetLeftIndent(left);
        element.GetParagraphSpec().SetRightIndent(right);
        elements.push_back(element);
    }
    script->SetElements(std::move(elements));
    for (OBElement& element : script->GetElements().GetElements())
        script->PrepareElement(&element);
    return script;
}

struct OpenScript {
    std::unique_ptr<OBScript> script = NewScript();
    OBMultiPageText titlePage{nullptr, nullptr};
    OBXMLUserDataList userData;

    OBXMLDocumentParts Parts() { return {nullptr, nullptr, &userData, script.get(), &titlePage, false}; }
};

void Open(OpenScript& open, const std::string& bytes)
{
    OBXMLDocumentFactory::Instance().CreateFromBytes(bytes)->ReadInto(open.Parts(), "synth.obx");
}

// The generated script of the benchmark's page count.
std::string ScriptBytes(const benchmark::State& state)
{
    return ReadBenchFile(state.range(0) == 120 ? OMBREL_SCRIPT_120_OBX : OMBREL_SCRIPT_OBX);
}

void OpenAndLayOutScriptXML(benchmark::State& state)
{
    const std::string bytes = ScriptBytes(state);
    OmbrelFuzzWithEngine([&] {
        std::int32_t pages = 0;
        for (auto _ : state) {
            auto open = std::make_unique<OpenScript>();
            Open(*open, bytes);
            pages = open->script->GetText()->PageCount(true);
            state.PauseTiming();
            open.reset();
            state.ResumeTiming();
        }
        state.counters["pages"] = pages;
        return true;
    });
}
BENCHMARK(OpenAndLayOutScriptXML)->Arg(120)->Arg(600)->Unit(benchmark::kMillisecond);

// Saved as the program saves an open script: read with its own fonts and page frame, and laid out.
void SaveScriptXML(benchmark::State& state)
{
    const std::string bytes = ScriptBytes(state);
    OmbrelFuzzWithEngine([&] {
        ScriptDocument open(bytes);
        state.counters["pages"] = open.document.GetPageCount();
        std::size_t saved = 0;
        for (auto _ : state)
            saved = OBXMLDocumentFactory::Instance().CreateFor(open.document.GetXMLParts())->SaveToBytes().size();
        state.counters["bytes"] = static_cast<double>(saved);
        return true;
    });
}
BENCHMARK(SaveScriptXML)->Arg(120)->Arg(600)->Unit(benchmark::kMillisecond);

// The whole process after the script is open and laid out, and what opening it added; run alone, as the figure of
// the whole process holds what the benchmarks before it left resident.
void ResidentMemoryAfterOpeningScriptXML(benchmark::State& state)
{
    const std::string xml = ScriptBytes(state);
    OmbrelFuzzWithEngine([&] {
        for (auto _ : state) {
            const double before = StatusKilobytes("VmRSS");
            ScriptDocument open(xml);
            state.counters["pages"] = open.document.GetPageCount();
            const double after = StatusKilobytes("VmRSS");
            state.counters["resident_MB"] = after / 1024;
            state.counters["added_MB"] = (after - before) / 1024;
        }
        return true;
    });
}
BENCHMARK(ResidentMemoryAfterOpeningScriptXML)->Arg(120)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);

std::size_t SaveBinary(OBSPDocument& document, OBMemObject& memory)
{
    OBODataStream stream(memory);
    document.Write(stream);
    return static_cast<std::size_t>(memory.GetSize());
}

void OpenAndLayOutScriptBinary(benchmark::State& state)
{
    const std::string xml = ScriptBytes(state);
    OmbrelFuzzWithEngine([&] {
        OBMemObject bytes;
        {
            ScriptDocument open(xml);
            SaveBinary(open.document, bytes);
        }
        OpenAndLayOutEachIteration(state, bytes);
        return true;
    });
}
BENCHMARK(OpenAndLayOutScriptBinary)->Arg(120)->Arg(600)->Unit(benchmark::kMillisecond);

void SaveScriptBinary(benchmark::State& state)
{
    const std::string xml = ScriptBytes(state);
    OmbrelFuzzWithEngine([&] {
        ScriptDocument open(xml);
        std::size_t saved = 0;
        for (auto _ : state) {
            OBMemObject bytes;
            saved = SaveBinary(open.document, bytes);
        }
        state.counters["bytes"] = static_cast<double>(saved);
        return true;
    });
}
BENCHMARK(SaveScriptBinary)->Arg(120)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace
