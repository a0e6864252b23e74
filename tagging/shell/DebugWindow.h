// The diagnostic mode's message window: the messages in a scrolling field, the latest in view, and a button
// that clears them.
#pragma once

#include "platform/rbframework/Window.h"

#include <cstdint>
#include <string>

class EditField;
class PushButton;

class DebugWindow : public Window {
public:
    DebugWindow();

    // The text as a line after the others, scrolled to.
    void ShowMessage(const std::string& text);
    void ShowObjects(std::int32_t /*count*/) {}

    void EditField1_TextChange();
    void PushButton1_Action();

    EditField& EditField1() const { return *mEditField1; }
    PushButton& PushButton1() const { return *mPushButton1; }

protected:
    // Visible once made.
    void Open() override { Show(); }

private:
    void CreateReadouts();

    EditField* mEditField1 = nullptr;
    PushButton* mPushButton1 = nullptr;
};
