// The import harnesses: untrusted bytes imported into a new script, as the program opens a foreign file. A refused
// file throws OBException; an accepted script must save in the XML format, and what it saves must open and save to
// the same bytes.
#pragma once

#include "fuzz/FuzzScriptXML.h"
#include "fuzz/FuzzTxeEngine.h"

#include "Common/importers/OBImportSource.h"
#include "Common/script-text/OBSPText.h"

// The import runs over the new script's text and the bytes held as the program holds them.
template <class Import>
bool OmbrelFuzzImport(const std::uint8_t* data, std::size_t size, OBImportSource::Encoding encoding, Import&& import)
{
    if (size > (1u << 20))
        return false;
    return OmbrelFuzzWithEngine([&] {
        OmbrelFuzzDocument script;
        OBImportSource source(std::string_view(reinterpret_cast<const char*>(data), size), encoding);
        try {
            import(*script.Document().GetSPText(), source);
        } catch (const OBException&) {
            return false;
        }
        OmbrelFuzzRequireStableXMLSave(script);
        return true;
    });
}
