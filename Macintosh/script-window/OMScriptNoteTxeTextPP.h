// The text pane of the script-note window: the note's text wraps at the pane's width, whatever size the window takes.
#pragma once

#include "TxeText/Macintosh/OMTxeTextPP.h"

class OMScriptNoteTxeTextPP : public OMTxeTextPP {
public:
    static constexpr ClassIDT class_ID = FourCC("SCaT");

    explicit OMScriptNoteTxeTextPP(LStream& stream) : OMTxeTextPP(stream) {}

    void ResizeFrameBy(int widthDelta, int heightDelta, bool refresh) override;
};
