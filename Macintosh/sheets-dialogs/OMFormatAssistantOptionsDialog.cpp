/*
 * Runs the options window modally and reduces its outcome to a number: 0 for kOK, 1 for every
 * other ending.
 */
#include "Macintosh/sheets-dialogs/OMFormatAssistantOptionsDialog.h"

#include "Core/Common/base/OBException.h"

OMFormatAssistantOptionsDialog::OMFormatAssistantOptionsDialog() : OMCModalDialog("Windows", "Format Assistant Options")
{
    if (!GetWindowRef())
        throw OBException("The window \"Format Assistant Options\" is missing from the program's layouts.", -1);
}

std::int32_t OMFormatAssistantOptionsDialog::Run()
{
    return RunModal(true) == kOK ? 0 : 1;
}
