// Opening the 600-page script from the earliest binary generation and laying it out whole, beside the binary open
// of bench_xml_document. The older file is written by the tests' writer from the script read from its XML form.
#include "fuzz/FuzzTxeEngine.h"

#include "bench/BenchScriptDocument.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/streams/OBMemObject.h"
#include "tests/support/O4TestFile.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void OpenAndLayOutScriptOlderBinary(benchmark::State& state)
{
    const std::string xml = ReadBenchFile(OMBREL_SCRIPT_OBX);
    OmbrelFuzzWithEngine([&] {
        O4TestFile::Bytes file;
        {
            ScriptDocument open(xml);
            O4TestFile older(*open.document.GetSPText());
            older.Add(1798, O4TestFile::Elements(open.document.GetSPText()->Elements().GetElements()));
            file = older.File();
        }
        OBMemObject bytes;
        bytes.Write(file.data(), static_cast<std::int32_t>(file.size()));
        OpenAndLayOutEachIteration(state, bytes);
        state.counters["bytes"] = static_cast<double>(file.size());
        return true;
    });
}
BENCHMARK(OpenAndLayOutScriptOlderBinary)->Unit(benchmark::kMillisecond);

} // namespace
