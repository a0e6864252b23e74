// Reads untrusted bytes as a script file of the binary form, as the program opens one, and saves it as the program
// saves one. An accepted file must save, and what it saves must read back and save the same bytes; saved in the XML
// format, which is what File > Save gives it, it must open and save the same bytes too.
#include "fuzz/FuzzScriptXML.h"
#include "fuzz/FuzzTxeEngine.h"
#include "fuzz/OmbrelFuzz.h"

#include "Core/Common/streams/OBODataStream.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Saves the script read from the stream into the output; false when the read is refused, or when what it saves
// would fail the save's check. Asked, it also requires the script's XML save to open and save the same.
bool ReadAndSave(OBIDataStream& input, OBMemObject& output, bool alsoAsXML)
{
    OmbrelFuzzDocument script;
    OBSPDocument& document = script.Document();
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
    if (alsoAsXML)
        OmbrelFuzzRequireStableXMLSave(script);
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
        if (!ReadAndSave(input, first, true))
            return false;
        first.SetPosition(0);
        OBIDataStream reopened(first);
        OBMemObject second;
        if (!ReadAndSave(reopened, second, false) || !SameBytes(first, second))
            std::abort();
        return true;
    });
}
