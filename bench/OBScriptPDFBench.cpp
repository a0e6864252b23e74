// Saving the 600-page script as PDF through the script's PDF format, once with the script already laid out and once
// from a script read but not yet laid out. The engine is started as the program starts it: the real font measures
// and the platform's PDF writer prints, on the offscreen platform.
#include "Common/OBSPDocument.h"
#include "Common/OBSPText.h"
#include "Common/OBSPTextEngineHooks.h"
#include "Common/OBXMLDocumentFactory.h"
#include "Core/Common/OBFileSpec.h"
#include "Core/Common/OBFontSpec.h"
#include "Core/Macintosh/OMGraphicsFactory.h"
#include "Core/Macintosh/OMTextEngineGraphics.h"
#include "TxeText/Common/OBTxeEngine.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/FakePlatformDocument.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

std::string ReadFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(std::string("cannot read the script ") + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The engine of the program, for as long as it lives.
class StProgramEngine {
public:
    StProgramEngine()
    {
        OMGraphicsFactory::Install();
        OBFontSpec::SetDefaultFontNameSource([] { return std::string("Courier Ombrel"); });
        txeInstallPlatformGraphics(&mGraphics);
        OBInitTxeEngine(OBInstallSPTextEngineHooks);
    }
    ~StProgramEngine()
    {
        OBFontSpec::SetDefaultFontNameSource(nullptr);
        OBShutdownTxeEngine();
        txeInstallPlatformGraphics(nullptr);
    }
    StProgramEngine(const StProgramEngine&) = delete;
    StProgramEngine& operator=(const StProgramEngine&) = delete;

private:
    OMTextEngineGraphics mGraphics;
};

// A script document holding the 600-page script read from its XML form.
struct ScriptDocument {
    explicit ScriptDocument(const std::string& xml)
    {
        OBXMLUserDataList userData;
        const OBXMLDocumentParts parts{nullptr, nullptr, &userData, &document.GetScript(), &document.GetTitlePage(),
                                       false};
        OBXMLDocumentFactory::Instance().CreateFromBytes(xml)->ReadInto(parts, "synth600.obx");
    }
    FakePlatformDocument platform;
    OBSPDocument document{&platform};
};

void SavePDF(OBSPDocument& document, const std::string& path)
{
    document.FindSaveAsFormat("pdf").Save(&document, OBFileSpec(path), 0);
}

void ExportLaidOutScriptToPDF(benchmark::State& state)
{
    const std::string xml = ReadFile(OMBREL_SCRIPT_OBX);
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "synth600.pdf";
    const StProgramEngine engine;
    ScriptDocument open(xml);
    const std::int32_t pages = open.document.GetSPText()->PageCount(true);
    for (auto _ : state)
        SavePDF(open.document, path);
    state.counters["pages"] = pages;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(ExportLaidOutScriptToPDF)->Unit(benchmark::kMillisecond);

void ExportScriptToPDFWithLayoutFromScratch(benchmark::State& state)
{
    const std::string xml = ReadFile(OMBREL_SCRIPT_OBX);
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "synth600.pdf";
    const StProgramEngine engine;
    for (auto _ : state) {
        state.PauseTiming();
        auto open = std::make_unique<ScriptDocument>(xml);
        state.ResumeTiming();
        SavePDF(open->document, path);
        state.PauseTiming();
        open.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ExportScriptToPDFWithLayoutFromScratch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
