// The format assistant's options as the "Format Assistant Options" window of the program's layouts: check box 1 runs
// the assistant before printing, check box 2 asks first.
#pragma once

#include "Common/proofreading/OBFormatAssistantOptionsDialog.h"
#include "carbon-wrappers/OMCModalDialog.h"

class OMFormatAssistantOptionsDialog : public OMCModalDialog, public OBFormatAssistantOptionsDialogImp {
public:
    // Throws OBException when the window is missing from the program's layouts.
    OMFormatAssistantOptionsDialog();

    // Runs without timers; 0 when the user confirmed.
    std::int32_t Run() override;
    void SetRunFormatAssistant(bool run) override { OMCCheckBox(GetWindowRef(), kRunBox).SetChecked(run); }
    void SetRunFormatAssistantAsk(bool ask) override { OMCCheckBox(GetWindowRef(), kAskBox).SetChecked(ask); }
    bool GetRunFormatAssistant() const override { return OMCCheckBox(GetWindowRef(), kRunBox).IsChecked(); }
    bool GetRunFormatAssistantAsk() const override { return OMCCheckBox(GetWindowRef(), kAskBox).IsChecked(); }

private:
    static constexpr SInt32 kRunBox = 1;
    static constexpr SInt32 kAskBox = 2;
};
