// Asks how far an element is to be cleared: "in this scene ONLY" (1), "in ALL scenes" (2) or not at all (Cancel,
// 0, also the answer when the window is closed otherwise). The answer is left in ClearElementType of the
// application. Autosave is held off while it is open.
#pragma once

#include "platform/rbframework/Color.h"
#include "tagging/dialogs/AutosaveHoldingWindow.h"

#include <cstdint>
#include <string>

class PushButton;
class StaticText;

class ConfirmDeleteWindow : public AutosaveHoldingWindow {
public:
    ConfirmDeleteWindow();

    // Shows the element in the colour, and waits for the answer.
    static void Ask(const std::string& element, Color color);

    void ThisScenePB_Action() { Answer(1); }
    void AllScenesPB_Action() { Answer(2); }
    void CancelPB_Action() { Answer(0); }

    StaticText& ElementText() const { return *mElementText; }
    PushButton& ThisScenePB() const { return *mThisScenePB; }
    PushButton& AllScenesPB() const { return *mAllScenesPB; }
    PushButton& CancelPB() const { return *mCancelPB; }

private:
    PushButton& AddButton(const char* name, const char* caption, int left, int width);
    void Answer(std::int32_t clearType);

    StaticText* mElementText = nullptr;
    PushButton* mThisScenePB = nullptr;
    PushButton* mAllScenesPB = nullptr;
    PushButton* mCancelPB = nullptr;
};
