/*
 * PageOf is the one table from command numbers to panel pages, and both IsFindCommand and Execute
 * rely on it. Execute turns away unknown numbers first, which lets its last branch take Use
 * Selection for Find without testing for it.
 */
#include "Common/script-pane/OBFindReplaceCommand.h"

#include "Common/script-pane/OBFindDialog.h"
#include "Core/Common/base/OBCommandNumbers.h"

#include <optional>

namespace {

// Empty for a number without a page of its own, which includes Find Again and Use Selection for
// Find.
std::optional<int> PageOf(std::int32_t number)
{
    switch (number) {
    case kCmdFind: return OBFindDialog::kFind;
    case kCmdGoTo: return OBFindDialog::kGoTo;
    case kCmdGoToPage: return OBFindDialog::kGoToPage;
    case kCmdGoToScene: return OBFindDialog::kGoToScene;
    case kCmdGoToParagraph: return OBFindDialog::kGoToParagraph;
    default: return std::nullopt;
    }
}

} // namespace

bool OBFindReplaceCommand::IsFindCommand(std::int32_t number)
{
    return PageOf(number).has_value() || number == kCmdFindAgain || number == kCmdUseSelectionForFind;
}

bool OBFindReplaceCommand::Execute()
{
    OBFindDialog* dialog = OBFindDialog::Instance();
    if (dialog == nullptr || !IsFindCommand(mNumber))
        return false;
    // The test is for a value being present, so a page whose number is 0, such as kFind, is still
    // shown.
    if (const std::optional<int> page = PageOf(mNumber))
        dialog->Show(*page);
    else if (mNumber == kCmdFindAgain)
        dialog->FindAgain();
    else
        dialog->UseSelectionForFind();
    return true;
}

bool OBFindReplaceCommand::UpdateStatus(OBCommandUIObject& target)
{
    if (OBFindDialog::Instance() == nullptr)
        return false;
    target.SetEnabled(true);
    return true;
}
