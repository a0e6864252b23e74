// Opening the 120-, 600- and 1,200-page scripts from the earliest binary generation and laying each out whole, beside
// the binary open of bench_xml_document. The older file is written by the tests' writer from the script read from its
// XML form.
#include "fuzz/FuzzTxeEngine.h"

#include "bench/BenchScriptLengths.h"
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
    const std::int64_t pages = state.range(0);
    const std::string xml = ReadBenchFile(ScriptObxOfPages(pages));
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
BENCHMARK(OpenAndLayOutScriptOlderBinary)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

} // namespace
