// Asks, before a piece of script is tagged, whether it should be: "Mark" the element "as" the category "in this
// scene?". The answer is left in AddElementConfirmed and AbortElementSearch of the application; Cancel, which
// ends a search over other scenes, shows only while one may run. Autosave is held off while it is open.
#pragma once

#include "platform/rbframework/Color.h"
#include "tagging/dialogs/AutosaveHoldingWindow.h"

#include <string>

class PushButton;
class StaticText;

class ConfirmAddWindow : public AutosaveHoldingWindow {
public:
    ConfirmAddWindow();

    // Shows the element and the category in the colour, and waits for the answer.
    static void Ask(const std::string& element, const std::string& category, Color color);

    void YesPB_Action() { Answer(true, false); }
    void NoPB_Action() { Answer(false, false); }
    void StopPB_Action() { Answer(false, true); }

    StaticText& ElementText() const { return *mElementText; }
    StaticText& CategoryText() const { return *mCategoryText; }
    PushButton& StopPB() const { return *mStopPB; }
    PushButton& NoPB() const { return *mNoPB; }
    PushButton& YesPB() const { return *mYesPB; }

protected:
    void Open() override;

private:
    StaticText& AddLabel(const char* name, const char* text, int left, int top, int width);
    PushButton& AddButton(const char* name, const char* caption, int left);
    void Answer(bool confirmed, bool abort);

    StaticText* mElementText = nullptr;
    StaticText* mCategoryText = nullptr;
    PushButton* mStopPB = nullptr;
    PushButton* mNoPB = nullptr;
    PushButton* mYesPB = nullptr;
};
