// The editing commands of a text pane: cut, copy, paste, clear and select all, each over the pane's text. A locked
// text keeps the commands that would change it disabled.
#pragma once

#include "TxeText/Common/editing/OBTextCommand.h"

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
