#include "Common/script-pane/OBFindReplaceCommand.h"

#include "Common/script-pane/OBFindDialog.h"
#include "Core/Common/base/OBCommandNumbers.h"

bool OBFindReplaceCommand::Execute()
{
    OBFindDialog* dialog = OBFindDialog::Instance();
    if (dialog == nullptr || (mNumber != kCmdFind && mNumber != kCmdGoTo))
        return false;
    dialog->Show(mNumber == kCmdFind ? OBFindDialog::kFind : OBFindDialog::kGoTo);
    return true;
}

bool OBFindReplaceCommand::UpdateStatus(OBCommandUIObject& target)
{
    if (OBFindDialog::Instance() == nullptr)
        return false;
    target.SetEnabled(true);
    return true;
}
