// The scene inspector on screen: the title field, the colour pop-up (no colour, then the seven scene colours with
// their swatches), the heading and the summary view, over the window "SPI".
#pragma once

#include "Common/scene-navigator/OBSPIWindow.h"
#include "carbon-wrappers/OMCControl.h"
#include "platform/drawing/DrawingTypes.h"

#include <memory>

class OMSPIPaletteImp;
class OMSceneSummaryEditView;

class OMSPIWindow : public OBSPIWindow {
public:
    // Where the summary view lies in the window's content.
    static constexpr Drawing::Rect kSummaryFrame{126, 75, 222, 310};

    OMSPIWindow();
    ~OMSPIWindow() override;

    std::string GetTitle() override;
    void SetTitle(const std::string& title) override;
    std::int32_t GetColor() override;
    void SetColor(std::int32_t color) override;
    OBTxeTextEdit* GetSummaryEditor() override;
    OMSceneSummaryEditView& GetSummaryView() const { return *mSummary; }
    // Either way the keys go to the title, the palette's other text.
    void TabKey(bool backward) override;
    void SetTitleEnabled(bool enabled) override { Enable(kTitle, enabled); }
    void SetHeadingEnabled(bool enabled) override { Enable(kHeading, enabled); }
    void SetSummaryEnabled(bool enabled) override;
    void SetColorEnabled(bool enabled) override { Enable(kColor, enabled); }
    std::string GetHeading() override;
    void SetHeading(const std::string& heading) override;
    // The title is stored when the summary takes the keys from it.
    void Notify(const OBNotification& notification) override;

private:
    enum Field { kTitle, kColor, kHeading };
    void Enable(Field field, bool enabled);
    OMCControl Control(Field field) const;
    void FillColorMenu();

    OMSPIPaletteImp* mWindow;
    std::unique_ptr<OMSceneSummaryEditView> mSummary;
};
