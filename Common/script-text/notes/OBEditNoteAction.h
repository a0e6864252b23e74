// The open-click on a script note or an omitted scene: its text opens in the note window.
#pragma once

#include "TxeText/Common/embedded/OBMouseAction.h"

#include <cstdint>

class OBSPText;

class OBEditNoteAction : public OBMouseAction {
public:
    OBEditNoteAction(OBSPText& text, std::int32_t offset) : mText(text), mOffset(offset) {}

    void Perform(const OBMouseEvent& event) override;

private:
    OBSPText& mText;
    std::int32_t mOffset;
};
