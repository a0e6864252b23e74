// The generated scripts as benchmarks read them: the file's bytes, and a script document holding a script read from
// its XML form. The text engine must be started.
#pragma once

#include "Common/script-document/OBSPDocument.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Common/file-formats/OBXMLDocumentParts.h"
#include "Common/rich-text/OBRTText.h"
#include "tests/support/FakePlatformDocument.h"

#include <fstream>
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
