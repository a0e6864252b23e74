/*
 * Makes the editing commands common to text panes. Spelling numbers are sorted out first and get a
 * disabled command, the known editing numbers get a command over the pane's text, and the rest get
 * an empty one.
 */
#include "Common/OBTextPaneCommandFactory.h"

#include "Common/OBEditingCommands.h"
#include "Common/OBTextPane.h"

namespace {

constexpr std::int32_t kFirstSuggestion = 1250;
constexpr std::int32_t kLastSuggestion = 1259;
constexpr std::int32_t kFirstSpellingAction = 10000;
constexpr std::int32_t kLastSpellingAction = 10004;

// Both ranges include their ends: 1259 and 10004 are spelling commands, 1260 and 10005 are not.
bool IsSpellingCommand(std::int32_t number)
{
    return (number >= kFirstSuggestion && number <= kLastSuggestion) ||
           (number >= kFirstSpellingAction && number <= kLastSpellingAction);
}

// A pane without a text interface yields an empty command, the same answer an unknown number gets,
// and not a disabled one.
template <class Command>
OBCommand Over(OBTextPane& pane)
{
    OBTextInterface* text = pane.GetTextInterface();
    return text != nullptr ? OBCommand(std::make_shared<Command>(*text)) : OBCommand();
}

} // namespace

OBCommand OBTextPaneCommandFactory::MakeCommand(std::int32_t number, OBTextPane& pane)
{
    // No pane checks spelling yet, so its commands stay disabled.
    if (IsSpellingCommand(number))
        return OBCommand(std::make_shared<OBDisabledCommand>());
    switch (number) {
    case kCut: return Over<OBCutCommand>(pane);
    case kCopy: return Over<OBCopyCommand>(pane);
    case kPaste: return Over<OBPasteCommand>(pane);
    case kClear: return Over<OBClearCommand>(pane);
    case kSelectAll: return Over<OBSelectAllCommand>(pane);
    default: return {};
    }
}
