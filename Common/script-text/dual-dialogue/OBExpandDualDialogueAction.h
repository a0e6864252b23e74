// The open-click on a dual dialogue object: the caret goes to it and the object becomes its paragraphs again.
#pragma once

#include "TxeText/Common/embedded/OBMouseAction.h"

#include <cstdint>

class OBSPText;

class OBExpandDualDialogueAction : public OBMouseAction {
public:
    OBExpandDualDialogueAction(OBSPText& text, std::int32_t offset) : mText(text), mOffset(offset) {}

    void Perform(const OBMouseEvent& event) override;

private:
    OBSPText& mText;
    std::int32_t mOffset;
};
