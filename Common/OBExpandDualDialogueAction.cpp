/*
 * Selects the action's offset before toggling, because the toggle command is given only the text
 * and not the place.
 */
#include "Common/OBExpandDualDialogueAction.h"

#include "Common/OBSPText.h"
#include "Common/OBToggleDualDialogueCommand.h"

void OBExpandDualDialogueAction::Perform(const OBMouseEvent&)
{
    mText.SetSelection(OBRangeSpec(mOffset), 0);
    OBToggleDualDialogueCommand(mText).Execute();
}
