// Reads untrusted bytes as a script of the earliest binary generation, as the program opens one. An accepted script
// must save in the XML format, and what it saves must open and save the same bytes.
#include "fuzz/FuzzScriptXML.h"
#include "fuzz/FuzzTxeEngine.h"
#include "fuzz/OmbrelFuzz.h"

#include "Common/script-document/OBFourFileReader.h"

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    return OmbrelFuzzReadWithEngine(data, size, [](OBIDataStream& input) {
        if (!OBFourFileReader::Probe(input))
            return false;
        OmbrelFuzzDocument script;
        try {
            script.Document().Read(input);
        } catch (const OBException&) {
            return false;
        }
        OmbrelFuzzRequireStableXMLSave(script);
        return true;
    });
}
