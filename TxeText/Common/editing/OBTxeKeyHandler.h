// A caret key the text engine moves the caret for itself.
#pragma once

#include "TxeText/Common/editing/OBKeyHandler.h"
#include "Core/Common/base/OBEvent.h"

class OBTxeText;

class OBTxeKeyHandler : public OBKeyHandler {
public:
    OBTxeKeyHandler(OBTxeText& text, const OBKeyEvent& event) : mText(text), mEvent(event) {}

    // Moves the caret, brings it into view and shows it; always handled.
    bool Handle() override;

private:
    OBTxeText& mText;
    OBKeyEvent mEvent;
};
