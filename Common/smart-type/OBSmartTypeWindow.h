// The smart type window as the manager sees it: its rows, the selected row and whether it is shown. The platform
// shows it; while it is shown the idle-time text processors are off, so that none redraws under it.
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
    // An index out of the rows selects nothing.
    void Select(std::int32_t index);
    std::int32_t GetSelectedIndex() const { return mSelected; }
    // An empty item when no row is selected.
    OBSmartTypeListItem GetSelected() const;
    void SelectFirst() { Select(0); }
    // The first row of that exact name, else the first row.
    void SelectByName(const std::string& name);
    // The first row whose letter is the character, case ignored; false when none has it.
    bool SelectByKey(char character);
    // Up and down move the selection; true when the key moved it.
    bool HandleKey(const OBKeyEvent& event);

    // The position is where the window's top-left goes, in screen coordinates.
    void Show(const std::string& title, const OBGenericPoint<int>& position);
    void Hide();

protected:
    // A window with nowhere to show rows keeps none, so nothing can be selected in it.
    virtual bool HoldsRows() const { return true; }
    virtual void ShowWindow(const std::string& /*title*/, const OBGenericPoint<int>& /*position*/) {}
    virtual void HideWindow() {}
    virtual void RowsChanged() {}
    virtual void SelectionChanged() {}

private:
    std::vector<OBSmartTypeListItem> mItems;
    std::int32_t mSelected = -1;
    bool mVisible = false;
};
