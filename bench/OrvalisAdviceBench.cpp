// The advice browser's twelve shipped data files, each found in the data folder, read whole, parsed and built
// into its page model, as a mode change reads two of them.
#include "advice/model/obXMLFileClass.h"

#include <benchmark/benchmark.h>

namespace {

const char* const kShippedFiles[] = {
    "initORV.xml",  "initglossary.xml",   "ScreenORV.xml", "ScreenGlossary.xml", "StageORV.xml", "StageGlossary.xml",
    "TVORV.xml",    "TVGlossary.xml",     "wgaorv.xml",    "wgaGlossary.xml",    "BioORV.xml",   "BioGlossary.xml",
};

void ReadShippedAdvice(benchmark::State& state)
{
    for (auto _ : state) {
        for (const char* name : kShippedFiles) {
            advice::obXMLFileClass file(name);
            advice::Document document;
            if (!file.Init() || !file.GetDocument(document))
                state.SkipWithError(name);
            benchmark::DoNotOptimize(document.GetUbound());
        }
    }
}
BENCHMARK(ReadShippedAdvice)->Unit(benchmark::kMicrosecond);

} // namespace
