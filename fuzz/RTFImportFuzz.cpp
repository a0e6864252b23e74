// Reads untrusted bytes as an RTF file in both of the importer's modes: formatted into a text document, and
// extracted and then imported as plain text into a script. Both modes refuse the same files.
#include "fuzz/FuzzImport.h"
#include "fuzz/OmbrelFuzz.h"

#include "Common/importers/OBRTFImportObject.h"
#include "Common/importers/OBTextImportObject.h"
#include "Common/rich-text/OBRTText.h"

namespace {

bool ImportsFormatted(std::string_view bytes)
{
    OBRTText text(nullptr, nullptr);
    OBImportSource source(bytes, OBImportSource::Encoding::kAsStored);
    try {
        OBRTFImportObject(text, source.Stream(), "fuzz.rtf").RunQuietly();
    } catch (const OBException&) {
        return false;
    }
    return true;
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    const bool accepted =
        OmbrelFuzzImport(data, size, OBImportSource::Encoding::kAsStored, [](OBSPText& text, OBImportSource& source) {
            std::string extracted;
            OBRTFImportObject(text, source.Stream(), "fuzz.rtf", extracted).RunQuietly();
            OBImportSource plain(extracted, OBImportSource::Encoding::kAsStored);
            OBTextImportObject(text, plain.Stream(), "fuzz.rtf").RunQuietly();
        });
    if (size <= (1u << 20)) {
        const bool formatted = OmbrelFuzzWithEngine(
            [&] { return ImportsFormatted(std::string_view(reinterpret_cast<const char*>(data), size)); });
        if (formatted != accepted)
            std::abort();
    }
    return accepted;
}
