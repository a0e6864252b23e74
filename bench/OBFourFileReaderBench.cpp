// Opening the 600-page script from the earliest binary generation and laying it out whole, beside the binary open
// of bench_xml_document. The older file is written by the tests' writer from the script read from its XML form.
#include "fuzz/FuzzTxeEngine.h"

#include "bench/BenchScriptDocument.h"
#include "Common/elements/OBElementList.h"
#include "Common/file-formats/older-binary/O4Element.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "tests/support/FakePlatformDocument.h"
#include "tests/support/O4TestFile.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The script's elements as the older generation stored them.
O4PackObjectArray OlderElements(OBSPText& text)
{
    O4PackObjectArray records;
    for (const OBElement& element : text.Elements().GetElements()) {
        auto record = std::make_unique<O4Element>();
        record->SetName(element.GetName());
        record->returnName = element.GetReturnKey();
        record->font.fontName = element.GetFontSpec().GetName();
        record->font.pointSize = static_cast<std::int16_t>(element.GetFontSpec().GetSize());
        const OBParagraphSpec& paragraph = element.GetParagraphSpec();
        record->values[O4Element::kStyleSheet] = static_cast<std::int16_t>(paragraph.GetStyleSheetID().GetStyleID());
        record->values[O4Element::kParagraphStyle] =
            static_cast<std::int16_t>(paragraph.GetStyleSheetID().GetParagraphStyleID());
        record->values[O4Element::kLeftIndent] = static_cast<std::int16_t>(paragraph.GetLeftIndent());
        record->values[O4Element::kRightIndent] = static_cast<std::int16_t>(paragraph.GetRightIndent());
        records.Append(std::move(record));
    }
    return records;
}

void OpenAndLayOutScriptOlderBinary(benchmark::State& state)
{
    const std::string xml = ReadBenchFile(OMBREL_SCRIPT_OBX);
    OmbrelFuzzWithEngine([&] {
        O4TestFile::Bytes file;
        {
            ScriptDocument open(xml);
            O4TestFile older(*open.document.GetSPText());
            older.Add(1798, OlderElements(*open.document.GetSPText()));
            file = older.File();
        }
        OBMemObject bytes;
        bytes.Write(file.data(), static_cast<std::int32_t>(file.size()));
        std::int32_t pages = 0;
        for (auto _ : state) {
            FakePlatformDocument platform;
            auto document = std::make_unique<OBSPDocument>(&platform);
            bytes.SetPosition(0);
            OBIDataStream stream(bytes);
            document->Read(stream);
            pages = document->GetPageCount();
            state.PauseTiming();
            document.reset();
            state.ResumeTiming();
        }
        state.counters["pages"] = pages;
        state.counters["bytes"] = static_cast<double>(file.size());
        return true;
    });
}
BENCHMARK(OpenAndLayOutScriptOlderBinary)->Unit(benchmark::kMillisecond);

} // namespace
