// The scene navigator's palette: it lists the scenes of the front script and is shown again at start when it was
// shown at quit.
#pragma once

#include "Core/Common/base/OBFloatingPalette.h"

class OBSceneDynamic;

class OBNavigatorWindow : public OBFloatingPalette {
public:
    using OBFloatingPalette::OBFloatingPalette;

    // Also brings its rows up to date and selects the active pane's scene.
    void Show() override;
    // Also keeps the table's column layout.
    void SaveVisibility() override;
    std::string GetVisibilityKey() const override { return "Navigator Visible"; }
    std::string ShowText() const override;
    std::string HideText() const override;
    // Null while the palette has no table.
    virtual OBSceneDynamic* GetSceneDynamic() { return nullptr; }
};
