// The font dialog: a font description's font, size, colour and twelve style boxes, with a sample drawn in the
// chosen font. A box shows 2 (mixed) for a style set in only part of what the description covers.
#pragma once

#include "Core/Common/values/OBFontDesc.h"
#include "platform/framework/LPane.h"
#include "platform/framework/StDialogHandler.h"

#include <array>
#include <cstdint>
#include <memory>

class LControlPane;
class OBTxeText;
class OMTxeTextPP;

class OMFontDialog {
public:
    static constexpr ResIDT kViewID = 134;
    static constexpr ResIDT kControlsViewID = 135;
    static constexpr PaneIDT kFontPopup = FourCC("FONT");
    static constexpr PaneIDT kSizeField = FourCC("SIZE");
    static constexpr PaneIDT kColorWell = FourCC("COLR");
    static constexpr PaneIDT kSample = FourCC("SMPL");
    static constexpr PaneIDT kPlacard = FourCC("PLAC");
    // The style bit of box 1, 2, … 12.
    static constexpr std::array<std::uint32_t, 12> kBoxBits = {1,   2,   4,     2048,  32768, 131072,
                                                               128, 256, 512,   65536, 4096,  8192};

    // Throws OBException when a view or the placard is missing.
    OMFontDialog(const OBFontDesc& desc, bool basicStylesOnly);
    ~OMFontDialog();

    // True on OK, the description then holding the dialog's values.
    bool Run(OBFontDesc& desc);

private:
    void Fill(const OBFontDesc& desc, bool basicStylesOnly);
    OBFontDesc Read() const;
    void UpdateSample();
    LControlPane& Control(PaneIDT paneID) const;

    StDialogHandler mHandler;
    std::unique_ptr<OBTxeText> mSample;
    OMTxeTextPP* mSamplePane = nullptr;
    // The colour counts only when the description had one or the user picked one.
    bool mColorChosen = false;
};

// The common dialog factory's font dialog.
bool RunFontDialog(OBFontDesc& desc, bool basicStylesOnly);
