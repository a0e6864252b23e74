// A framework window that the platform-neutral code sees as an OBWindow: document windows,
// single-panel windows and several dialogs derive from it.
#pragma once

#include "Core/Common/OBWindow.h"
#include "platform/LWindow.h"

class OMWindow : public LWindow, public OBWindow {
public:
    OMWindow(WindowRef window, LCommander* superCommander);

    // Places the window by its initial state; subclasses call it once they are built, so that
    // a remembered placement is applied before first use.
    void FinishCreate();
    // Document windows record their state in the preferences.
    virtual void SaveWindowPlacement() {}

    OBGenericRect<std::int32_t> GetContentBounds() const override;
    // Each edge is kept within the toolbox's coordinate range.
    void SetContentBounds(const OBGenericRect<std::int32_t>& bounds) override;
    OBGenericRect<std::int32_t> GetStructureWidths() const override;
    void Show() override;
    void Hide() override;
    bool IsVisible() const override;
    std::string GetTitle() const override;
    // At most 255 characters are kept.
    void SetTitle(const std::string& title) override;
    OBWindowState GetWindowState() const override;
    std::int32_t GetMode() const override { return 0; }
    void SetMode(std::int32_t) override {}
    OBGenericRect<std::int32_t> GetScreenBounds() const override;
};
