#include "Macintosh/script-window/OMScriptPaneCommandHandler.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"

namespace {

// The pop-up's item numbers lie this far below the bookmark values, which start at 3 (1 inserts a bookmark).
constexpr std::int32_t kFirstBookmarkValue = 2;

} // namespace

OMScriptPaneCommandHandler::OMScriptPaneCommandHandler(OMTxeTextPP& pane)
    : OMTextPaneCommandHandler(pane), OBScriptPaneCommandHandler(&pane)
{
}

bool OMScriptPaneCommandHandler::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                                   std::string& name)
{
    return OBScriptPaneCommandHandler::FindCommandStatus() ||
           OMTextPaneCommandHandler::FindCommandStatus(command, enabled, usesMark, mark, name);
}

bool OMScriptPaneCommandHandler::ObeyCommand(CommandT command, void* parameter)
{
    if (OBScriptPaneCommandHandler::ObeyCommand(command))
        return true;
    // Without the chosen item there is nothing to go to.
    if (command == kCmdBookmarkItem && parameter) {
        GoToBookmarkItem(*static_cast<const SInt32*>(parameter) + kFirstBookmarkValue);
        return true;
    }
    return OMTextPaneCommandHandler::ObeyCommand(command, parameter);
}
