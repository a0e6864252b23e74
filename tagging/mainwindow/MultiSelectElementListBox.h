// An element list whose rows can be selected several at once.
#pragma once

#include "tagging/mainwindow/ElementListBox.h"

class MultiSelectElementListBox : public ElementListBox {
public:
    void Init() override
    {
        ElementListBox::Init();
        SetSelectionType(SelectionType::Multiple);
    }
};
