/*
 * Runs the print-cards sheet, from its first preset to the print job. The radio buttons apply
 * layout presets to the sheet's own controls, and the position dialog stores two offsets. OK takes
 * the sheet down and prints; the card options are read from the controls at that point, so the
 * sheet object must stay alive until printing returns.
 */
#include "Macintosh/printing/OMPrintCardsSheet.h"

#include "Common/reports/OBPrintCardsPresets.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-document/printing/OBIndexCardPrinter.h"
#include "Common/script-document/printing/OBScenePrintMgr.h"
#include "Core/Macintosh/base/OMSheetDialogAttachment.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"
#include "platform/framework/UReanimator.h"

namespace {

constexpr PaneIDT kHorizontalOffset = 2;
constexpr PaneIDT kVerticalOffset = 4;
// The position fields hold whole hundredths: 125 becomes 1.25 inches.
constexpr double kHundredthsPerInch = 100;

// Hears the position dialog's OK and Cancel and ends its loop.
class AdjustListener : public LListener {
public:
    explicit AdjustListener(WindowRef window) : mWindow(window) {}
    void ListenToMessage(MessageT message, void* /*parameter*/) override
    {
        // Other controls in the dialog may send messages too; they must not end the loop.
        if (message != msg_OK && message != msg_Cancel)
            return;
        mAccepted = message == msg_OK;
        QuitAppModalLoopForWindow(mWindow);
    }
    bool Accepted() const { return mAccepted; }

private:
    WindowRef mWindow;
    bool mAccepted = false;
};

} // namespace

OMPrintCardsSheet::OMPrintCardsSheet(OBSPDocument& document, LWindow& window, std::vector<std::int32_t> selectedScenes,
                                     bool scriptCards)
    : LSheet(kViewID, window), mDocument(document), mSelectedScenes(std::move(selectedScenes)),
      mAlternateMode(scriptCards)
{
    // The preset is applied before the sheet is shown, so it appears with its controls already
    // set.
    ApplyInitialPrintCardsPreset(*this);
    mShown = std::make_unique<OMShownSheet>(GetMacWindow(), window);
}

OMPrintCardsSheet::~OMPrintCardsSheet() = default;

std::int32_t OMPrintCardsSheet::Value(PaneIDT pane) const
{
    // GetPane is not const, but reading a value changes nothing in the sheet.
    return const_cast<OMPrintCardsSheet*>(this)->GetPane<LControlPane>(pane).GetValue();
}

void OMPrintCardsSheet::EnablePane(PaneIDT pane, bool enable)
{
    LControlPane& control = GetPane<LControlPane>(pane);
    enable ? control.Enable() : control.Disable();
}

void OMPrintCardsSheet::SetAcrossItem(std::int32_t item)
{
    GetPane<LControlPane>(kColumns).SetValue(item);
}

void OMPrintCardsSheet::SetDownItem(std::int32_t item)
{
    GetPane<LControlPane>(kRows).SetValue(item);
}

void OMPrintCardsSheet::ListenToMessage(MessageT message, void* parameter)
{
    // A radio button turned off says so too; only the one turned on chooses.
    const bool turnedOn = parameter == nullptr || *static_cast<SInt32*>(parameter) != 0;
    // A message without a parameter counts as turned on.
    switch (message) {
    case msg_SingleCard:
        if (turnedOn)
            ApplySingleCardPreset(*this);
        break;
    case msg_ThreeCards:
        if (turnedOn)
            ApplyThreeCardPreset(*this);
        break;
    case msg_Grid:
        if (turnedOn)
            ApplyCustomLayoutPreset(*this);
        break;
    case msg_Adjust: Adjust(); break;
    case msg_OK:
        // The sheet leaves the screen before printing starts; its panes remain readable for Print.
        mShown.reset();
        Print();
        break;
    case msg_Cancel: mShown.reset(); break;
    default: break;
    }
}

std::optional<std::pair<double, double>> OMPrintCardsSheet::RunAdjustDialog()
{
    const std::unique_ptr<LWindow> dialog = UReanimator::CreateWindow(kAdjustViewID, LApplication::GetCurrent());
    AdjustListener listener(dialog->GetMacWindow());
    UReanimator::LinkListenerToBroadcasters(listener, *dialog, kAdjustViewID);
    // Blocks until the listener quits the loop on OK or Cancel, so the answer is known on the next
    // line.
    RunAppModalLoopForWindow(dialog->GetMacWindow());
    if (!listener.Accepted())
        return std::nullopt;
    const auto hundredths = [&dialog](PaneIDT pane) {
        // A field missing from the layout gives an offset of 0 rather than failing.
        auto* field = dynamic_cast<LControlPane*>(dialog->FindPaneByID(pane));
        return field != nullptr ? field->GetValue() / kHundredthsPerInch : 0.0;
    };
    return std::make_pair(hundredths(kHorizontalOffset), hundredths(kVerticalOffset));
}

void OMPrintCardsSheet::Adjust()
{
    // Cancel returns no value, and the earlier offsets stay.
    if (const std::optional<std::pair<double, double>> offsets = RunAdjustDialog()) {
        mOffsetX = offsets->first;
        mOffsetY = offsets->second;
    }
}

void OMPrintCardsSheet::Print()
{
    // The card paper is set up on a copy, which keeps the document's own print settings as they
    // were.
    OBPrintSpec spec = mDocument.GetPrintSpec().Clone();
    OBIndexCardPrinter::PrepareCardPaper(spec, *this);
    OBScript& script = mDocument.GetScript();
    const std::string name = mDocument.GetName();
    // The callback makes the printer once the job is known. It refers to name, script and this
    // sheet, so these must last as long as the print manager; being declared last, the manager is
    // destroyed first.
    OBScenePrintMgr printing(spec, mDocument, [&](const OBPrintContext& job) {
        auto printer = std::make_unique<OBIndexCardPrinter>(job, name, script, mSelectedScenes, mAlternateMode);
        printer->ReadCardOptions(*this);
        return printer;
    });
    printing.Print(0);
}
