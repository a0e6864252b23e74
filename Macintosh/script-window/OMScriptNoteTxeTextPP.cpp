/*
 * Once the base class has resized the pane, gives the text the new local frame and redraws.
 */
#include "Macintosh/script-window/OMScriptNoteTxeTextPP.h"

#include "TxeText/Common/text/OBTxeText.h"

void OMScriptNoteTxeTextPP::ResizeFrameBy(int widthDelta, int heightDelta, bool refresh)
{
    OMTxeTextPP::ResizeFrameBy(widthDelta, heightDelta, refresh);
    if (OBTxeText* text = Text()) {
        text->SetFrame(LocalFrame());
        Refresh();
    }
}
