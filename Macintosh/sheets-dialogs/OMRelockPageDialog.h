// The application-modal list of locked pages' labels from which the user picks the one to relock.
#pragma once

#include "Common/dialogs/OBRelockPageDialog.h"
#include "platform/framework/LBroadcaster.h"
#include "platform/toolbox/MacWindows.h"

#include <optional>

using ResIDT = SInt16;

class LControlPane;
class LWindow;
class OMTableView;

class OMRelockPageDialog : public OBRelockPageDialog, public LListener {
public:
    static constexpr ResIDT kViewID = 4100;
    static constexpr MessageT msg_DoubleClick = FourCC("DCLK");

    // Shows the labels, the first picked, until OK, Cancel or a double click; the dialog goes on every path.
    Result Run(const std::vector<std::string>& labels) override;
    void ListenToMessage(MessageT message, void* parameter) override;
    // While Run runs; null otherwise.
    LWindow* GetDialog() const { return mDialog; }

private:
    LWindow* mDialog = nullptr;
    OMTableView* mTable = nullptr;
    LControlPane* mDefaultButton = nullptr;
    WindowRef mWindow = nullptr;
    std::optional<Result> mResult;
};
