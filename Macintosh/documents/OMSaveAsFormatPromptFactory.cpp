/*
 * Chooses the notice for a save by the format's name and, for the OBR format, remembers the answer
 * to the not-again box.
 */
#include "Macintosh/documents/OMSaveAsFormatPromptFactory.h"

#include "Common/file-formats/OBOBRFormat.h"

namespace {

constexpr const char* kOBRSaveMessage =
    "Versions 5-7 can open this file, but it keeps only what those versions know. To keep everything in the "
    "script, save it in the new format (.obx) as well.";

} // namespace

void OMSaveAsOBRFormatPrompt::Show()
{
    mNotAgain = OBAskWithNotAgainBox(kOBRSaveMessage);
}

std::unique_ptr<OBSaveAsFormatPrompt> OMSaveAsFormatPromptFactory::NewPrompt(const std::string& formatName)
{
    // The whole description must match; any other name gets the base class's prompt.
    if (formatName == OBOBRFormat().GetDescription())
        return std::make_unique<OMSaveAsOBRFormatPrompt>();
    return std::make_unique<OBSaveAsFormatPrompt>();
}
