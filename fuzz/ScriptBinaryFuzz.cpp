// Reads untrusted bytes as a script file of the binary form, as the program opens one. An accepted file must save,
// and what it saves must read back to the same texts and save the same records beside them.
#include "fuzz/FuzzTxeEngine.h"
#include "fuzz/OmbrelFuzz.h"

#include "Common/OBSPDocument.h"
#include "Common/OBSPText.h"
#include "Core/Common/OBException.h"
#include "Core/Common/OBRangeSpec.h"
#include "Core/Common/Streams/OBODataStream.h"
#include "tests/support/FakePlatformDocument.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Saved {
    std::string text;
    std::string titlePage;
    // The bodies of the records beside the two texts: header, window, security, page format and split state.
    std::vector<Bytes> records;
};

// The texts' own forms hold the engine's handles of the session, so only the other records are compared.
std::vector<Bytes> RecordsBesideTexts(const OBMemObject& memory)
{
    const std::uint8_t* bytes = memory.GetData();
    std::vector<Bytes> records;
    for (std::int32_t offset = 8, index = 0; offset < memory.GetSize(); ++index) {
        const std::int32_t length = bytes[offset + 8] << 24 | bytes[offset + 9] << 16 | bytes[offset + 10] << 8 |
                                    bytes[offset + 11];
        offset += 12;
        if (index != 1 && index != 2)
            records.emplace_back(bytes + offset, bytes + offset + length);
        offset += length;
    }
    return records;
}

// The script read from the stream and what it saves; nothing when the read is refused.
std::optional<Saved> ReadAndSave(OBIDataStream& input, OBMemObject& output)
{
    FakePlatformDocument platform;
    OBSPDocument document(&platform);
    try {
        document.Read(input);
    } catch (const OBException&) {
        return std::nullopt;
    }
    OBODataStream stream(output);
    document.Write(stream);
    return Saved{document.GetSPText()->GetText(OBDocumentRangeSpec(), false, false),
                 document.GetTitlePage().GetText(OBDocumentRangeSpec(), false, false), RecordsBesideTexts(output)};
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    return OmbrelFuzzReadWithEngine(data, size, [](OBIDataStream& input) {
        OBMemObject first;
        const std::optional<Saved> saved = ReadAndSave(input, first);
        if (!saved)
            return false;
        first.SetPosition(0);
        OBIDataStream reopened(first);
        OBMemObject second;
        const std::optional<Saved> again = ReadAndSave(reopened, second);
        if (!again || again->text != saved->text || again->titlePage != saved->titlePage || again->records != saved->records)
            std::abort();
        return true;
    });
}
