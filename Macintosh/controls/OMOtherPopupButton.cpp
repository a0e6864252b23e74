/*
 * Keeps a pop-up's selected item and the value behind it in step. A user's choice enters through
 * HotSpotResult, which takes the item's value or asks for one, then broadcasts. A value set from
 * code or typed in a dialog enters through SelectValue, which stores it and looks for an item that
 * shows it, falling back to Other.
 */
#include "Macintosh/controls/OMOtherPopupButton.h"

#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Macintosh/base/OMCarbonUtils.h"
#include "Core/Macintosh/base/OMMenuFunctions.h"
#include "Core/Macintosh/questions/OMRunValueDialog.h"

namespace {

constexpr std::int32_t kSpacingCaption = 27;
constexpr unsigned kStandardColorCount = 16;

} // namespace

void OMOtherPopupButton::HotSpotResult(SInt32 item)
{
    {
        // Listeners hear the choice once, with the value it gave, rather than the selection before the value.
        const StStopBroadcasting quiet(*this);
        SetValue(item);
        TakeItemValue();
        if (IsOtherSelected())
            AskOtherValue();
    }
    // Must follow the block, whose end lets the button broadcast again. It also runs when no new
    // value was accepted; the button then shows Other with its old value.
    BroadcastValueMessage();
}

void OMOtherPopupButton::SelectItemShowing(const std::function<bool(SInt32 item)>& shows)
{
    // Items count from 1, and the last, Other, is left out because it is the fallback.
    for (SInt32 item = 1; item < GetOtherItem(); ++item) {
        if (GetMenuItemText(item) != kSeparator && shows(item)) {
            SetValue(item);
            return;
        }
    }
    SetValue(GetOtherItem());
}

void OMNumberPopupButton::SelectValue(std::int32_t value)
{
    // Stored before the selection, which may broadcast, so that a listener already reads the new
    // value.
    mValue = value;
    SelectItemShowing([this, value](SInt32 item) { return MenuItemTextNumber(GetMenuItemText(item)) == value; });
}

void OMNumberPopupButton::AskOtherValue()
{
    std::int32_t value = mValue;
    // An entry of 0 or 200 is dropped like a refused dialog. An accepted value that the list has
    // selects its own item rather than Other.
    if (OMRunValueDialog({}, OtherLabel(), value) && value >= 1 && value <= kLargestOtherValue)
        SelectValue(value);
}

void OMNumberPopupButton::TakeItemValue()
{
    if (!IsOtherSelected())
        mValue = MenuItemTextNumber(GetMenuItemText(GetValue()));
}

std::string OMSizePopupButton::OtherLabel() const
{
    return "Size:";
}

std::string OMSpacePopupButton::OtherLabel() const
{
    return OBGetResString({"Core", kSpacingCaption}) + ":";
}

void OMColorPopupButton::SelectValue(const OBColor& color)
{
    mColor = color;
    const int index = OMIndexOfColor(color);
    // Indexes count from 0 and items from 1, so index 3 selects item 4; an index matching no item
    // selects Other.
    SelectItemShowing([index](SInt32 item) { return item == index + 1; });
}

void OMColorPopupButton::AskOtherValue()
{
    OBColor color = mColor;
    if (OMPickColor(color))
        SelectValue(color);
}

void OMColorPopupButton::TakeItemValue()
{
    const SInt32 item = GetValue();
    // Items 1 to 16 map to colours 0 to 15; anything else leaves the kept colour alone.
    if (!IsOtherSelected() && item >= 1 && item <= static_cast<SInt32>(kStandardColorCount))
        mColor = OMStandardColor(static_cast<unsigned>(item - 1));
}
