// Laying out and paginating the opened 120-, 600- and 1,200-page scripts again from scratch, as the program does: the real
// script font measures and the script's own hooks paginate. The page-start hash shows that two builds agree.
#include "bench/BenchProgramEngine.h"
#include "bench/BenchScriptDocument.h"
#include "bench/BenchScriptLengths.h"
#include "Common/script-text/OBSPText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::uint32_t PageStartsHash(OBSPText& text)
{
    std::uint32_t hash = 2166136261U;
    for (std::int32_t page = 0; page < text.PageCount(true); ++page)
        hash = (hash ^ static_cast<std::uint32_t>(text.GetPageRange(page).mStart)) * 16777619U;
    return hash;
}

// Out of line, so that a profiler can count one layout alone.
[[gnu::noinline]] std::int32_t LayOutAndPaginate(OBSPText& text)
{
    text.LayOutAgain();
    return text.PageCount(true);
}

void LayOutOpenedScriptAgain(benchmark::State& state)
{
    const std::string xml = ReadBenchFile(ScriptObxOfPages(state.range(0)));
    const StProgramEngine engine;
    ScriptDocument open(xml);
    OBSPText& text = *open.document.GetSPText();
    std::int32_t pages = text.PageCount(true);
    for (auto _ : state)
        pages = LayOutAndPaginate(text);
    state.counters["pages"] = pages;
    state.counters["pageStarts"] = PageStartsHash(text);
}
BENCHMARK(LayOutOpenedScriptAgain)->Arg(120)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

} // namespace
