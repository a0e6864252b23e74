// The about box: the program's picture, its version and a copyright line, gone at a click or a key.
// Autosave is held off while it shows.
#pragma once

#include "platform/rbframework/Window.h"
#include "tagging/shell/AutosaveHold.h"

#include <optional>

class StaticText;

class AboutWindow : public Window {
public:
    AboutWindow();

    StaticText& VersionText() const { return *mVersionText; }

protected:
    void Open() override;
    bool CancelClose(bool appQuitting) override;
    void Closed() override;
    bool MouseDown(int x, int y) override;
    bool KeyDown(const std::string& key) override;

private:
    StaticText& AddText(const char* name, const char* text, int left, int top, int width, int height);

    StaticText* mVersionText = nullptr;
    std::optional<AutosaveHold> mHold;
};
