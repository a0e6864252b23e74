// A script saved as text with its layout and imported again as a script, as File > Open does with a ".txt" file:
// the 600-page script against the goal of under a second, and the share of paragraphs of the 120-page and
// 600-page scripts whose element the import gives back.
#include "bench/BenchScriptFixture.h"
#include "bench/BenchSilentDialogs.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include "Common/exporters/OBLayoutTextExportObject.h"
#include "Common/importers/OBImportSource.h"
#include "Common/importers/OBTextImportObject.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <benchmark/benchmark.h>

#include <string>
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

// Per cent of the original's paragraphs found again, in order and whole, with their element.
double ShareOfElementsKept(const std::vector<Paragraph>& original, const std::vector<Paragraph>& imported)
{
    std::size_t kept = 0;
    std::size_t next = 0;
    for (const Paragraph& paragraph : original) {
        for (std::size_t at = next; at < imported.size() && at < next + 8; ++at) {
            if (imported[at].second == paragraph.second) {
                kept += imported[at].first == paragraph.first ? 1 : 0;
                next = at + 1;
                break;
            }
        }
    }
    return original.empty() ? 0 : 100.0 * static_cast<double>(kept) / static_cast<double>(original.size());
}

void ImportLayoutText(benchmark::State& state, const char* tsv)
{
    BenchScript script(tsv);
    OBSPText& text = *script.Script().GetText();
    delete OBDialogFactory::Instance();
    new SilentDialogs;
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "script.txt";
    OBLayoutTextExportObject(&text, OBFileSpec(path), OBLayoutTextExportObject::PageHeaders::Yes).Run();
    const std::string layout = TemporaryFolder::Read(path);
    std::vector<Paragraph> imported;
    for (auto _ : state) {
        OBScript copy;
        copy.CompleteElements();
        OBImportSource source(layout, OBImportSource::Encoding::kTextFile);
        OBTextImportObject(*copy.GetText(), source.Stream(), "script.txt").Run();
        copy.GetText()->PageCount(true);
        state.PauseTiming();
        imported = ParagraphsOf(*copy.GetText());
        state.ResumeTiming();
    }
    state.counters["elements kept %"] = ShareOfElementsKept(ParagraphsOf(text), imported);
    state.counters["paragraphs"] = static_cast<double>(imported.size());
    delete OBDialogFactory::Instance();
}

void ImportLayoutTextOf600Pages(benchmark::State& state)
{
    ImportLayoutText(state, OMBREL_SCRIPT_TSV);
}
BENCHMARK(ImportLayoutTextOf600Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

void ImportLayoutTextOf120Pages(benchmark::State& state)
{
    ImportLayoutText(state, OMBREL_SCRIPT_120_TSV);
}
BENCHMARK(ImportLayoutTextOf120Pages)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
