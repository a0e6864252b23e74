/*
 * Maps three editor messages to calls on the inspector window, which owns this handler.
 */
#include "Common/scene-navigator/OBSPIMessageHandler.h"

#include "Common/scene-navigator/OBSPIWindow.h"
#include "TxeText/Common/text/OBTabKeyMessage.h"
#include "TxeText/Common/text/OBTxeTextEdit.h"

OBSPIMessageHandler::OBSPIMessageHandler(OBSPIWindow& window)
    : OBMessageHandler({OBTxeTextEdit::kLoseFocus, OBTxeTextEdit::kEscapeKeyPressed, OBTabKeyMessage::kName}),
      mWindow(window)
{
}

void OBSPIMessageHandler::Handle(OBMessage& message)
{
    const std::string name = message.GetName();
    // Focus loss and Escape are told by name; Tab is told by type, since the message object
    // carries the direction.
    if (name == OBTxeTextEdit::kLoseFocus)
        mWindow.CommitEdits();
    else if (name == OBTxeTextEdit::kEscapeKeyPressed)
        mWindow.Hide();
    else if (const auto* tab = dynamic_cast<const OBTabKeyMessage*>(&message))
        mWindow.TabKey(tab->IsBackward());
}
