// Reads untrusted bytes as a received editing command on a small script, as a participant without control does.
// A command is refused, or its selection lies inside the script and it performs there.
#include "fuzz/FuzzTxeEngine.h"
#include "fuzz/OmbrelFuzz.h"

#include "Common/collab-session/OBCollabCommand.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/documents/OBScratchPlatformDocument.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <cstdlib>
#include <string>

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 16))
        return false;
    return OmbrelFuzzWithEngine([&] {
        OBScratchPlatformDocument platform;
        OBSPDocument document(&platform);
        OBSPText& text = *document.GetSPText();
        text.InsertText("INT. HOUSE - DAY\rHal waits.", OBRangeSpec(0), false, false);
        const std::string payload(reinterpret_cast<const char*>(data), size);
        const std::optional<OBCollabCommand> command = OBCollabCommand::Parse(payload, text);
        if (!command)
            return false;
        const OBGenericRange<int> selection = command->Selection();
        if (selection.mStart < 0 || selection.mStart > selection.mEnd || selection.mEnd > text.TextLength())
            std::abort();
        try {
            command->Perform(text);
        } catch (const OBException&) {
        }
        return true;
    });
}
