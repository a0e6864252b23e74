// The editing commands of a text pane: cut, copy, paste, clear and select all, each over the pane's text. A locked
// text keeps the commands that would change it disabled.
#pragma once

#include "Core/Common/OBCommand.h"

class OBTextInterface;
class OBTxeText;

// The base of the commands that act on one text.
class OBTextCommand : public OBCommandImp {
public:
    explicit OBTextCommand(OBTextInterface& text) : mText(text) {}

protected:
    OBTextInterface& Text() { return mText; }
    bool HasSelection();
    // Null for a text this program cannot edit or copy as styled text, and for a locked one.
    OBTxeText* EditableText();

private:
    OBTextInterface& mText;
};

class OBCutCommand : public OBTextCommand {
public:
    using OBTextCommand::OBTextCommand;
    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override;
};

class OBCopyCommand : public OBTextCommand {
public:
    using OBTextCommand::OBTextCommand;
    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override;
};

class OBPasteCommand : public OBTextCommand {
public:
    using OBTextCommand::OBTextCommand;
    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override;
};

class OBClearCommand : public OBTextCommand {
public:
    using OBTextCommand::OBTextCommand;
    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override;
};

class OBSelectAllCommand : public OBTextCommand {
public:
    using OBTextCommand::OBTextCommand;
    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override;
};
