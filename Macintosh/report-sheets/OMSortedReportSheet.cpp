/*
 * Fills a pop-up from string-list entries and translates between its chosen item and a stored
 * text. The items stand in the order of mEntries, and the fallback in ShowSortChoice counts on
 * that.
 */
#include "Macintosh/report-sheets/OMSortedReportSheet.h"

#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "platform/framework/LControls.h"

#include <algorithm>
#include <utility>

OMSortedReportSheet::OMSortedReportSheet(ResIDT viewID, LWindow& parent, std::vector<std::int32_t> entries,
                                         std::int32_t defaultEntry)
    : OMReportSheet(viewID, parent), mEntries(std::move(entries)), mDefaultEntry(defaultEntry)
{
    std::vector<std::string> texts;
    for (const std::int32_t entry : mEntries) {
        // Texts are cut to 255 bytes, and ShowSortChoice compares a stored choice with the item as
        // the pop-up holds it.
        std::string text = OBGetResString({"Ombrel", entry});
        if (text.size() > 255)
            text.resize(255);
        texts.push_back(text);
    }
    auto& popup = GetPane<LPopupButton>(kSortPopup);
    popup.DeleteAllMenuItems();
    popup.AppendMenuItems(texts);
}

void OMSortedReportSheet::ShowSortChoice(const std::string& stored)
{
    auto& popup = GetPane<LPopupButton>(kSortPopup);
    for (SInt32 item = 1; item <= popup.GetMenuItemCount(); ++item) {
        if (OBStringUtil::EqualNoCase(popup.GetMenuItemText(item), stored)) {
            popup.SetValue(item);
            return;
        }
    }
    // Menu items count from 1 and the vector from 0, so a default entry at index 2 selects item 3.
    // A default entry absent from the list would give a number past the last item.
    const auto defaultPlace = std::find(mEntries.begin(), mEntries.end(), mDefaultEntry);
    popup.SetValue(static_cast<SInt32>(defaultPlace - mEntries.begin()) + 1);
}

std::string OMSortedReportSheet::ChosenSort()
{
    return GetPopupText(GetPane<LPopupButton>(kSortPopup));
}
