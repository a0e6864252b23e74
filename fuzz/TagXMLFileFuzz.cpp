// Reads untrusted bytes as an XML tag document. An accepted input must save, read back and save again to the
// same bytes.
#include "fuzz/OmbrelFuzz.h"
#include "fuzz/SilentFileProgress.h"

#include "tagging/files/TagFileIO.h"
#include "tagging/model/Document.h"
#include "tagging/model/TagFormatException.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<std::string> SavedAfterReading(TagFileIO& io, std::string_view bytes)
{
    Document document;
    try {
        io.ReadXMLText(bytes, "Fuzz.xml", document);
    } catch (const TagFormatException&) {
        return std::nullopt;
    }
    return io.WriteXMLText(document);
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    SilentFileProgress progress;
    TagFileType generation = TagFileType::TG2;
    TagFileIO io(progress, generation);
    const std::optional<std::string> saved =
        SavedAfterReading(io, std::string_view(reinterpret_cast<const char*>(data), size));
    if (!saved)
        return false;
    const std::optional<std::string> again = SavedAfterReading(io, *saved);
    if (!again || *again != *saved)
        std::abort();
    return true;
}
