// Names the rows of the macros sheet's table by the macro's key and name.
#pragma once

#include "Core/Macintosh/controls/OMTableView.h"

class OMMacrosSheet;

class MacrosTableHelper : public OMTableHelper {
public:
    explicit MacrosTableHelper(OMMacrosSheet& sheet) : mSheet(sheet) {}

    std::string GetText(SInt32 identifier) override;

private:
    OMMacrosSheet& mSheet;
};
