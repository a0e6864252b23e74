// A pop-up menu of rows, one chosen; Change follows every change of the chosen row, by the user or by code.
#pragma once

#include "platform/rbframework/Control.h"
#include "platform/rbframework/RBEvent.h"

#include <string>

class QComboBox;

class PopupMenu : public Control {
public:
    PopupMenu();

    void AddRow(const std::string& text);
    void DeleteAllRows();
    int ListCount() const;
    // The row's text, "" for a missing row.
    std::string List(int row) const;
    // The chosen row, or -1; a row out of range chooses none.
    int ListIndex() const;
    void SetListIndex(int row);
    std::string Text() const { return List(ListIndex()); }

    RBEvent<void()> Change;

private:
    QComboBox* Box() const;
};
