#include "TxeText/Common/editing/OBTextPaneCommandFactory.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "TxeText/Common/editing/OBEditingCommands.h"
#include "TxeText/Common/editing/OBTextPane.h"

namespace {

bool IsSpellingCommand(std::int32_t number)
{
    return (number >= kCmdFirstSuggestion && number <= kCmdLastSuggestion) ||
           (number >= kCmdFirstSpellingAction && number <= kCmdLastSpellingAction);
}

} // namespace

OBCommand OBTextPaneCommandFactory::MakeCommand(std::int32_t number, OBTextPane& pane)
{
    // No pane checks spelling yet, so its commands stay disabled.
    if (IsSpellingCommand(number))
        return OBCommand(std::make_shared<OBDisabledCommand>());
    switch (number) {
    case kCmdCut: return OverText<OBCutCommand>(pane);
    case kCmdCopy: return OverText<OBCopyCommand>(pane);
    case kCmdPaste: return OverText<OBPasteCommand>(pane);
    case kCmdClear: return OverText<OBClearCommand>(pane);
    case kCmdSelectAll: return OverText<OBSelectAllCommand>(pane);
    default: return {};
    }
}
