// The autosave question put through the interaction service.
#pragma once

#include "Core/Common/documents/OBAskBeforeAutosaveDialog.h"

class OMAskBeforeAutosaveDialog : public OBAskBeforeAutosaveDlgImp {
public:
    // An empty confirm text keeps the standard label of the saving button.
    OMAskBeforeAutosaveDialog(std::string message, std::string title, std::string confirmText);
    std::int32_t Run() override;

private:
    std::string mMessage;
    std::string mTitle;
    std::string mConfirmText;
};
