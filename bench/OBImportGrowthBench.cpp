// Imports of files with many short paragraphs, as File > Open brings them into a new script under its progress
// window: RTF of one-word paragraphs (extracted, then read as plain text), the same words as plain text, and converter
// records, each its own paragraph or all run on into one. Each runs at 5,000 to 50,000 paragraphs; the fitted growth
// is reported beside the times, and an import that grows with the square of its paragraphs shows it there. One line
// of 1 to 20 MB, and a text of 60 MB in lines of about 60 characters, are imported as plain text too.
#include "bench/BenchProgramEngine.h"
#include "bench/BenchScriptDocument.h"
#include "bench/BenchSilentDialogs.h"

#include "Common/exporters/OBFileConverterExportObject.h"
#include "Common/importers/OBFileConverterImportObject.h"
#include "Common/importers/OBImportSource.h"
#include "Common/importers/OBRTFImportObject.h"
#include "Common/importers/OBTextImportObject.h"
#include "Common/script-text/OBSPText.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

std::string Word(std::int64_t index)
{
    return "Word" + std::to_string(index) + ".";
}

std::string RTFOfWords(std::int64_t count)
{
    std::string rtf = "{\\rtf1\\ansi ";
    for (std::int64_t index = 0; index < count; ++index)
        rtf += Word(index) + "\\par\n";
    return rtf + "}";
}

std::string TextOfWords(std::int64_t count)
{
    std::string text;
    for (std::int64_t index = 0; index < count; ++index)
        text += Word(index) + "\n\n";
    return text;
}

// Words of a megabyte's length each, on one line or in lines of about 60 characters.
std::string MegabytesOfWords(std::int64_t megabytes, bool lines)
{
    std::string text;
    for (std::int64_t index = 0; static_cast<std::int64_t>(text.size()) < megabytes << 20; ++index)
        text += Word(index) + (lines && index % 6 == 5 ? "\n" : " ");
    return text;
}

void AppendBigEndian(std::string& bytes, std::uint32_t word)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>((word >> shift) & 0xFF);
}

std::string ConverterRecordsOfWords(std::int64_t count, bool returns)
{
    std::string bytes;
    AppendBigEndian(bytes, OBFileConverterExportObject::kSignature);
    for (int word = 0; word < 4; ++word)
        AppendBigEndian(bytes, 0);
    for (std::int64_t index = 0; index < count; ++index) {
        // Each record holds its paragraph with the paragraph's return, as the exporter writes it, or runs on into
        // the next record's paragraph.
        const std::string text = Word(index) + (returns ? "\r" : " ");
        AppendBigEndian(bytes, OBFileConverterExportObject::kParagraphRecord);
        AppendBigEndian(bytes, static_cast<std::uint32_t>(4 + text.size()));
        AppendBigEndian(bytes, 0);
        bytes += text;
    }
    return bytes;
}

using Import = std::function<void(OBSPText&, OBImportSource&)>;

void ImportEachIteration(benchmark::State& state, const std::string& bytes, const Import& import)
{
    const StProgramEngine engine;
    delete OBDialogFactory::Instance();
    new SilentDialogs;
    for (auto _ : state) {
        state.PauseTiming();
        auto script = std::make_unique<ScriptDocument>();
        state.ResumeTiming();
        OBImportSource source(bytes, OBImportSource::Encoding::kAsStored);
        import(*script->document.GetSPText(), source);
        state.PauseTiming();
        script.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    delete OBDialogFactory::Instance();
}

void ImportRTFParagraphs(benchmark::State& state)
{
    ImportEachIteration(state, RTFOfWords(state.range(0)), [](OBSPText& text, OBImportSource& source) {
        std::string extracted;
        OBRTFImportObject(text, source.Stream(), "words.rtf", extracted).Run();
        OBImportSource plain(extracted, OBImportSource::Encoding::kAsStored);
        OBTextImportObject(text, plain.Stream(), "words.rtf").Run();
    });
}

void ImportTextParagraphs(benchmark::State& state)
{
    ImportEachIteration(state, TextOfWords(state.range(0)), [](OBSPText& text, OBImportSource& source) {
        OBTextImportObject(text, source.Stream(), "words.txt").Run();
    });
}

void ImportConverter(OBSPText& text, OBImportSource& source)
{
    OBFileConverterImportObject(text, source.Stream(), "words.fcf").Run();
}

void ImportConverterRecords(benchmark::State& state)
{
    ImportEachIteration(state, ConverterRecordsOfWords(state.range(0), true), ImportConverter);
}

void ImportConverterRecordsWithoutReturns(benchmark::State& state)
{
    ImportEachIteration(state, ConverterRecordsOfWords(state.range(0), false), ImportConverter);
}

void ImportOneLongLine(benchmark::State& state)
{
    ImportEachIteration(state, MegabytesOfWords(state.range(0), false), [](OBSPText& text, OBImportSource& source) {
        OBTextImportObject(text, source.Stream(), "line.txt").Run();
    });
}

void ImportLargeText(benchmark::State& state)
{
    ImportEachIteration(state, MegabytesOfWords(state.range(0), true), [](OBSPText& text, OBImportSource& source) {
        OBTextImportObject(text, source.Stream(), "large.txt").Run();
    });
}

void GrowingParagraphCounts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(5000)->Arg(10000)->Arg(20000)->Arg(50000);
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity();
}

BENCHMARK(ImportRTFParagraphs)->Apply(GrowingParagraphCounts);
BENCHMARK(ImportTextParagraphs)->Apply(GrowingParagraphCounts);
BENCHMARK(ImportConverterRecords)->Apply(GrowingParagraphCounts);
BENCHMARK(ImportConverterRecordsWithoutReturns)->Apply(GrowingParagraphCounts);
BENCHMARK(ImportOneLongLine)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity();
BENCHMARK(ImportLargeText)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
