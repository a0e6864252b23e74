/*
 * Keeps the check-box rows twice: the list owns them, while mRows holds plain pointers for walking
 * them in order, valid only as long as the list keeps its items.
 */
#include "Macintosh/report-sheets/OMCheckListReportSheet.h"

#include "Macintosh/controls/LDataBrowser.h"
#include "Macintosh/report-sheets/OMCheckedDataBrowserItem.h"

OMCheckListReportSheet::OMCheckListReportSheet(ResIDT viewID, LWindow& parent, PaneIDT listID)
    : OMReportSheet(viewID, parent), mList(GetPane<LDataBrowser>(listID))
{
}

void OMCheckListReportSheet::SetAllChecked(bool checked)
{
    for (OMCheckedDataBrowserItem* row : mRows) {
        row->SetChecked(checked);
        mList.UpdateItem(row);
    }
}

void OMCheckListReportSheet::AddRow(std::unique_ptr<OMCheckedDataBrowserItem> row)
{
    // The pointer is taken first, as the move below empties row.
    mRows.push_back(row.get());
    mList.AddItem(std::move(row));
}
