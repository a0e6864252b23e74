#include "Common/smart-type/OBSmartTypeWindow.h"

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

void OBSmartTypeWindow::Select(std::int32_t index)
{
    const bool inside = index >= 0 && index < static_cast<std::int32_t>(mItems.size());
    const std::int32_t selected = inside ? index : -1;
    if (selected == mSelected)
        return;
    mSelected = selected;
    SelectionChanged();
}

OBSmartTypeListItem OBSmartTypeWindow::GetSelected() const
{
    return mSelected < 0 ? OBSmartTypeListItem() : mItems[static_cast<std::size_t>(mSelected)];
}

void OBSmartTypeWindow::SelectByName(const std::string& name)
{
    const auto found = std::find_if(mItems.begin(), mItems.end(),
                                    [&](const OBSmartTypeListItem& item) { return item.GetName() == name; });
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
    Select(static_cast<std::int32_t>(found - mItems.begin()));
    return true;
}

bool OBSmartTypeWindow::HandleKey(const OBKeyEvent& event)
{
    const std::int32_t key = event.GetKey().GetKeyID();
    if (mItems.empty() || (key != OBKey::kUpArrow && key != OBKey::kDownArrow))
        return false;
    const std::int32_t last = static_cast<std::int32_t>(mItems.size()) - 1;
    const std::int32_t step = key == OBKey::kUpArrow ? -1 : 1;
    Select(std::clamp(mSelected + step, 0, last));
    return true;
}

void OBSmartTypeWindow::Show(const std::string& title, const OBGenericPoint<int>& position)
{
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
