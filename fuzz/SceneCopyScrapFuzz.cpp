// Reads untrusted bytes as copied scenes, as a paste or a drop of scene data does. Accepted scenes must write, and
// what they write must read back as the same scenes.
#include "fuzz/FuzzTxeEngine.h"
#include "fuzz/OmbrelFuzz.h"

#include "Common/script-text/scenes/OBSceneCopyScrap.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBOStream.h"

#include <cstdlib>

namespace {

OBMemObject Written(const OBSceneCopyScrap& scrap)
{
    OBMemObject memory;
    {
        OBOStream stream(memory);
        stream.WriteObject(scrap);
    }
    memory.SetPosition(0);
    return memory;
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    return OmbrelFuzzReadMemoryWithEngine(data, size, [](OBMemObject& memory) {
        std::unique_ptr<OBSceneCopyScrap> scrap;
        try {
            scrap = ReadSceneCopyScrap(memory);
        } catch (const OBException&) {
            return false;
        }
        OBMemObject written = Written(*scrap);
        try {
            const std::unique_ptr<OBSceneCopyScrap> again = ReadSceneCopyScrap(written);
            if (again->SceneIndices() != scrap->SceneIndices() || again->PlainText() != scrap->PlainText())
                std::abort();
        } catch (const OBException&) {
            std::abort();
        }
        return true;
    });
}
