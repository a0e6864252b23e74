// A script saved as text with its layout and imported again as a script, as File > Open does with a ".txt" file:
// the 600-page script against the goal of under a second, and the share of paragraphs of the 120-page and
// 600-page scripts whose element the import gives back. Both are laid out by the program's fonts and page setup,
// so the text is what a writer's Save As would give.
#include "bench/BenchProgramEngine.h"
#include "bench/BenchScriptDocument.h"
#include "bench/BenchSilentDialogs.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include "Common/exporters/OBLayoutTextExportObject.h"
#include "Common/importers/OBImportSource.h"
#include "Common/importers/OBTextImportObject.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Paragraph = std::pair<std::int32_t, std::string>;

std::vector<Paragraph> ParagraphsOf(OBSPText& text)
{
    std::vector<Paragraph> paragraphs;
    for (std::int32_t offset = 0; offset < text.TextLength(); offset = text.ParagraphRangeAt(offset).mEnd)
        paragraphs.emplace_back(text.ElementTypeAt(OBRangeSpec(offset)),
                                text.GetText(OBRangeSpec(text.ParagraphWithoutReturn(offset)), false, true));
    return paragraphs;
}

// Per cent of the original's paragraphs found again whole, in order, with their element.
double ShareOfElementsKept(const std::vector<Paragraph>& original, const std::vector<Paragraph>& imported)
{
    std::unordered_map<std::string, std::vector<std::size_t>> places;
    for (std::size_t at = 0; at < imported.size(); ++at)
        places[imported[at].second].push_back(at);
    std::size_t kept = 0;
    std::size_t next = 0;
    for (const Paragraph& paragraph : original) {
        const auto found = places.find(paragraph.second);
        if (found == places.end())
            continue;
        const auto place = std::lower_bound(found->second.begin(), found->second.end(), next);
        if (place == found->second.end())
            continue;
        kept += imported[*place].first == paragraph.first ? 1 : 0;
        next = *place + 1;
    }
    return original.empty() ? 0 : 100.0 * static_cast<double>(kept) / static_cast<double>(original.size());
}

void ImportLayoutText(benchmark::State& state, const char* obx)
{
    const StProgramEngine engine;
    delete OBDialogFactory::Instance();
    new SilentDialogs;
    ScriptDocument original(ReadBenchFile(obx));
    OBSPText& text = *original.document.GetSPText();
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "script.txt";
    OBLayoutTextExportObject(&text, OBFileSpec(path), OBLayoutTextExportObject::PageHeaders::Yes).Run();
    const std::string layout = TemporaryFolder::Read(path);
    std::vector<Paragraph> imported;
    std::int32_t pages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = std::make_unique<ScriptDocument>();
        state.ResumeTiming();
        OBSPText& into = *copy->document.GetSPText();
        OBImportSource source(layout, OBImportSource::Encoding::kTextFile);
        OBTextImportObject(into, source.Stream(), "script.txt").Run();
        pages = into.PageCount(true);
        state.PauseTiming();
        imported = ParagraphsOf(into);
        copy.reset();
        state.ResumeTiming();
    }
    state.counters["elements kept %"] = ShareOfElementsKept(ParagraphsOf(text), imported);
    state.counters["paragraphs"] = static_cast<double>(imported.size());
    state.counters["pages"] = pages;
    delete OBDialogFactory::Instance();
}

void ImportLayoutTextOf600Pages(benchmark::State& state)
{
    ImportLayoutText(state, OMBREL_SCRIPT_OBX);
}
BENCHMARK(ImportLayoutTextOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(1);

void ImportLayoutTextOf120Pages(benchmark::State& state)
{
    ImportLayoutText(state, OMBREL_SCRIPT_120_OBX);
}
BENCHMARK(ImportLayoutTextOf120Pages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
