// The one progress window: a status line and a bar its callers drive, with no button and no cancel.
// Autosave is held off while it is open.
#pragma once

#include "platform/rbframework/Window.h"
#include "tagging/shell/AutosaveHold.h"

#include <optional>

class ProgressBar;
class StaticText;

class FileOpenWindow : public Window {
public:
    FileOpenWindow();

    // Adds the steps to the bar, past its maximum too, and draws it at once when it moved.
    void update(int steps);
    // Changes the bar's scale; its value stays.
    void SetMax(int maximum);

    StaticText& StaticText1() const { return *mStaticText1; }
    ProgressBar& ProgressBar1() const { return *mProgressBar1; }

protected:
    void Open() override;
    bool CancelClose(bool appQuitting) override;
    void Closed() override;

private:
    void DrawWhenMoved();

    StaticText* mStaticText1 = nullptr;
    ProgressBar* mProgressBar1 = nullptr;
    std::optional<AutosaveHold> mHold;
    // The hundredths of the work the bar last showed drawn; -1 before it was first drawn.
    int mDrawnHundredths = -1;
};
