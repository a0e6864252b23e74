// The smart type window as the manager sees it: its items, the selected cell and whether it is shown. The items fill
// the cells row by row; a cell beyond the last item is empty. The platform shows it; while it is shown the idle-time
// text processors are off, so that none redraws under it.
#pragma once

#include "Common/script-text/typing/OBSmartTypeListItem.h"
#include "Core/Common/values/OBGenericPoint.h"

#include <cstdint>
#include <string>
#include <vector>

class OBKeyEvent;

class OBSmartTypeWindow {
public:
    virtual ~OBSmartTypeWindow() = default;

    const std::vector<OBSmartTypeListItem>& GetItems() const { return mItems; }
    // Equal rows keep the selection; others clear it. Nothing changes where the window holds no rows.
    void SetItems(const std::vector<OBSmartTypeListItem>& items);
    bool IsVisible() const { return mVisible; }
    // The cell of the item; an index out of the cells selects nothing.
    void Select(std::int32_t index);
    std::int32_t GetSelectedIndex() const { return mSelected; }
    // An empty item when no cell or an empty one is selected.
    OBSmartTypeListItem GetSelected() const;
    void SelectFirst() { Select(0); }
    // The first item of that exact name, else the first item.
    void SelectByName(const std::string& name);
    // Selects the first item whose letter is the character, case ignored, and has the smart type manager accept it;
    // false when none has it.
    bool SelectByKey(char character);
    // A character key while the window shows chooses the item of that letter; false for any other key.
    bool HandleCommandKey(const OBKeyEvent& event);
    // The arrows move the selection between the items, up and down by a row; true when the key moved it.
    bool HandleKey(const OBKeyEvent& event);

    // The position is where the window's top-left goes, in screen coordinates.
    void Show(const std::string& title, const OBGenericPoint<int>& position);
    void Hide();

protected:
    // A window with nowhere to show rows keeps none, so nothing can be selected in it.
    virtual bool HoldsRows() const { return true; }
    // Items are laid out this many to a row.
    virtual std::int32_t GetColumnCount() const { return 1; }
    // Every cell of the rows the items need; a click may select an empty one.
    std::int32_t GetCellCount() const;
    virtual void ShowWindow(const std::string& /*title*/, const OBGenericPoint<int>& /*position*/) {}
    virtual void HideWindow() {}
    virtual void RowsChanged() {}
    virtual void SelectionChanged() {}

private:
    std::vector<OBSmartTypeListItem> mItems;
    std::int32_t mSelected = -1;
    bool mVisible = false;
};
