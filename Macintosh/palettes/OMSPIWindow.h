// The scene inspector on screen: the title field, the colour pop-up (no colour, then the seven scene colours with
// their swatches) and the heading, over the window "SPI".
#pragma once

#include "Common/scene-navigator/OBSPIWindow.h"
#include "carbon-wrappers/OMCControl.h"

class OMSPIPaletteImp;

class OMSPIWindow : public OBSPIWindow {
public:
    OMSPIWindow();

    std::string GetTitle() override;
    void SetTitle(const std::string& title) override;
    std::int32_t GetColor() override;
    void SetColor(std::int32_t color) override;
    // The summary editor comes with the summary view.
    OBTxeTextEdit* GetSummaryEditor() override { return nullptr; }
    void TabKey(bool) override {}
    void SetTitleEnabled(bool enabled) override { Enable(kTitle, enabled); }
    void SetHeadingEnabled(bool enabled) override { Enable(kHeading, enabled); }
    void SetSummaryEnabled(bool) override {}
    void SetColorEnabled(bool enabled) override { Enable(kColor, enabled); }
    std::string GetHeading() override;
    void SetHeading(const std::string& heading) override;
    // Then filled again from the selection.
    void CommitPaneEdits(OBScriptPaneInterface* pane) override;

private:
    enum Field { kTitle, kColor, kHeading };
    void Enable(Field field, bool enabled);
    OMCControl Control(Field field) const;
    void FillColorMenu();

    OMSPIPaletteImp* mWindow;
};
