/*
 * Shows a format's notice on export or import until the user turns it off, with one preference for
 * each format and direction. The prompt comes from the installed factory before the preference is
 * read, so a factory is needed even for a notice already turned off.
 */
#include "Core/Common/documents/OBExportPrompt.h"

#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/questions/OBUserInteraction.h"

namespace {

constexpr const char* kNotAgainText = "Do not show this message again";

template <class Prompt>
void ShowUnlessTurnedOff(Prompt& prompt, const std::string& key)
{
    OBPreference preferences;
    // Starts as true, so the notice appears unless GetBool sets it to false.
    bool show = true;
    preferences.GetBool(key, show);
    if (!show)
        return;
    prompt.Show();
    // The preference says "show" and the prompt says "not again", hence the negation: a ticked box
    // stores false. The base prompts answer true, so a format without a notice is turned off after
    // its first pass.
    preferences.SetBool(key, !prompt.ShouldNotShowAgain());
}

} // namespace

OBSaveAsFormatPromptFactory& OBSaveAsFormatPromptFactory::Get()
{
    OBSaveAsFormatPromptFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/documents/OBExportPrompt.cpp");
    return *factory;
}

OBImportFormatPromptFactory& OBImportFormatPromptFactory::Get()
{
    OBImportFormatPromptFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/documents/OBExportPrompt.cpp");
    return *factory;
}

void OBShowExportPrompt(const std::string& formatName)
{
    const std::unique_ptr<OBSaveAsFormatPrompt> prompt = OBSaveAsFormatPromptFactory::Get().NewPrompt(formatName);
    ShowUnlessTurnedOff(*prompt, "Show Export To " + formatName);
}

void OBShowImportPrompt(const std::string& formatName, const std::string& documentName)
{
    const std::unique_ptr<OBImportObrFormatPrompt> prompt = OBImportFormatPromptFactory::Get().NewPrompt(formatName);
    // Set before the prompt is shown, since its Show may want to name the document.
    prompt->SetDocumentName(documentName);
    ShowUnlessTurnedOff(*prompt, "Show Import To " + formatName);
}

bool OBAskWithNotAgainBox(const std::string& message)
{
    OBQuestion question;
    question.mMessage = message;
    question.mCheckBoxText = kNotAgainText;
    return OBUserInteraction::Get().Ask(question).mChecked;
}
