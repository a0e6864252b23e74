// The one-time notice shown before exporting in a format, until the user asks not to see it
// again; the dialogs make the prompt of each format.
#pragma once

#include "Core/Common/OBAbstractSingleton.h"

#include <memory>
#include <string>

class OBSaveAsFormatPrompt {
public:
    virtual ~OBSaveAsFormatPrompt() = default;
    virtual void Show() = 0;
    // Asked after Show.
    virtual bool ShouldNotShowAgain() const = 0;
};

class OBSaveAsFormatPromptFactory : public OBAbstractSingleton<OBSaveAsFormatPromptFactory> {
public:
    // The installed factory; throws OBAssert when none was.
    static OBSaveAsFormatPromptFactory& Get();

    // A prompt that shows nothing for formats without a notice.
    virtual std::unique_ptr<OBSaveAsFormatPrompt> NewPrompt(const std::string& formatName) = 0;
};

// Shows the format's prompt unless the user asked before not to see it again, and keeps the
// user's answer in the preferences.
void OBShowExportPrompt(const std::string& formatName);
