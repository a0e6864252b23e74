// Paste in a script pane: scenes on the clipboard go in whole, in front of the scene that holds the selection;
// anything else pastes as text.
#pragma once

#include "TxeText/Common/editing/OBEditingCommands.h"

class OBScriptPasteCommand : public OBPasteCommand {
public:
    using OBPasteCommand::OBPasteCommand;
    // Damaged scene data throws "Corrupted file" before anything changes.
    bool Execute() override;
};
