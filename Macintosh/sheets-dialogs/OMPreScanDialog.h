// The pre-scan question as the "Pre Scan" window of the program's layouts: check box 2 stops asking, check box 3 stops
// the format assistant.
#pragma once

#include "Common/script-document/OBPreScanDialog.h"
#include "carbon-wrappers/OMCModalDialog.h"

class OMPreScanDialog : public OMCModalDialog, public OBPreScanDialogImp {
public:
    // Throws OBException when the window is missing from the program's layouts.
    OMPreScanDialog();

    // Runs without timers; true when the user chose to check.
    bool Run() override;
    bool GetStopAsking() const override { return OMCCheckBox(GetWindowRef(), kStopAskingBox).IsChecked(); }
    bool GetStopRunning() const override { return OMCCheckBox(GetWindowRef(), kStopRunningBox).IsChecked(); }

private:
    static constexpr SInt32 kStopAskingBox = 2;
    static constexpr SInt32 kStopRunningBox = 3;
};
