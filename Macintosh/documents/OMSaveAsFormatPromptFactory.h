// The notices before saving: the older binary format's tells what a file in that format keeps; the other formats
// have none.
#pragma once

#include "Core/Common/documents/OBExportPrompt.h"

class OMSaveAsOBRFormatPrompt : public OBSaveAsFormatPrompt {
public:
    void Show() override;
    bool ShouldNotShowAgain() const override { return mNotAgain; }

private:
    bool mNotAgain = false;
};

class OMSaveAsFormatPromptFactory : public OBSaveAsFormatPromptFactory {
public:
    std::unique_ptr<OBSaveAsFormatPrompt> NewPrompt(const std::string& formatName) override;
};
