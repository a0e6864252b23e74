// What the script harnesses share: a new script prepared as a new document prepares it, and the script saved in the
// XML format and read back from those bytes.
#pragma once

#include "Common/file-formats/OBXMLDocumentFactory.h"
#include "Common/file-formats/xml-script/OBXMLMoresAndContinueds.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBException.h"
#include "TxeText/Common/OBMultiPageText.h"

#include <optional>
#include <string>
#include <string_view>

// What a new document gives its script and a file may leave as it is: continued marks (an emptied one reads back
// as its default) and a scene-number font that is installed (the one without an application is not).
inline void OmbrelFuzzPrepareAsNew(OBScript& script)
{
    OBMoreContinued marks;
    MakeXMLMoreContinuedDefaults(marks);
    script.SetMoreContinued(marks);
    OBSceneNumberMgr& numbers = script.GetText()->Data().Data().mSceneNumberMgr;
    numbers.SetFontSpec(numbers.GetFontSpec());
}

// The script with an empty title page, in the XML format.
inline std::string OmbrelFuzzSaveAsXML(OBScript& script)
{
    OBMultiPageText titlePage(nullptr, nullptr);
    OBXMLUserDataList userData;
    const OBXMLDocumentParts parts{nullptr, nullptr, &userData, &script, &titlePage, false};
    return OBXMLDocumentFactory::Instance().CreateFor(parts)->SaveToBytes();
}

// The saved bytes of a new script read from the bytes; nothing when they are refused.
inline std::optional<std::string> OmbrelFuzzReadXMLAndSave(std::string_view bytes)
{
    std::unique_ptr<OBXMLDocument> reader = OBXMLDocumentFactory::Instance().CreateFromBytes(bytes);
    if (!reader)
        return std::nullopt;
    OBScript script;
    OmbrelFuzzPrepareAsNew(script);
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
