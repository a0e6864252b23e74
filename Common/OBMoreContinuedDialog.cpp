/*
 * Edits a script's more-and-continued marks on a working copy, so the script stays as it was until
 * Apply.
 */
#include "Common/OBMoreContinuedDialog.h"

#include "Common/OBSPDocument.h"
#include "Core/Common/OBNotificationCenter.h"
#include "Core/Common/OBSharedRangeSpecs.h"

OBMoreContinuedDialog::OBMoreContinuedDialog(OBSPDocument& document) : mDocument(document)
{
    mWorkingCopy.AssignWithFontMapping(document.GetScript().GetMoreContinued());
}

void OBMoreContinuedDialog::Apply()
{
    OBScript& script = mDocument.GetScript();
    script.SetMoreContinued(mWorkingCopy);
    // The whole text is invalidated after the new marks are in place, so it is redrawn with them;
    // the notification then tells observers the document changed.
    script.GetText()->InvalidateRange(gDocumentRangeSpec);
    OBNotificationCenter::Instance().Post(kDocModified, mDocument.GetSPTextInterface());
}
