// The generated scripts as benchmarks read them: the file's bytes, and a script document holding a script read from
// its XML form. The text engine must be started.
#pragma once

#include "Common/script-document/OBSPDocument.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Common/file-formats/OBXMLDocumentParts.h"
#include "Common/rich-text/OBRTText.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "tests/support/FakePlatformDocument.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <iterator>
#include <stdexcept>
#include <string>

inline std::string ReadBenchFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(std::string("cannot read the script ") + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A new script, or one read from its XML form.
struct ScriptDocument {
    ScriptDocument() = default;
    explicit ScriptDocument(const std::string& xml)
    {
        OBXMLUserDataList userData;
        const OBXMLDocumentParts parts{nullptr, nullptr, &userData, &document.GetScript(), &document.GetTitlePage(),
                                       false};
        OBXMLDocumentFactory::Instance().CreateFromBytes(xml)->ReadInto(parts, "script.obx");
    }
    FakePlatformDocument platform;
    OBSPDocument document{&platform};
};

// Opens the file's bytes as the program reads a script file and lays it out whole, once an iteration; the last open's
// page count is the "pages" counter.
inline void OpenAndLayOutEachIteration(benchmark::State& state, OBMemObject& bytes)
{
    std::int32_t pages = 0;
    for (auto _ : state) {
        FakePlatformDocument platform;
        auto document = std::make_unique<OBSPDocument>(&platform);
        OBIDataStream stream(bytes);
        document->Read(stream);
        pages = document->GetPageCount();
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}
