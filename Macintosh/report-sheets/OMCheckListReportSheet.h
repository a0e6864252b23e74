// A report sheet with a list of the script's kinds of paragraph or note, each with a check box: the unticked ones are
// what the report leaves out.
#pragma once

#include "Macintosh/report-sheets/OMReportSheet.h"

#include <memory>
#include <vector>

class LDataBrowser;
class OMCheckedDataBrowserItem;

class OMCheckListReportSheet : public OMReportSheet {
public:
    LDataBrowser& GetList() const { return mList; }
    // Every row ticked or unticked, as shown.
    void SetAllChecked(bool checked);

protected:
    OMCheckListReportSheet(ResIDT viewID, LWindow& parent, PaneIDT listID);

    // After the rows already added.
    void AddRow(std::unique_ptr<OMCheckedDataBrowserItem> row);
    // In the order added.
    const std::vector<OMCheckedDataBrowserItem*>& Rows() const { return mRows; }

private:
    LDataBrowser& mList;
    std::vector<OMCheckedDataBrowserItem*> mRows;
};
