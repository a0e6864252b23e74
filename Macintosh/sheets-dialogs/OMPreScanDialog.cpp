/*
 * Asks the pre-scan question in a modal window, reporting whether OK ended it; construction fails
 * without the window.
 */
#include "Macintosh/sheets-dialogs/OMPreScanDialog.h"

#include "Core/Common/base/OBException.h"

OMPreScanDialog::OMPreScanDialog() : OMCModalDialog("Windows", "Pre Scan")
{
    if (!GetWindowRef())
        throw OBException("The window \"Pre Scan\" is missing from the program's layouts.", -1);
}

bool OMPreScanDialog::Run()
{
    return RunModal(true) == kOK;
}
