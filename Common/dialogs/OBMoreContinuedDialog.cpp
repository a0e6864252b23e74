/*
 * Edits go to a copy of the settings, so closing the dialog without Apply leaves the script as it
 * was.
 */
#include "Common/dialogs/OBMoreContinuedDialog.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"

OBMoreContinuedDialog::OBMoreContinuedDialog(OBSPDocument& document) : mDocument(document)
{
    mWorkingCopy.AssignWithFontMapping(document.GetScript().GetMoreContinued());
}

void OBMoreContinuedDialog::Apply()
{
    OBScript& script = mDocument.GetScript();
    script.SetMoreContinued(mWorkingCopy);
    // Comes after the new settings are in place, so that the next layout is made with them.
    script.GetText()->InvalidateRange(gDocumentRangeSpec);
    OBNotificationCenter::Instance().Post(kDocModified, mDocument.GetSPTextInterface());
}
