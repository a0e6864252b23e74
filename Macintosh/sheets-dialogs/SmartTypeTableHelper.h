// Names the rows of the SmartType sheet's table: row n is entry n of the list shown, in capitals when the list's
// element is set in all caps and in title case otherwise. The stored name keeps its case.
#pragma once

#include "Core/Macintosh/controls/OMTableView.h"

class OMSmartTypeSheet;

class SmartTypeTableHelper : public OMTableHelper {
public:
    explicit SmartTypeTableHelper(OMSmartTypeSheet& sheet) : mSheet(sheet) {}

    // Empty when the list has no entry n.
    std::string GetText(SInt32 identifier) override;

private:
    OMSmartTypeSheet& mSheet;
};
