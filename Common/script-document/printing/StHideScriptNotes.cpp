/*
 * mHid is set only past the early return, so the destructor leaves alone notes that were hidden
 * before; output must be made within the object's lifetime.
 */
#include "Common/script-document/printing/StHideScriptNotes.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"

StHideScriptNotes::StHideScriptNotes(OBSPDocument& document) : mDocument(document)
{
    if (mDocument.GetSPText()->Data().Data().mScriptNoteMgr.AreScriptNotesHidden())
        return;
    mDocument.SetNotesHidden(true, OBSPCommandHndlr::kScriptNotes);
    mHid = true;
}

StHideScriptNotes::~StHideScriptNotes()
{
    if (mHid)
        mDocument.SetNotesHidden(false, OBSPCommandHndlr::kScriptNotes);
}
