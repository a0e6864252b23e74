// The notice after opening a document in the older binary format: saving writes the new format beside it.
#pragma once

#include "Core/Common/documents/OBExportPrompt.h"

#include <string>

class OMImportObrFormatPrompt : public OBImportObrFormatPrompt {
public:
    void Show() override;
    bool ShouldNotShowAgain() const override { return mNotAgain; }
    // What Show tells the user about the document.
    std::string Message() const;

private:
    bool mNotAgain = false;
};

class OMImportFormatPromptFactory : public OBImportFormatPromptFactory {
public:
    std::unique_ptr<OBImportObrFormatPrompt> NewPrompt(const std::string& formatName) override;
};
