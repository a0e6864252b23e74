// Names the rows of the casting sheet's character table: row n is the script's character n, in capitals when the
// script's Character element is set in all caps.
#pragma once

#include "Core/Macintosh/controls/OMTableView.h"

class OMSpeechEditSheet;

class CharacterListTableHelper : public OMTableHelper {
public:
    explicit CharacterListTableHelper(OMSpeechEditSheet& sheet) : mSheet(sheet) {}

    // Empty when the script has no character n.
    std::string GetText(SInt32 identifier) override;

private:
    OMSpeechEditSheet& mSheet;
};
