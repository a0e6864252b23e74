/*
 * Turns a command number into a command object bound to the given pane or to the text it shows.
 * The suggestion range and the spelling numbers get commands built from the pane, while the
 * clipboard numbers and select all get commands built from the text alone. The result is an empty
 * command both for an unknown number and while the pane shows no text.
 */
#include "TxeText/Common/editing/OBTextPaneCommandFactory.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/text-services/spelling/OBSpellCheckedTextPane.h"
#include "TxeText/Common/editing/OBEditingCommands.h"
#include "TxeText/Common/editing/OBSpellingCommands.h"
#include "TxeText/Common/editing/OBTextPane.h"

namespace {

// Empty while the pane shows no text.
template <class Command, class... Arguments>
OBCommand OverPane(OBTextPane& pane, Arguments... arguments)
{
    return pane.GetTextInterface() != nullptr ? OBCommand(std::make_shared<Command>(pane, arguments...)) : OBCommand();
}

} // namespace

OBCommand OBTextPaneCommandFactory::MakeCommand(std::int32_t number, OBTextPane& pane)
{
    // The suggestions share one command class, which is told them apart by a zero-based index:
    // kCmdFirstSuggestion + 2 gives index 2.
    if (number >= kCmdFirstSuggestion && number <= kCmdLastSuggestion)
        return OverPane<OBSpellingSuggestionCommand>(pane, number - kCmdFirstSuggestion);
    switch (number) {
    case OBSpellCheckedTextPane::kCmdLearnWord: return OverPane<OBLearnCommand>(pane);
    case OBSpellCheckedTextPane::kCmdIgnoreAllWords: return OverPane<OBIgnoreAllCommand>(pane);
    case OBSpellCheckedTextPane::kCmdIgnoreWord: return OverPane<OBIgnoreWordCommand>(pane);
    case OBSpellCheckedTextPane::kCmdDeleteRepeatedWord: return OverPane<OBDeleteRepeatedWordCommand>(pane);
    case OBSpellCheckedTextPane::kCmdCapitalizeWord: return OverPane<OBCapitalizeWordCommand>(pane);
    case kCmdCut: return OverText<OBCutCommand>(pane);
    case kCmdCopy: return OverText<OBCopyCommand>(pane);
    case kCmdPaste: return OverText<OBPasteCommand>(pane);
    case kCmdClear: return OverText<OBClearCommand>(pane);
    case kCmdSelectAll: return OverText<OBSelectAllCommand>(pane);
    default: return {};
    }
}
