// Reads untrusted bytes as a binary tag document and as a category file. An accepted input must save, read
// back and save again to the same bytes.
#include "fuzz/OmbrelFuzz.h"
#include "fuzz/SilentFileProgress.h"

#include "tagging/files/TagFileIO.h"
#include "tagging/model/Document.h"
#include "tagging/model/TagFormatException.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace {

using Reader = std::function<void(std::string_view, Document&)>;
using Writer = std::function<std::string(const Document&)>;

// The bytes a reader of them saves; nothing when they are refused, or hold what the form cannot store again.
bool SavedAfterReading(std::string_view bytes, const Reader& read, const Writer& write, std::string& saved)
{
    Document document;
    try {
        read(bytes, document);
        saved = write(document);
    } catch (const TagFormatException&) {
        return false;
    }
    return true;
}

bool RoundTrips(std::string_view bytes, const Reader& read, const Writer& write)
{
    std::string saved;
    if (!SavedAfterReading(bytes, read, write, saved))
        return false;
    std::string again;
    if (!SavedAfterReading(saved, read, write, again) || again != saved)
        std::abort();
    return true;
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SilentFileProgress progress;
    TagFileType generation = TagFileType::TG2;
    TagFileIO io(progress, generation);
    const bool tagDocument = RoundTrips(
        bytes, [](std::string_view in, Document& document) { TagFileIO::ReadBinary(in, document); },
        [&io](const Document& document) { return io.WriteBinary(document); });
    const bool categoryFile = RoundTrips(bytes, &TagFileIO::ReadCategoryList, &TagFileIO::WriteCategoryList);
    return tagDocument || categoryFile;
}
