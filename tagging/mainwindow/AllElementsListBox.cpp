/*
 * Orders and titles the list by its mode, which is only a number here: the window reads it to
 * decide which elements to load, then asks for the heading again.
 */
#include "tagging/mainwindow/AllElementsListBox.h"

#include "platform/rbframework/RBString.h"

AllElementsListBox::AllElementsListBox()
{
    // The column is ignored, so the same order applies whichever column is sorted.
    CompareRows = [this](int row1, int row2, int, int& result) {
        result = Compare(row1, row2);
        return true;
    };
}

void AllElementsListBox::Init()
{
    HeadingString[kScene] = "all in scene";
    HeadingString[kCategory] = "all in category";
    HeadingString[kScript] = "all in script";
    ElementListBox::Init();
}

void AllElementsListBox::ToggleListMode()
{
    // Runs 0, 1, 2 and back to 0; any other value also goes to the scene mode.
    ListMode = ListMode == kScene ? kCategory : ListMode == kCategory ? kScript : kScene;
    SetHeading();
}

void AllElementsListBox::SetHeading()
{
    Listbox::SetHeading(-1, HeadingString[static_cast<std::size_t>(ListMode)]);
}

int AllElementsListBox::Compare(int row1, int row2) const
{
    const std::int32_t category1 = CategoryIDOfRow(row1);
    const std::int32_t category2 = CategoryIDOfRow(row2);
    // A negative result puts row1 first: category 5 comes before 2, and within one category "Lamp"
    // before "chair".
    if (category1 != category2)
        return category1 > category2 ? -1 : 1;
    // Case is ignored, as everywhere names are matched; equal texts keep their order.
    const std::string text1 = RBString::Uppercase(List(row1));
    const std::string text2 = RBString::Uppercase(List(row2));
    if (text1 == text2)
        return 0;
    return text1 > text2 ? -1 : 1;
}
