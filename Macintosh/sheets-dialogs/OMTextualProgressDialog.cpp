/*
 * Connects a text dialog to its panes and controls once they have been built. FinishCreateSelf
 * looks up the two text panes and links the dialog as listener, and the OK message then closes it.
 * The dialog writes no text itself but hands the panes out through its getters.
 */
#include "Macintosh/sheets-dialogs/OMTextualProgressDialog.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Macintosh/sheets-dialogs/OMDialog.h"
#include "platform/framework/LControls.h"
#include "platform/framework/UReanimator.h"

namespace {

constexpr ResIDT kListenerLinks = 3800;

} // namespace

OMTextualProgressDialog::OMTextualProgressDialog(LStream& stream) : LDialogBox(stream) {}

void OMTextualProgressDialog::FinishCreateSelf()
{
    // The base class finishes first, before this dialog searches for its panes.
    LDialogBox::FinishCreateSelf();
    mTextPane = dynamic_cast<LStaticText*>(FindPaneByID(kTextPaneID));
    mStatusPane = dynamic_cast<LStaticText*>(FindPaneByID(kStatusPaneID));
    UReanimator::LinkListenerToBroadcasters(*this, *this, kListenerLinks);
}

void OMTextualProgressDialog::ListenToMessage(MessageT message, void* /*parameter*/)
{
    if (message == msg_OK)
        DoClose();
}

void OMTextualProgressDialog::FindCommandStatus(CommandT command, bool& enabled, bool& /*usesMark*/, UInt16& /*mark*/,
                                                std::string& /*name*/)
{
    enabled = command == kCmdAbout;
}
