// The element lists that windows fill with the elements of a category or a scene. Script text dropped on one
// in the main window tags the current selection, trimmed, under the main window's chosen category.
#pragma once

#include "tagging/mainwindow/ParentElementListBox.h"

class DragItem;

class ElementListBox : public ParentElementListBox {
public:
    ElementListBox();

    void HandleDroppedText(const DragItem& item);
    // The links window of the main window for the element of the chosen row; nothing without one.
    void ShowElementInfo();
};
