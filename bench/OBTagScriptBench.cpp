// The tagging program on the 600-page script: opening it, tagging every character cue under "Cast Members"
// and rebuilding the element-scene index, saving it with its tags, exporting it for scheduling, and saving and
// loading it as a tag document in both forms.
#include "bench/BenchTagScript.h"

#include "tagging/files/ScheduleExporter.h"
#include "tagging/files/TagFileIO.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Each benchmark times one operation on a script it opens itself. Opening and tagging need a new
// script every iteration, while saving, exporting and loading tag the cues once before the loop
// and repeat their work on that result. The tag document runs share one fixture and receive the
// binary or XML operation as a member pointer. FailingUser is declared first throughout, so it
// exists before the script and outlives it.
FolderItem TemporaryFile(const char* name)
{
    // The null check comes first because a std::string cannot be built from a null pointer. With
    // TMPDIR set to /var/tmp, the name x.tag gives /var/tmp/x.tag; with it unset, /tmp/x.tag.
    return FolderItem(std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/" + name);
}

void OpenTagScript(benchmark::State& state)
{
    FailingUser user;
    for (auto _ : state) {
        auto script = std::make_unique<OpenScript>();
        benchmark::DoNotOptimize(script->document.ParagraphList.List().size());
        // The script lives on the heap so that reset can free it while the clock is stopped; a
        // plain local would be destroyed inside the timed part.
        state.PauseTiming();
        script.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenTagScript)->Unit(benchmark::kMillisecond);

void TagEveryCueTagScript(benchmark::State& state)
{
    FailingUser user;
    std::size_t cues = 0;
    for (auto _ : state) {
        // Tagging changes the document, so every iteration starts from a newly opened, untagged
        // script, with the opening and freeing left out of the time.
        state.PauseTiming();
        auto script = std::make_unique<OpenScript>();
        state.ResumeTiming();
        cues = TagEveryCue(script->document);
        state.PauseTiming();
        script.reset();
        state.ResumeTiming();
    }
    state.counters["cues"] = static_cast<double>(cues);
}
BENCHMARK(TagEveryCueTagScript)->Unit(benchmark::kMillisecond);

void SaveTagScript(benchmark::State& state)
{
    FailingUser user;
    OpenScript script;
    TagEveryCue(script.document);
    const FolderItem copy = TemporaryFile("tag-script-bench.obx");
    for (auto _ : state)
        if (!script.reader.SaveXMLAs(copy, script.document))
            state.SkipWithError("the script was not saved");
    copy.Delete();
}
BENCHMARK(SaveTagScript)->Unit(benchmark::kMillisecond);

// The export less its chooser: the bytes built and written.
void ExportTagScript(benchmark::State& state)
{
    FailingUser user;
    OpenScript script;
    TagEveryCue(script.document);
    const FolderItem file = TemporaryFile("tag-script-bench.sex");
    std::size_t size = 0;
    for (auto _ : state) {
        ScheduleExporter exporter;
        const std::string bytes = exporter.Build(script.document);
        file.Write(bytes);
        size = bytes.size();
    }
    state.counters["bytes"] = static_cast<double>(size);
    file.Delete();
}
BENCHMARK(ExportTagScript)->Unit(benchmark::kMillisecond);

// The bytes alone, apart from the safe write's flush to the disk.
void BuildExportTagScript(benchmark::State& state)
{
    FailingUser user;
    OpenScript script;
    TagEveryCue(script.document);
    for (auto _ : state) {
        ScheduleExporter exporter;
        benchmark::DoNotOptimize(exporter.Build(script.document));
    }
}
BENCHMARK(BuildExportTagScript)->Unit(benchmark::kMillisecond);

// A tag document of the tagged script in one form: saved through the safe write, and loaded.
struct TaggedScriptFile {
    explicit TaggedScriptFile(const char* name) : file(TemporaryFile(name)) { TagEveryCue(script.document); }
    // Runs before the members are destroyed, so the file is still usable here and is deleted when
    // the benchmark returns.
    ~TaggedScriptFile() { file.Delete(); }

    OpenScript script;
    TagFileType generation = TagFileType::TG2;
    // Members are initialised in the order they are declared, so script and generation must stay
    // above io, which is built from both.
    TagFileIO io{script.progress, generation};
    FolderItem file;
};

using TagFileOperation = bool (TagFileIO::*)(const FolderItem&, Document&);

void SaveTagDocument(benchmark::State& state, const char* name, TagFileOperation save)
{
    FailingUser user;
    TaggedScriptFile tagged(name);
    for (auto _ : state)
        if (!(tagged.io.*save)(tagged.file, tagged.script.document))
            state.SkipWithError("the tag document was not saved");
    // The save reports just success or failure, so the size is taken by reading the last saved
    // file back, after the timing has ended.
    state.counters["bytes"] = static_cast<double>(tagged.file.ReadAll(TagFileIO::kMaximumBytes).size());
}
BENCHMARK_CAPTURE(SaveTagDocument, Binary, "tag-document-bench.tag", &TagFileIO::Save)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveTagDocument, XML, "tag-document-bench.xml", &TagFileIO::SaveXML)->Unit(benchmark::kMillisecond);

// The two operations must be of the same form, since load reads the file that save wrote once
// before the loop.
void LoadTagDocument(benchmark::State& state, const char* name, TagFileOperation save, TagFileOperation load)
{
    FailingUser user;
    TaggedScriptFile tagged(name);
    (tagged.io.*save)(tagged.file, tagged.script.document);
    for (auto _ : state) {
        // A new document each time keeps one load from adding to another; its construction and
        // destruction are part of the measured time.
        Document document;
        if (!(tagged.io.*load)(tagged.file, document))
            state.SkipWithError("the tag document was not loaded");
    }
}
BENCHMARK_CAPTURE(LoadTagDocument, Binary, "tag-document-bench.tag", &TagFileIO::Save, &TagFileIO::Load)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadTagDocument, XML, "tag-document-bench.xml", &TagFileIO::SaveXML, &TagFileIO::LoadXML)
    ->Unit(benchmark::kMillisecond);

} // namespace
