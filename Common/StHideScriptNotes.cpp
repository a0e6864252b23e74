/*
 * Hides a document's script notes for as long as the object lives and shows them again at its end;
 * notes that were hidden already are left alone both times.
 */
#include "Common/StHideScriptNotes.h"

#include "Common/OBSPDocument.h"
#include "Common/OBSPText.h"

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
