// An ordinary key: the pane hands it to its text's key listener, which types, deletes or applies its own rules.
#pragma once

#include "TxeText/Common/editing/OBKeyHandler.h"
#include "Core/Common/base/OBEvent.h"

class OBTextPane;

class OBTextCharacterKeyHandler : public OBKeyHandler {
public:
    OBTextCharacterKeyHandler(OBTextPane& pane, const OBKeyEvent& event) : mEvent(event), mPane(pane) {}

    // Whatever the text's key listener made of the key.
    bool Handle() override;

private:
    OBKeyEvent mEvent;
    OBTextPane& mPane;
};
