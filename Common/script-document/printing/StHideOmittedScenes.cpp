/*
 * The constructor asks the note manager for the present state and sets mToggled once it has hidden
 * the scenes, so scenes found hidden stay hidden at the end.
 */
#include "Common/script-document/printing/StHideOmittedScenes.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"

StHideOmittedScenes::StHideOmittedScenes(OBSPDocument& document) : mDocument(document)
{
    if (mDocument.GetSPText()->Data().Data().mScriptNoteMgr.AreOmittedScenesHidden())
        return;
    mDocument.SetNotesHidden(true, OBSPCommandHndlr::kOmittedScenes);
    mToggled = true;
}

StHideOmittedScenes::~StHideOmittedScenes()
{
    if (mToggled)
        mDocument.SetNotesHidden(false, OBSPCommandHndlr::kOmittedScenes);
}
