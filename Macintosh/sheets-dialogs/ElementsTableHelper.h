// Names the rows of the elements dialog's table: each row's identifier is an element's index in the dialog's copy.
#pragma once

#include "Core/Macintosh/controls/OMTableView.h"

class OBElementsDialog;

class ElementsTableHelper : public OMTableHelper {
public:
    explicit ElementsTableHelper(const OBElementsDialog& dialog) : mDialog(dialog) {}

    // Empty for an identifier that is no element's index.
    std::string GetText(SInt32 indexOrID) override;

private:
    const OBElementsDialog& mDialog;
};
