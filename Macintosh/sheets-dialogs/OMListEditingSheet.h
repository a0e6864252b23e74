// A sheet that edits a list of items, one row each: the selected row shown in the editing panes and taking their
// edits, rows added and deleted (never the last one), a menu that chooses the current item, and the sheet shown on
// its window while open. The subclass says what an item is and what accepting it does.
#pragma once

#include "Macintosh/controls/LDataBrowser.h"
#include "platform/framework/LSheet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LComparator;
class OMShownSheet;

class OMListEditingSheet : public LSheet {
public:
    ~OMListEditingSheet() override;

    bool IsOpen() const { return mShown != nullptr; }
    void ListenToMessage(MessageT message, void* parameter) final;

protected:
    // The rows are the view's browser of that identifier, in the order the comparator gives.
    OMListEditingSheet(ResIDT viewID, LWindow& window, PaneIDT rowsID, std::unique_ptr<LComparator> order);

    LDataBrowser& Rows() const { return mRows; }
    // Null when no row is selected.
    template <class Item>
    Item* SelectedRow() const
    {
        return static_cast<Item*>(mRows.GetSelectionAnchor());
    }

    // The last step of opening: the selection and the current-item menu filled in, the sheet shown on the window.
    void ShowOnWindow(LWindow& window);
    // The selected row's item takes what the editing panes hold; nothing without a selection.
    void TakeEdit();
    void FillCurrentMenu();
    void Close();

private:
    // The editing panes show the selected item, or are blank without one.
    virtual void ShowSelected() = 0;
    virtual void StoreEdit(LDataBrowserItem& row) = 0;
    // Adds an item and selects its row; false when none was added.
    virtual bool AddRow() = 0;
    // Deletes the item of the row, which is not the only one, and selects another; false when it stays.
    virtual bool DeleteRow(const LDataBrowserItem& row) = 0;
    // The current-item menu: its items, the current one (from 0), and the user's choice of it.
    virtual std::vector<std::string> CurrentMenuItems() = 0;
    virtual std::int32_t CurrentIndex() = 0;
    virtual void ChooseCurrent(std::int32_t index) = 0;
    // Every message of the subclass's own panes, accepting and cancelling among them.
    virtual void ListenToPane(MessageT message) = 0;

    void AddSelectingRow();
    void DeleteSelectedRow();

    LDataBrowser& mRows;
    std::unique_ptr<OMShownSheet> mShown;
};
