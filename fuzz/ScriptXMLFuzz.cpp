// Reads untrusted bytes as a script file of the XML format, as the program opens one. An accepted file must save,
// and what it saves must read back and save to the same bytes.
#include "fuzz/FuzzTxeEngine.h"
#include "fuzz/OmbrelFuzz.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Common/file-formats/xml-script/OBXMLMoresAndContinueds.h"
#include "Core/Common/base/OBException.h"
#include "TxeText/Common/OBMultiPageText.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// What a new document gives its script and a file may leave as it is: continued marks (an emptied one reads back
// as its default) and a scene-number font that is installed (the one without an application is not).
void PrepareAsNew(OBScript& script)
{
    OBMoreContinued marks;
    MakeXMLMoreContinuedDefaults(marks);
    script.SetMoreContinued(marks);
    OBSceneNumberMgr& numbers = script.GetText()->Data().Data().mSceneNumberMgr;
    numbers.SetFontSpec(numbers.GetFontSpec());
}

// The saved bytes of a new script read from the bytes; nothing when they are refused.
std::optional<std::string> ReadAndSave(std::string_view bytes)
{
    std::unique_ptr<OBXMLDocument> reader = OBXMLDocumentFactory::Instance().CreateFromBytes(bytes);
    if (!reader)
        return std::nullopt;
    OBScript script;
    PrepareAsNew(script);
    OBMultiPageText titlePage(nullptr, nullptr);
    OBXMLUserDataList userData;
    const OBXMLDocumentParts parts{nullptr, nullptr, &userData, &script, &titlePage, false};
    try {
        reader->ReadInto(parts, "Fuzz");
    } catch (const OBException&) {
        return std::nullopt;
    }
    return OBXMLDocumentFactory::Instance().CreateFor(parts)->SaveToBytes();
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20))
        return false;
    return OmbrelFuzzWithEngine([&] {
        const std::optional<std::string> saved =
            ReadAndSave(std::string_view(reinterpret_cast<const char*>(data), size));
        if (!saved)
            return false;
        const std::optional<std::string> again = ReadAndSave(*saved);
        if (again != saved)
            std::abort();
        return true;
    });
}
