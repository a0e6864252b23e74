// The tagging program's XML toolkit on the 600-page script: parsing its bytes into a tree (its freeing not timed),
// and writing the unchanged tree back to bytes.
#include "platform/rbframework/FolderItem.h"
#include "tagging/xml/obXMLContainer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::string ScriptBytes()
{
    return FolderItem(OMBREL_SCRIPT_OBX).ReadAll(obXMLContainer::kMaximumBytes);
}

void ParseScriptTagXML(benchmark::State& state)
{
    const std::string bytes = ScriptBytes();
    for (auto _ : state) {
        auto document = std::make_unique<obXMLContainer>(bytes);
        benchmark::DoNotOptimize(document->ContentCount());
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(ParseScriptTagXML)->Unit(benchmark::kMillisecond);

void WriteScriptTagXML(benchmark::State& state)
{
    const obXMLContainer document(ScriptBytes());
    std::size_t written = 0;
    for (auto _ : state)
        written = document.GetXMLString().size();
    state.counters["bytes"] = static_cast<double>(written);
}
BENCHMARK(WriteScriptTagXML)->Unit(benchmark::kMillisecond);

} // namespace
