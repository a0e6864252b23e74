/*
 * Chooses the notice for an imported document by its format name and, for the .obr format, shows a
 * message with a box for not being asked again. The answer is stored when the notice is shown and
 * read back afterwards.
 */
#include "Macintosh/documents/OMImportFormatPromptFactory.h"

#include "Common/file-formats/OBOBRFormat.h"

void OMImportObrFormatPrompt::Show()
{
    // Until this runs, ShouldNotShowAgain answers false.
    mNotAgain = OBAskWithNotAgainBox(Message());
}

std::string OMImportObrFormatPrompt::Message() const
{
    return "The document \"" + DocumentName() +
           "\" is in an older file format (.obr). Saving will create a file in the new format (.obx). The original "
           "file will not be deleted.\r\rTo be compatible with versions 5-7, choose \"Save As...\" and select "
           "\"Ombrel 5-7 Document (.obr).\"";
}

std::unique_ptr<OBImportObrFormatPrompt> OMImportFormatPromptFactory::NewPrompt(const std::string& formatName)
{
    // The name must equal the format's own description exactly; any other name gets the base
    // class's prompt.
    if (formatName == OBOBRFormat().GetDescription())
        return std::make_unique<OMImportObrFormatPrompt>();
    return std::make_unique<OBImportObrFormatPrompt>();
}
