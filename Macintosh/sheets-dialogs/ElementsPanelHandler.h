// Switches the elements dialog's three panels and has the dialog fill each one as it is shown.
#pragma once

#include "Macintosh/sheets-dialogs/OMTabPanelHandler.h"

class OMElementsDialog;

class ElementsPanelHandler : public OMTabPanelHandler {
public:
    explicit ElementsPanelHandler(OMElementsDialog& dialog);

protected:
    // What a panel shows is stored before the dialog hands on the tabs' message.
    void PanelWillChange() override {}
    void PanelShown() override;

private:
    OMElementsDialog& mDialog;
};
