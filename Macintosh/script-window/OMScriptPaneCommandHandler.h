// The command handler of a script pane: the bookmark and select-scene commands of the script first, then the text
// pane's format commands. The pane asks it after its display has declined a command.
#pragma once

#include "Common/script-pane/OBScriptPaneCommandHandler.h"
#include "TxeText/Macintosh/OMTextPaneCommandHandler.h"

class OMScriptPaneCommandHandler : public OMTextPaneCommandHandler, public OBScriptPaneCommandHandler {
public:
    explicit OMScriptPaneCommandHandler(OMTxeTextPP& pane);

    bool FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    bool ObeyCommand(CommandT command, void* parameter) override;
};
