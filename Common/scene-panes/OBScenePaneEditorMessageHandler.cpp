/*
 * Registers for four editor messages and turns each into calls on the pane, which owns the editing
 * state; the handler itself keeps only the pane reference.
 */
#include "Common/scene-panes/OBScenePaneEditorMessageHandler.h"

#include "Common/scene-panes/OBScenePane.h"
#include "TxeText/Common/text/OBTabKeyMessage.h"
#include "TxeText/Common/text/OBTxeTextEdit.h"

OBScenePaneEditorMessageHandler::OBScenePaneEditorMessageHandler(OBScenePane& pane)
    : OBMessageHandler({OBTxeTextEdit::kLoseFocus, OBTxeTextEdit::kEscapeKeyPressed, OBTabKeyMessage::kName,
                        OBTxeTextEdit::kModified}),
      mPane(pane)
{
}

void OBScenePaneEditorMessageHandler::Handle(OBMessage& message)
{
    const std::string name = message.GetName();
    if (name == OBTxeTextEdit::kLoseFocus || name == OBTxeTextEdit::kEscapeKeyPressed) {
        // Escape commits a changed text just as losing the focus does; it does not discard it.
        mPane.EndEditing();
    } else if (const auto* tab = dynamic_cast<const OBTabKeyMessage*>(&message)) {
        if (tab->IsBackward())
            mPane.TabBackward();
        else
            mPane.TabForward();
        // Runs after the tab, which may have changed the selected scene; an index of -1 scrolls
        // nothing.
        mPane.RevealScene(mPane.GetFirstSelectedIndex());
    } else if (name == OBTxeTextEdit::kModified) {
        mPane.MarkDocumentModified();
    }
}
