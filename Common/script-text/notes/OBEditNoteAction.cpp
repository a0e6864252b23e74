/*
 * Passes the click on to the script's note manager with text and offset.
 */
#include "Common/script-text/notes/OBEditNoteAction.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"

void OBEditNoteAction::Perform(const OBMouseEvent&)
{
    mText.Data().Data().mScriptNoteMgr.OpenNoteWindow(mText, mOffset);
}
