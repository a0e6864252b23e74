#include "TxeText/Common/editing/OBTextPaneCommandFactory.h"

#include "TxeText/Common/editing/OBEditingCommands.h"
#include "TxeText/Common/editing/OBTextPane.h"

namespace {

constexpr std::int32_t kFirstSuggestion = 1250;
constexpr std::int32_t kLastSuggestion = 1259;
constexpr std::int32_t kFirstSpellingAction = 10000;
constexpr std::int32_t kLastSpellingAction = 10004;

bool IsSpellingCommand(std::int32_t number)
{
    return (number >= kFirstSuggestion && number <= kLastSuggestion) ||
           (number >= kFirstSpellingAction && number <= kLastSpellingAction);
}

} // namespace

OBCommand OBTextPaneCommandFactory::MakeCommand(std::int32_t number, OBTextPane& pane)
{
    // No pane checks spelling yet, so its commands stay disabled.
    if (IsSpellingCommand(number))
        return OBCommand(std::make_shared<OBDisabledCommand>());
    switch (number) {
    case kCut: return OverText<OBCutCommand>(pane);
    case kCopy: return OverText<OBCopyCommand>(pane);
    case kPaste: return OverText<OBPasteCommand>(pane);
    case kClear: return OverText<OBClearCommand>(pane);
    case kSelectAll: return OverText<OBSelectAllCommand>(pane);
    default: return {};
    }
}
