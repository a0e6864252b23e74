// The notices about a format shown until the user asks not to see them again: before saving in a format, and
// after opening a document in an older one. The dialogs make each format's prompts; formats without a notice get
// the base prompts, which show nothing.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <memory>
#include <string>

class OBSaveAsFormatPrompt {
public:
    virtual ~OBSaveAsFormatPrompt() = default;
    virtual void Show() {}
    // Asked after Show.
    virtual bool ShouldNotShowAgain() const { return true; }
};

class OBSaveAsFormatPromptFactory : public OBAbstractSingleton<OBSaveAsFormatPromptFactory> {
public:
    // The installed factory; throws OBAssert when none was.
    static OBSaveAsFormatPromptFactory& Get();

    // A prompt that shows nothing for formats without a notice.
    virtual std::unique_ptr<OBSaveAsFormatPrompt> NewPrompt(const std::string& formatName) = 0;
};

class OBImportObrFormatPrompt {
public:
    virtual ~OBImportObrFormatPrompt() = default;
    void SetDocumentName(std::string name) { mDocumentName = std::move(name); }
    virtual void Show() {}
    // Asked after Show.
    virtual bool ShouldNotShowAgain() const { return true; }

protected:
    const std::string& DocumentName() const { return mDocumentName; }

private:
    std::string mDocumentName;
};

class OBImportFormatPromptFactory : public OBAbstractSingleton<OBImportFormatPromptFactory> {
public:
    // The installed factory; throws OBAssert when none was.
    static OBImportFormatPromptFactory& Get();

    // A prompt that shows nothing for formats without a notice.
    virtual std::unique_ptr<OBImportObrFormatPrompt> NewPrompt(const std::string& formatName) = 0;
};

// Shows the format's prompt unless the user asked before not to see it again, and keeps the
// user's answer in the preferences.
void OBShowExportPrompt(const std::string& formatName);
// The same for a document of that format just opened.
void OBShowImportPrompt(const std::string& formatName, const std::string& documentName);
// Shows the notice with a box by which the user asks not to see it again; true when it was left ticked.
bool OBAskWithNotAgainBox(const std::string& message);
