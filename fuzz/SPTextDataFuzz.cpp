// Reads untrusted bytes as the data a script stores beside its text.
#include "fuzz/FuzzTxeEngine.h"
#include "fuzz/OmbrelFuzz.h"

#include "Common/OBSPTextData.h"
#include "Common/OBScript.h"
#include "Core/Common/OBException.h"
#include "Core/Common/Streams/OBIDataStream.h"
#include "Core/Common/Streams/OBMemObject.h"

#include <cstdlib>

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20))
        return false;
    return OmbrelFuzzWithEngine([&] {
        OBMemObject memory;
        memory.Write(data, static_cast<std::int32_t>(size));
        memory.SetPosition(0);
        OBIDataStream input(memory);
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
