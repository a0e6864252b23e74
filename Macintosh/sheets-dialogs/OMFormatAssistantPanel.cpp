#include "Macintosh/sheets-dialogs/OMFormatAssistantPanel.h"

#include "Core/Common/base/OBException.h"

OMFormatAssistantPanel::OMFormatAssistantPanel() : OMCWindow("Windows", "Format Assistant")
{
    if (!GetWindowRef())
        throw OBException("The window \"Format Assistant\" is missing from the program's layouts.", -1);
    mCommander = std::make_unique<OMFloatingPaletteCommander>(GetWindowRef());
}

void OMFormatAssistantPanel::Activated()
{
    LCommander::SwitchTarget(mCommander.get());
}

void OMFormatAssistantPanel::Show()
{
    OMCWindow::Show();
    Select();
}
