// The scene inspector's window "SPI": Return in the title field commits the title, a colour chosen from the pop-up
// goes on the selected scenes, and the window losing the keys commits what was being typed.
#pragma once

#include "Macintosh/palettes/OMFloatingPaletteImp.h"

class OBSPIWindow;

class OMSPIPaletteImp : public OMFloatingPaletteImp {
public:
    static constexpr SInt32 kTitleID = 1;
    static constexpr SInt32 kColorID = 2;
    static constexpr SInt32 kHeadingID = 3;
    static constexpr UInt32 kCommitTitle = FourCC("SPIt");
    static constexpr UInt32 kApplyColor = FourCC("SPIc");

    explicit OMSPIPaletteImp(OBSPIWindow& owner);

    // Filled before it shows, so it never shows another selection's scene.
    void Show() override;
    void Deactivated() override;
    OSStatus ObeyCommand(OMCCommandEvent& event) override;

private:
    OBSPIWindow& mInspector;
};
