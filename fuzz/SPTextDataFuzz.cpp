// Reads untrusted bytes as the data a script stores beside its text.
#include "Common/script-text/OBSPText.h"
#include "fuzz/FuzzTxeEngine.h"
#include "fuzz/OmbrelFuzz.h"

#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBException.h"

#include <cstdlib>

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    return OmbrelFuzzReadWithEngine(data, size, [](OBIDataStream& input) {
        OBScript script;
        OBSPTextData& stored = script.GetText()->Data();
        try {
            stored.Read(input);
        } catch (const OBException&) {
            // Nothing of a refused record may stay.
            if (!script.GetElements().GetElements().empty() || !stored.Data().mParagraphDataMgr.GetRuns().empty())
                std::abort();
            return false;
        }
        return true;
    });
}
