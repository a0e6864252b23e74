// The tagging program's scene report of the 600-page script, every character cue tagged, printed into a PDF file
// through the report page writer, as the reports dialog's Print does once page setup is held.
#include "bench/BenchTagScript.h"

#include "tagging/reports/ReportManager.h"
#include "tagging/reports/SceneReport.h"
#include "tests/Core/Common/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Accepts US Letter and prints into the file; any other question means the run is not what is measured.
class PrintToFileUser : public OBUserInteraction {
public:
    explicit PrintToFileUser(std::string path) : mPath(std::move(path)) {}

    OBAnswer Ask(const OBQuestion& question) override
    {
        OBAnswer answer;
        answer.mChoice = OBAnswer::kOK;
        if (question.mKind == OBQuestion::Kind::PageSetup)
            answer.mPageSetup = {"Letter", {612, 792}, false};
        else if (question.mKind == OBQuestion::Kind::Print)
            answer.mPrint.mOutputFile = mPath;
        else
            throw std::runtime_error(question.mMessage);
        return answer;
    }
    void Beep() override {}
    bool IsBusy() const override { return false; }
    void ShowWatchCursor(bool) override {}

private:
    std::string mPath;
};

void PrintSceneReportTagScript(benchmark::State& state)
{
    OpenScript script;
    state.counters["cues"] = static_cast<double>(TagEveryCue(script.document));
    const TemporaryFolder folder;
    const std::string pdf = folder.Path() + "scene-report.pdf";
    PrintToFileUser user(pdf);
    int pages = 0;
    for (auto _ : state) {
        ReportManager writer;
        if (!writer.Init()) {
            state.SkipWithError("the report was not printed");
            break;
        }
        SceneReport::Print(script.document, writer);
        pages = writer.CurrentPage();
        writer.End();
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
}
BENCHMARK(PrintSceneReportTagScript)->Unit(benchmark::kMillisecond);

} // namespace
