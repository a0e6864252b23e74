#include "Macintosh/sheets-dialogs/OMFormatAssistantPanel.h"

#include "Core/Common/base/OBException.h"

OMFormatAssistantPanel::OMFormatAssistantPanel() : OMCWindow("Windows", "Format Assistant")
{
    if (!GetWindowRef())
        throw OBException("The window \"Format Assistant\" is missing from the program's layouts.", -1);
}

void OMFormatAssistantPanel::Show()
{
    OMCWindow::Show();
    Select();
}
