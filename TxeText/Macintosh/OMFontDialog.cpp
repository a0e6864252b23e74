/*
 * Shows a font description in a dialog's controls, keeps a sample text drawn in the current
 * choice, and on OK turns the controls back into a description. RunFontDialog builds the dialog
 * from the caller's description and asks once; static initialization hands it to the common dialog
 * factory as its runner. Fill carries the description into the controls and Read carries it back,
 * so the two must agree on the box values 0, 1 and 2. Later messages from the dialog lead to
 * UpdateSample, which applies Read's result to the whole sample.
 */
#include "TxeText/Macintosh/OMFontDialog.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Macintosh/questions/OMOmbrelCommonDialogFactory.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/drawing/DrawingFont.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LView.h"
#include "platform/framework/LWindow.h"
#include "platform/framework/UReanimator.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::int32_t kSampleString = 78;
constexpr std::int32_t kTitleString = 79;
// Compared with a box's style bit in Fill: of kBoxBits only 1, 2 and 4 are not above it, so just
// the first three boxes stay enabled when basic styles are asked for.
constexpr std::uint32_t kHighestBasicStyle = 64;

bool SameFontName(const std::string& one, const std::string& other)
{
    // The four-iterator form also compares lengths, so a name that merely begins like the other is
    // no match; unsigned char keeps tolower defined for bytes above 127.
    return std::equal(one.begin(), one.end(), other.begin(), other.end(), [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

PaneIDT BoxID(std::size_t index)
{
    return static_cast<PaneIDT>(index + 1);
}

[[maybe_unused]] const bool sFontDialogInstalled = [] {
    OMOmbrelCommonDialogFactory::SetFontDialogRunner(&RunFontDialog);
    return true;
}();

} // namespace

OMFontDialog::OMFontDialog(const OBFontDesc& desc, bool basicStylesOnly)
    : mHandler(kViewID, LApplication::GetCurrent()), mSample(std::make_unique<OBTxeText>(nullptr, nullptr))
{
    mHandler.SetTitle(OBGetResString({"Core", kTitleString}));
    LWindow& dialog = mHandler.GetDialog();
    LPane* placard = dialog.FindPaneByID(kPlacard);
    auto* placardView = dynamic_cast<LView*>(placard);
    if (!placardView)
        throw OBException("The font dialog lacks its placard", -1);
    LView* controls = UReanimator::CreateView(kControlsViewID, *placardView);
    controls->SetFrame({0, 0, placard->GetFrame().Height(), placard->GetFrame().Width()});
    mHandler.LinkBroadcasters(*controls, kControlsViewID);

    LPane* sampleArea = dialog.FindPaneByID(kSample);
    if (!sampleArea || !sampleArea->GetSuperView())
        throw OBException("The font dialog lacks its sample", -1);
    mSamplePane = static_cast<OMTxeTextPP*>(
        sampleArea->GetSuperView()->AddSubPane(std::make_unique<OMTxeTextPP>(sampleArea->GetFrame(), &dialog)));
    mSample->InsertText(OBGetResString({"Core", kSampleString}), OBRangeSpec(0), false, false);
    mSample->SetFrame(mSamplePane->LocalFrame());
    mSamplePane->Display(*mSample);

    // Filling comes before the handler is set, so values put in by code can't be taken for a
    // colour the user picked.
    Fill(desc, basicStylesOnly);
    mHandler.SetMessageHandler([this](MessageT message, void*) {
        if (message == kColorWell)
            mColorChosen = true;
        UpdateSample();
    });
    UpdateSample();
}

OMFontDialog::~OMFontDialog()
{
    // Members are destroyed in reverse order of declaration, mSample before mHandler, so the pane
    // must let go of the text first.
    if (mSamplePane)
        mSamplePane->Plug(nullptr);
}

LControlPane& OMFontDialog::Control(PaneIDT paneID) const
{
    auto* control = dynamic_cast<LControlPane*>(mHandler.GetDialog().FindPaneByID(paneID));
    if (!control)
        throw OBException("The font dialog lacks one of its controls", -1);
    return *control;
}

void OMFontDialog::Fill(const OBFontDesc& desc, bool basicStylesOnly)
{
    const StStopListening deaf(mHandler);
    auto& fonts = dynamic_cast<LPopupButton&>(Control(kFontPopup));
    fonts.DeleteAllMenuItems();
    fonts.AppendMenuItems(Drawing::Font::InstalledFamilies());
    for (SInt32 item = 1; item <= fonts.GetMenuItemCount(); ++item)
        if (SameFontName(fonts.GetMenuItemText(item), desc.GetName())) {
            fonts.SetValue(item);
            break;
        }
    Control(kSizeField).SetValue(desc.GetSize());
    dynamic_cast<LColorSwatch&>(Control(kColorWell)).SetSwatchColor(desc.GetTextColor());
    mColorChosen = desc.IsTextColorValid();
    for (std::size_t index = 0; index < kBoxBits.size(); ++index) {
        const std::uint32_t bit = kBoxBits[index];
        LControlPane& box = Control(BoxID(index));
        const bool set = (desc.GetStyle() & bit) != 0;
        // For bit 2, a style of 3 with valid styles 1 gives 2 (mixed), with valid styles 3 it
        // gives 1, and a style of 1 gives 0 whatever is valid.
        box.SetValue(!set ? 0 : (desc.GetValidStyles() & bit) != 0 ? 1 : 2);
        // Read doesn't look at whether a box is enabled, so a disabled one still counts with the
        // value set above.
        if (basicStylesOnly && bit > kHighestBasicStyle)
            box.Disable();
    }
}

OBFontDesc OMFontDialog::Read() const
{
    OBFontDesc desc;
    const auto& fonts = dynamic_cast<const LPopupButton&>(Control(kFontPopup));
    // No font chosen, or no size, leaves each run its own rather than a blank name or a size nothing can show.
    if (fonts.GetValue() > 0)
        desc.SetName(fonts.GetMenuItemText(fonts.GetValue()));
    if (Control(kSizeField).GetValue() > 0)
        desc.SetSize(Control(kSizeField).GetValue());
    if (mColorChosen)
        desc.SetTextColor(dynamic_cast<const LColorSwatch&>(Control(kColorWell)).GetSwatchColor());
    std::uint32_t style = 0;
    std::uint32_t mixed = 0;
    // With box 1 checked and box 4 mixed, style becomes 1 and mixed 2048, so bit 2048 alone is
    // left out of the valid styles.
    for (std::size_t index = 0; index < kBoxBits.size(); ++index) {
        const SInt32 value = Control(BoxID(index)).GetValue();
        if (value == 1)
            style |= kBoxBits[index];
        else if (value == 2)
            mixed |= kBoxBits[index];
    }
    desc.SetStyle(style);
    // A box left mixed keeps each run's own style.
    desc.SetValidStyles(~mixed);
    return desc;
}

void OMFontDialog::UpdateSample()
{
    mSample->ApplyFontDesc(Read(), gDocumentRangeSpec);
    mSamplePane->Refresh();
}

bool OMFontDialog::Run(OBFontDesc& desc)
{
    // On cancel the caller's description is left untouched.
    if (!mHandler.Ask())
        return false;
    desc = Read();
    return true;
}

bool RunFontDialog(OBFontDesc& desc, bool basicStylesOnly)
{
    OMFontDialog dialog(desc, basicStylesOnly);
    return dialog.Run(desc);
}
