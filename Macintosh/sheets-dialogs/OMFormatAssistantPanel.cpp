/*
 * Ties the layout's controls to the controller in both directions. A button or rule switch sends a
 * command that ObeyCommand turns into a controller call, and the controller's changed keys come
 * back through observers that refresh the texts and buttons. The rule switches are filled once, at
 * construction, and have no observer. Activation has the controller make its proofreader, without
 * which Fix, Ignore and Next do nothing.
 */
#include "Macintosh/sheets-dialogs/OMFormatAssistantPanel.h"

#include "Core/Common/base/OBException.h"
#include "carbon-wrappers/OMCEvent.h"
#include "carbon-wrappers/OMCRef.h"
#include "platform/toolbox/Controls.h"

OMFormatAssistantPanel::OMFormatAssistantPanel() : OMCWindow("Windows", "Format Assistant")
{
    if (!GetWindowRef())
        throw OBException("The window \"Format Assistant\" is missing from the program's layouts.", -1);
    mCommander = std::make_unique<OMFloatingPaletteCommander>(GetWindowRef());
    // Each switch's command is the base code plus its index, so that ObeyCommand can get the index
    // back by subtraction: rule 2 is control 22 and sends RuleCommand(0) + 2.
    for (std::size_t rule = 0; rule < OMFormatAsstController::kRuleNames.size(); ++rule)
        SetControlChangeCommand(GetControl(kFirstRuleID + static_cast<SInt32>(rule)).GetControlRef(),
                                RuleCommand(rule));
    const auto observe = [this](const char* key, void (OMFormatAssistantPanel::*show)()) {
        mTokens.push_back(mController.AddKeyObserver(key, [this, show](const std::string&, OMKeyObservable::Phase phase) {
            // Only DidChange counts, because the show methods read the new value back through the
            // controller's getters.
            if (phase == OMKeyObservable::Phase::DidChange)
                (this->*show)();
        }));
    };
    for (const char* key : {OMFormatAsstController::kViolation, OMFormatAsstController::kCorrection})
        observe(key, &OMFormatAssistantPanel::ShowTexts);
    for (const char* key : {OMFormatAsstController::kHasError, OMFormatAsstController::kCanNext,
                            OMFormatAsstController::kCanFix})
        observe(key, &OMFormatAssistantPanel::ShowEnabling);
    // Observers report later changes only, so the starting state is shown here once.
    ShowTexts();
    ShowEnabling();
    ShowRules();
}

OMFormatAssistantPanel::~OMFormatAssistantPanel()
{
    // The callbacks hold this panel's pointer, so they are removed while the panel and its
    // controller still exist.
    for (const int token : mTokens)
        mController.RemoveKeyObserver(token);
}

void OMFormatAssistantPanel::Activated()
{
    LCommander::SwitchTarget(mCommander.get());
    mController.Reload();
}

void OMFormatAssistantPanel::Deactivated()
{
    mController.ResignKey();
}

void OMFormatAssistantPanel::Show()
{
    OMCWindow::Show();
    Select();
}

OSStatus OMFormatAssistantPanel::ObeyCommand(OMCCommandEvent& event)
{
    const UInt32 command = event.GetCommandID();
    const std::size_t rules = OMFormatAsstController::kRuleNames.size();
    if (command == kFix)
        mController.Fix();
    else if (command == kIgnore)
        mController.Ignore();
    else if (command == kNext)
        mController.Next();
    else if (command == kOptions)
        mController.ShowOptions();
    else if (command >= RuleCommand(0) && command < RuleCommand(rules)) {
        const std::size_t rule = command - RuleCommand(0);
        mController.SetRule(rule, GetControl(kFirstRuleID + static_cast<SInt32>(rule)).GetValue() == 1);
    } else
        return OMCWindow::ObeyCommand(event);
    return noErr;
}

void OMFormatAssistantPanel::ShowTexts()
{
    OMCStaticText(GetControl(kViolationID).GetControlRef()).SetText(OMCString(mController.GetViolation()).Get());
    OMCStaticText(GetControl(kCorrectionID).GetControlRef()).SetText(OMCString(mController.GetCorrection()).Get());
}

void OMFormatAssistantPanel::ShowEnabling()
{
    // Fix needs both flags: ResignKey clears the error flag but leaves CanFix as it was, so CanFix
    // alone could keep the button enabled over an emptied panel.
    const std::pair<SInt32, bool> buttons[] = {{kFixID, mController.HasError() && mController.CanFix()},
                                               {kIgnoreID, mController.HasError()},
                                               {kNextID, mController.CanNext()}};
    for (const auto& [id, enabled] : buttons) {
        OMCControl control = GetControl(id);
        enabled ? control.Enable() : control.Disable();
    }
}

void OMFormatAssistantPanel::ShowRules()
{
    for (std::size_t rule = 0; rule < OMFormatAsstController::kRuleNames.size(); ++rule)
        GetControl(kFirstRuleID + static_cast<SInt32>(rule)).SetValue(mController.IsRuleOn(rule) ? 1 : 0);
}
