/*
 * Shows a list of labels in a modal dialog and returns the index picked or a cancellation. Run
 * builds the dialog, fills the table and then blocks in the modal loop. ListenToMessage stores the
 * answer in mResult and quits that loop, after which Run returns it and the dialog is destroyed.
 */
#include "Macintosh/sheets-dialogs/OMRelockPageDialog.h"

#include "Core/Common/base/OBException.h"
#include "Core/Macintosh/controls/OMTableView.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LDialogBox.h"
#include "platform/framework/UReanimator.h"

namespace {

constexpr PaneIDT kTableID = FourCC("TABL");
constexpr PaneIDT kDefaultButtonID = FourCC("DFLT");

} // namespace

OMRelockPageDialog::Result OMRelockPageDialog::Run(const std::vector<std::string>& labels)
{
    const std::unique_ptr<LWindow> dialog = UReanimator::CreateWindow(kViewID, LApplication::GetCurrent());
    mTable = dynamic_cast<OMTableView*>(dialog->FindPaneByID(kTableID));
    mDefaultButton = dynamic_cast<LControlPane*>(dialog->FindPaneByID(kDefaultButtonID));
    if (!mTable || !mDefaultButton)
        throw OBException("The relock dialog lacks its list or its default button", -1);
    mTable->UnselectAllCells();
    mTable->RemoveAllCells();
    mTable->InsertCols(1, 0, false);
    for (const std::string& label : labels)
        mTable->InsertRows(1, mTable->GetRowCount(), label, false);
    if (!labels.empty())
        mTable->SelectCell({1, 1});
    mTable->AddListener(this);
    UReanimator::LinkListenerToBroadcasters(*this, *dialog, kViewID);
    mDialog = dialog.get();
    mWindow = dialog->GetMacWindow();
    // An answer left from an earlier Run must not be returned by this one.
    mResult.reset();
    // Whatever ends the loop, the dialog is not reached again after this call.
    struct Forget {
        OMRelockPageDialog& self;
        ~Forget()
        {
            self.mDialog = nullptr;
            self.mWindow = nullptr;
        }
    } forget{*this};
    RunAppModalLoopForWindow(mWindow);
    // If the loop ends without OK or Cancel, a default Result is returned.
    return mResult.value_or(Result{});
}

void OMRelockPageDialog::ListenToMessage(MessageT message, void* /*parameter*/)
{
    switch (message) {
    case msg_OK:
        // Table rows count from 1 and labels from 0, so row 3 gives index 2.
        mResult = Result{false, static_cast<std::int32_t>(mTable->GetFirstSelectedCell().row) - 1};
        QuitAppModalLoopForWindow(mWindow);
        break;
    case msg_Cancel:
        mResult = Result{true, 0};
        QuitAppModalLoopForWindow(mWindow);
        break;
    case msg_DoubleClick: mDefaultButton->SimulateHotSpotClick(); break;
    default: break;
    }
}
