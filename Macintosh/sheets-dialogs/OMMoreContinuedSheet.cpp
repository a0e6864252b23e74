/*
 * Moves more-and-continued settings between a sheet's controls and the working copy held by the
 * dialog base class. Fill loads the controls before the sheet is shown, and Accept reads them all
 * back, applies the copy and closes. The font takes another path: ChooseFont writes it to the
 * working copy at once, but like the rest it reaches the script only through Apply, so Cancel just
 * closes.
 */
#include "Macintosh/sheets-dialogs/OMMoreContinuedSheet.h"

#include "Core/Common/questions/OBCommonDialogFactory.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Macintosh/base/OMSheetDialogAttachment.h"
#include "platform/framework/LControls.h"

#include <array>
#include <string>

namespace {

// Switches 0 to 3, each with its mark text's field.
constexpr std::array<PaneIDT, 4> kSwitches = {FourCC("BOPG"), 2, 5, 6};
// Runs parallel to kSwitches: index 2 pairs switch pane 5 with text pane 8. Reordering one array
// means reordering the other.
constexpr std::array<PaneIDT, 4> kMarkTexts = {3, 4, 8, 9};
constexpr PaneIDT kContinuedNumber = 7;
constexpr PaneIDT kAutomatic = FourCC("AUTO");
constexpr PaneIDT kFontDescription = FourCC("FTXT");

} // namespace

OMMoreContinuedSheet::OMMoreContinuedSheet(OBSPDocument& document, LWindow& window)
    : LSheet(kViewID, window), OBMoreContinuedDialog(document)
{
    Fill();
    mShown = std::make_unique<OMShownSheet>(GetMacWindow(), window);
}

OMMoreContinuedSheet::~OMMoreContinuedSheet() = default;

void OMMoreContinuedSheet::ListenToMessage(MessageT message, void* /*parameter*/)
{
    switch (message) {
    case msg_OK: Accept(); break;
    case msg_Cancel: mShown.reset(); break;
    case msg_Font: ChooseFont(); break;
    default: break;
    }
}

void OMMoreContinuedSheet::Fill()
{
    const OBMoreContinued& copy = WorkingCopy();
    for (std::int32_t index = 0; index < 4; ++index) {
        GetPane<LControlPane>(kSwitches[index]).SetValue(copy.GetSwitch(index) != 0);
        // Whole: a longer mark than the old fields held is kept as it is.
        GetPane<LControlPane>(kMarkTexts[index]).SetDescriptor(copy.MarkText(index));
    }
    GetPane<LControlPane>(kContinuedNumber).SetValue(copy.GetNumberSceneContinueds() != 0);
    GetPane<LControlPane>(kAutomatic).SetValue(copy.GetAutomaticCharacterContinueds() != 0);
    ShowFont();
}

void OMMoreContinuedSheet::Accept()
{
    OBMoreContinued& copy = WorkingCopy();
    for (std::int32_t index = 0; index < 4; ++index)
        copy.SetSwitch(index, GetPane<LControlPane>(kSwitches[index]).GetValue() != 0);
    copy.SetNumberSceneContinueds(GetPane<LControlPane>(kContinuedNumber).GetValue() != 0);
    copy.SetAutomaticCharacterContinueds(GetPane<LControlPane>(kAutomatic).GetValue() != 0);
    for (std::int32_t index = 0; index < 4; ++index)
        copy.SetMarkText(index, GetPane<LControlPane>(kMarkTexts[index]).GetDescriptor());
    // Comes after every control has been read, since it hands over the working copy as it then
    // stands.
    Apply();
    mShown.reset();
}

void OMMoreContinuedSheet::ChooseFont()
{
    OBFontSpec& font = WorkingCopy().GetFont();
    OBFontDesc desc;
    // The dialog opens on the present font. If it is dismissed, the working copy has not been
    // touched.
    desc.SetName(font.GetName());
    desc.SetSize(font.GetSize());
    desc.SetStyle(font.GetStyle());
    if (!OBCommonDialogFactory::Get().RunFontDialog(desc))
        return;
    // A name or size that comes back invalid leaves the present one in place; the style is taken
    // in either case.
    if (desc.IsFontValid())
        font.SetName(desc.GetName());
    if (desc.IsSizeValid())
        font.SetSize(desc.GetSize());
    font.SetStyle(desc.GetStyle());
    ShowFont();
}

void OMMoreContinuedSheet::ShowFont()
{
    const OBFontSpec& font = WorkingCopy().GetFont();
    GetPane<LControlPane>(kFontDescription).SetDescriptor(font.GetName() + " " + std::to_string(font.GetSize()));
}
