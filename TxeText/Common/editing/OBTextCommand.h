// The base of the commands that act on one text. Made plain, it copies a text that no pane shows to the clipboard.
#pragma once

#include "Core/Common/base/OBCommand.h"

class OBRangeSpec;
class OBTextInterface;
class OBTxeText;

class OBTextCommand : public OBCommandImp {
public:
    explicit OBTextCommand(OBTextInterface& text) : mText(text) {}

    // A plain text command handles nothing and sets no status.
    bool Execute() override { return false; }
    bool UpdateStatus(OBCommandUIObject&) override { return false; }

    // The range alone on the clipboard, styled and as plain characters; nothing for a text this program cannot copy
    // as styled text.
    void CopyToClipboard(const OBRangeSpec& spec);

protected:
    OBTextInterface& Text() { return mText; }
    bool HasSelection();
    // Null for a text this program cannot edit or copy as styled text, and for a locked one.
    OBTxeText* EditableText();

private:
    OBTextInterface& mText;
};
