/*
 * Fills the menu from a list of strings and, on a choice, writes the item's text into the edit
 * field, looked up by ID in the superview, before the value changes and the listeners hear of it.
 */
#include "Macintosh/controls/OMPopupWithEntry.h"

#include "platform/framework/LView.h"

namespace {

constexpr std::size_t kLongestEntry = 255;

} // namespace

void OMPopupWithEntry::AppendEntries(const std::vector<std::string>& entries)
{
    for (const std::string& entry : entries)
        AppendMenuItem(entry.substr(0, kLongestEntry));
}

void OMPopupWithEntry::HotSpotResult(SInt32 item)
{
    LView* super = GetSuperView();
    if (GetMenuItemCount() == 0 || super == nullptr || mEntryFieldID == 0)
        return;
    auto* field = dynamic_cast<LControlPane*>(super->FindPaneByID(mEntryFieldID));
    if (field == nullptr)
        return;
    field->SetDescriptor(GetMenuItemText(item));
    if (auto* editField = dynamic_cast<LEditText*>(field))
        editField->SelectAll();
    // Read before SetValue overwrites it, as the comparison below needs the old value.
    const SInt32 before = GetValue();
    SetValue(item);
    // Choosing the chosen item again still reaches the listeners.
    if (item == before)
        BroadcastValueMessage();
}
