// The commands of the title page's text pane: the text pane's own, less those that have no meaning on a title page
// (opening, reverting, finding, elements and the like), which stay disabled.
#pragma once

#include "TxeText/Macintosh/OMTextPaneCommandHandler.h"

class OMTitlePageCommandHandler : public OMTextPaneCommandHandler {
public:
    using OMTextPaneCommandHandler::OMTextPaneCommandHandler;

    bool FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    bool ObeyCommand(CommandT command, void* parameter) override;

    static bool IsRefused(CommandT command);
};
