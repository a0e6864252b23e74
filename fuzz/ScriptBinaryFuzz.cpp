// Reads untrusted bytes as a script file of the binary form, as the program opens one, and saves it as the program
// saves one. An accepted file must save, and what it saves must read back and save the same bytes.
#include "fuzz/FuzzTxeEngine.h"
#include "fuzz/OmbrelFuzz.h"

#include "Common/script-document/OBSPDocument.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBODataStream.h"
#include "tests/support/FakePlatformDocument.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Saves the script read from the stream into the output; false when the read is refused, or when what it saves
// would fail the save's check.
bool ReadAndSave(OBIDataStream& input, OBMemObject& output)
{
    FakePlatformDocument platform;
    OBSPDocument document(&platform);
    try {
        document.Read(input);
        OBODataStream stream(output);
        document.Write(stream);
        output.SetPosition(0);
        OBIDataStream saved(output);
        OBSPDocument::RequireStableSave(saved);
    } catch (const OBException&) {
        return false;
    }
    return true;
}

bool SameBytes(const OBMemObject& a, const OBMemObject& b)
{
    return a.GetSize() == b.GetSize() && std::equal(a.GetData(), a.GetData() + a.GetSize(), b.GetData());
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    return OmbrelFuzzReadWithEngine(data, size, [](OBIDataStream& input) {
        OBMemObject first;
        if (!ReadAndSave(input, first))
            return false;
        first.SetPosition(0);
        OBIDataStream reopened(first);
        OBMemObject second;
        if (!ReadAndSave(reopened, second) || !SameBytes(first, second))
            std::abort();
        return true;
    });
}
