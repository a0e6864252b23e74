// A framework window, plain or a dialog box, that the platform-neutral code sees as an OBWindow.
#pragma once

#include "Core/Common/base/OBWindow.h"
#include "platform/framework/LDialogBox.h"
#include "platform/framework/LWindow.h"

template <class TWindow>
class OMFrameworkWindow : public TWindow, public OBWindow {
public:
    using TWindow::TWindow;

    OBGenericRect<std::int32_t> GetContentBounds() const override;
    // Each edge is kept within the toolbox's coordinate range.
    void SetContentBounds(const OBGenericRect<std::int32_t>& bounds) override;
    OBGenericRect<std::int32_t> GetStructureWidths() const override;
    void Show() override { TWindow::Show(); }
    void Hide() override { TWindow::Hide(); }
    bool IsVisible() const override { return LPane::IsVisible(); }
    std::string GetTitle() const override;
    // At most 255 characters are kept.
    void SetTitle(const std::string& title) override;
    OBWindowState GetWindowState() const override;
    std::int32_t GetMode() const override { return 0; }
    void SetMode(std::int32_t) override {}
    OBGenericRect<std::int32_t> GetScreenBounds() const override;
};

extern template class OMFrameworkWindow<LWindow>;
extern template class OMFrameworkWindow<LDialogBox>;
