/*
 * Handles the messages and row changes shared by sheets that edit a list, and leaves to the
 * subclass what an item is. A message comes in through ListenToMessage, which handles selection,
 * the current-item menu, adding and deleting, and passes the rest to ListenToPane. After a row is
 * added, edited or deleted the menu is built again, so it keeps step with the rows.
 */
#include "Macintosh/sheets-dialogs/OMListEditingSheet.h"

#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Macintosh/base/OMSheetDialogAttachment.h"
#include "platform/framework/LComparator.h"
#include "platform/framework/LControls.h"

namespace {

constexpr PaneIDT kCurrent = FourCC("CRNT");
constexpr PaneIDT kNew = FourCC("NEWW");
constexpr PaneIDT kDelete = FourCC("DELE");

} // namespace

OMListEditingSheet::OMListEditingSheet(ResIDT viewID, LWindow& window, PaneIDT rowsID,
                                       std::unique_ptr<LComparator> order)
    : LSheet(viewID, window), mRows(GetPane<LDataBrowser>(rowsID))
{
    mRows.AdoptComparator(std::move(order));
    mRows.AddListener(this);
}

OMListEditingSheet::~OMListEditingSheet() = default;

void OMListEditingSheet::ListenToMessage(MessageT message, void* /*parameter*/)
{
    // What the sheet sets in its controls while it acts must not come back to it.
    const StStopListening deaf(*this);
    switch (message) {
    case LDataBrowser::msg_ItemSelected:
    case LDataBrowser::msg_ItemDeselected: ShowSelected(); break;
    // Menu items count from 1 and the subclass counts from 0, so the first item arrives here as
    // index 0.
    case kCurrent: ChooseCurrent(GetPane<LControlPane>(kCurrent).GetValue() - 1); break;
    case kNew: AddSelectingRow(); break;
    case kDelete: DeleteSelectedRow(); break;
    default: ListenToPane(message); break;
    }
}

void OMListEditingSheet::ShowOnWindow(LWindow& window)
{
    // The panes and the menu are filled before the sheet appears, so it never shows stale
    // contents.
    ShowSelected();
    FillCurrentMenu();
    mShown = std::make_unique<OMShownSheet>(GetMacWindow(), window);
}

void OMListEditingSheet::TakeEdit()
{
    LDataBrowserItem* row = mRows.GetSelectionAnchor();
    if (!row)
        return;
    StoreEdit(*row);
    mRows.UpdateItem(row);
    FillCurrentMenu();
}

void OMListEditingSheet::FillCurrentMenu()
{
    auto& menu = GetPane<LPopupButton>(kCurrent);
    menu.DeleteAllMenuItems();
    for (const std::string& item : CurrentMenuItems())
        menu.AppendMenuItem(item);
    menu.SetValue(CurrentIndex() + 1);
}

void OMListEditingSheet::Close()
{
    mShown.reset();
}

void OMListEditingSheet::AddSelectingRow()
{
    if (!AddRow())
        return;
    ShowSelected();
    FillCurrentMenu();
}

void OMListEditingSheet::DeleteSelectedRow()
{
    // DeleteRow may destroy the row, so nothing may use this pointer after that call.
    const LDataBrowserItem* row = mRows.GetSelectionAnchor();
    if (!row)
        return;
    if (mRows.GetItemCount() == 1) {
        OBUserInteraction::Get().Beep();
        return;
    }
    if (!DeleteRow(*row))
        return;
    ShowSelected();
    FillCurrentMenu();
}
