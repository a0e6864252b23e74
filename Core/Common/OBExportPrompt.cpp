/*
 * Shows a format's export notice unless a preference turns it off, then stores the user's answer.
 */
#include "Core/Common/OBExportPrompt.h"

#include "Core/Common/OBPreference.h"

OBSaveAsFormatPromptFactory& OBSaveAsFormatPromptFactory::Get()
{
    OBSaveAsFormatPromptFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/OBExportPrompt.cpp");
    return *factory;
}

void OBShowExportPrompt(const std::string& formatName)
{
    const std::unique_ptr<OBSaveAsFormatPrompt> prompt = OBSaveAsFormatPromptFactory::Get().NewPrompt(formatName);
    // Each format has its own key, so silencing one leaves the others.
    const std::string key = "Show Export To " + formatName;
    OBPreference preferences;
    bool show = true;
    preferences.GetBool(key, show);
    if (!show)
        return;
    prompt->Show();
    // The preference means "show", the opposite of the prompt's answer.
    preferences.SetBool(key, !prompt->ShouldNotShowAgain());
}
