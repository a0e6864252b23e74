// The element list that shows the scene's, the category's or the whole script's elements, as its mode says.
// Sorted, it runs the highest category ID first, and within a category the texts from the end of the alphabet.
#pragma once

#include "tagging/mainwindow/ElementListBox.h"

#include <array>
#include <string>

class AllElementsListBox : public ElementListBox {
public:
    enum Mode { kScene = 0, kCategory = 1, kScript = 2 };

    AllElementsListBox();

    // The default headings, then the columns; the mode stays.
    void Init() override;
    // Scene, category, script, and round again.
    void ToggleListMode();
    void SetHeading();

    int ListMode = kScene;
    // The heading of each mode; the window writes them as it loads the list.
    std::array<std::string, 4> HeadingString;

private:
    int Compare(int row1, int row2) const;
};
