/*
 * Runs the Pre Scan window as a modal dialog and reports whether it ended with kOK.
 */
#include "Macintosh/OMPreScanDialog.h"

#include "Core/Common/OBException.h"

OMPreScanDialog::OMPreScanDialog() : OMCModalDialog("Windows", "Pre Scan")
{
    if (!GetWindowRef())
        throw OBException("The window \"Pre Scan\" is missing from the program's layouts.", -1);
}

bool OMPreScanDialog::Run()
{
    return RunModal(true) == kOK;
}
