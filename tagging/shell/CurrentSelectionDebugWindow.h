// The diagnostic mode's view of the current selection: its field, paragraph, start, length and text, and
// the element text, shown anew at every change.
#pragma once

#include "platform/rbframework/Window.h"

#include <string_view>

class EditField;

class CurrentSelectionDebugWindow : public Window {
public:
    CurrentSelectionDebugWindow();

    // The application's current selection as it now stands.
    void UpdateData();

    EditField& Field(std::string_view name) const;

protected:
    // Visible once made.
    void Open() override { Show(); }

private:
    void AddLabel(const char* name, const char* text, int left, int top);
    EditField& AddNumberField(const char* name, int left, int top);
};
