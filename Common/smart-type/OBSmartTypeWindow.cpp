/*
 * Keeps the rows, the selected cell and the shown state, and leaves drawing to the virtual hooks a
 * platform window overrides. Choices by name, letter or arrow go through Select, which reports
 * only a real change; new rows clear the selection directly and report RowsChanged instead.
 */
#include "Common/smart-type/OBSmartTypeWindow.h"

#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBTextProcessorRegistry.h"

#include <algorithm>

void OBSmartTypeWindow::SetItems(const std::vector<OBSmartTypeListItem>& items)
{
    if (!HoldsRows() || items == mItems)
        return;
    mItems = items;
    mSelected = -1;
    RowsChanged();
}

std::int32_t OBSmartTypeWindow::GetCellCount() const
{
    const std::int32_t columns = std::max<std::int32_t>(1, GetColumnCount());
    const auto items = static_cast<std::int32_t>(mItems.size());
    // Rounds up to whole rows: 5 items in 2 columns make (5 + 1) / 2 * 2 = 6 cells, and no items
    // make 0.
    return (items + columns - 1) / columns * columns;
}

void OBSmartTypeWindow::Select(std::int32_t index)
{
    const bool inside = index >= 0 && index < GetCellCount();
    const std::int32_t selected = inside ? index : -1;
    if (selected == mSelected)
        return;
    mSelected = selected;
    SelectionChanged();
}

OBSmartTypeListItem OBSmartTypeWindow::GetSelected() const
{
    const bool holdsItem = mSelected >= 0 && mSelected < static_cast<std::int32_t>(mItems.size());
    return holdsItem ? mItems[static_cast<std::size_t>(mSelected)] : OBSmartTypeListItem();
}

void OBSmartTypeWindow::SelectByName(const std::string& name)
{
    const auto found = std::find_if(mItems.begin(), mItems.end(),
                                    [&](const OBSmartTypeListItem& item) { return item.GetName() == name; });
    // Without items there are no cells either, so Select turns this 0 into -1.
    Select(found == mItems.end() ? 0 : static_cast<std::int32_t>(found - mItems.begin()));
}

bool OBSmartTypeWindow::SelectByKey(char character)
{
    const std::string wanted(1, character);
    const auto found = std::find_if(mItems.begin(), mItems.end(), [&](const OBSmartTypeListItem& item) {
        return item.GetKey() != 0 && OBStringUtil::EqualNoCase(std::string(1, item.GetKey()), wanted);
    });
    if (found == mItems.end())
        return false;
    // AcceptSelection takes no argument, so the row has to be selected before the call.
    Select(static_cast<std::int32_t>(found - mItems.begin()));
    OBSmartTypeMgr::Get().AcceptSelection();
    return true;
}

bool OBSmartTypeWindow::HandleCommandKey(const OBKeyEvent& event)
{
    const OBKey key = event.GetKey();
    return mVisible && key.IsCharacterKey() && SelectByKey(static_cast<char>(key.GetCharacter()));
}

bool OBSmartTypeWindow::HandleKey(const OBKeyEvent& event)
{
    const std::int32_t key = event.GetKey().GetKeyID();
    const std::int32_t columns = std::max<std::int32_t>(1, GetColumnCount());
    std::int32_t step = 0;
    if (key == OBKey::kUpArrow || key == OBKey::kDownArrow)
        step = key == OBKey::kUpArrow ? -columns : columns;
    else if (columns > 1 && (key == OBKey::kLeftArrow || key == OBKey::kRightArrow))
        step = key == OBKey::kLeftArrow ? -1 : 1;
    if (mItems.empty() || step == 0)
        return false;
    const std::int32_t last = static_cast<std::int32_t>(mItems.size()) - 1;
    // With nothing selected, Down in one column goes from -1 to 0. From the empty sixth cell of 5
    // items, Right is held at index 4. A key that leaves the selection where it was still counts
    // as handled.
    Select(std::clamp(mSelected + step, 0, last));
    return true;
}

void OBSmartTypeWindow::Show(const std::string& title, const OBGenericPoint<int>& position)
{
    // Only the change from hidden to shown switches the processors off, so repeated Show calls are
    // matched by one Hide.
    if (!mVisible)
        OBTextProcessorRegistry::Instance().SetEnabled(false);
    mVisible = true;
    ShowWindow(title, position);
}

void OBSmartTypeWindow::Hide()
{
    if (!mVisible)
        return;
    mVisible = false;
    HideWindow();
    OBTextProcessorRegistry::Instance().SetEnabled(true);
}
