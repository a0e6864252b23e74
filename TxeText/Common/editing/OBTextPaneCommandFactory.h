// Makes the command object that answers a command number in a text pane: the editing commands over the clipboard,
// and the spelling commands of the context menu.
#pragma once

#include "TxeText/Common/editing/OBTextPane.h"
#include "Core/Common/base/OBCommand.h"

#include <cstdint>
#include <memory>

class OBTextPaneCommandFactory {
public:
    virtual ~OBTextPaneCommandFactory() = default;
    // An empty command for a number that is not a text pane's.
    virtual OBCommand MakeCommand(std::int32_t number, OBTextPane& pane);

protected:
    // A command over the pane's text; empty while the pane shows none.
    template <class Command>
    static OBCommand OverText(OBTextPane& pane)
    {
        OBTextInterface* text = pane.GetTextInterface();
        return text != nullptr ? OBCommand(std::make_shared<Command>(*text)) : OBCommand();
    }
};
