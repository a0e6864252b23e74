/*
 * The constructor toggles only when the scenes are still shown, and the destructor undoes just
 * that toggle, so nested scopes work and scenes hidden beforehand stay hidden.
 */
#include "Common/StHideOmittedScenes.h"

#include "Common/OBSPDocument.h"
#include "Common/OBSPText.h"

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
