// Reads untrusted bytes as a script of the earliest binary generation, as the program opens one. An accepted script
// must save in the XML format, and what it saves must read back and save the same bytes.
#include "fuzz/FuzzTxeEngine.h"
#include "fuzz/OmbrelFuzz.h"

#include "Common/file-formats/OBXMLDocument.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Common/file-formats/OBXMLDocumentParts.h"
#include "Common/script-document/OBFourFileReader.h"
#include "Common/script-document/OBSPDocument.h"
#include "Core/Common/base/OBException.h"
#include "tests/support/FakePlatformDocument.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::string SavedAsXML(OBSPDocument& document)
{
    return OBXMLDocumentFactory::Instance().CreateFor(document.GetXMLParts())->SaveToBytes();
}

// The script the XML bytes hold, saved again; nothing when they are refused.
std::optional<std::string> ReadAndSaveXML(const std::string& bytes)
{
    std::unique_ptr<OBXMLDocument> reader = OBXMLDocumentFactory::Instance().CreateFromBytes(bytes);
    if (!reader)
        return std::nullopt;
    FakePlatformDocument platform;
    OBSPDocument document(&platform);
    try {
        reader->ReadInto(document.GetXMLParts(), "Fuzz");
    } catch (const OBException&) {
        return std::nullopt;
    }
    return SavedAsXML(document);
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    return OmbrelFuzzReadWithEngine(data, size, [](OBIDataStream& input) {
        if (!OBFourFileReader::Probe(input))
            return false;
        FakePlatformDocument platform;
        OBSPDocument document(&platform);
        try {
            document.Read(input);
        } catch (const OBException&) {
            return false;
        }
        const std::optional<std::string> once = ReadAndSaveXML(SavedAsXML(document));
        const std::optional<std::string> twice = once ? ReadAndSaveXML(*once) : std::nullopt;
        if (!twice || *once != *twice)
            std::abort();
        return true;
    });
}
