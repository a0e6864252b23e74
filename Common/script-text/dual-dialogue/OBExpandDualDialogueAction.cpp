/*
 * Expands the clicked object through the toggle command, which acts at the selection start, so the
 * selection is set first.
 */
#include "Common/script-text/dual-dialogue/OBExpandDualDialogueAction.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/dual-dialogue/OBToggleDualDialogueCommand.h"

void OBExpandDualDialogueAction::Perform(const OBMouseEvent&)
{
    mText.SetSelection(OBRangeSpec(mOffset), 0);
    OBToggleDualDialogueCommand(mText).Execute();
}
