// The framework's contextual-menu attachment for a pane: a Control-click on its host (a right click) pops up a
// menu that the subclass fills, and the chosen command goes to the target. Other clicks go on to the host.
#pragma once

#include "platform/framework/LAttachment.h"
#include "platform/framework/LCommander.h"
#include "platform/framework/LPane.h"
#include "platform/toolbox/Menus.h"

#include <string>

class LCMAttachment : public LAttachment {
public:
    LCMAttachment() : LAttachment(msg_Click, true) {}

protected:
    void ExecuteSelf(MessageT message, void* parameter) override;
    // Fills the menu for the click, which is in the host's local coordinates; an empty menu does not open.
    virtual void PrepareMenu(MenuRef menu, const SMouseDownEvent& click) = 0;
    // Appends an item after any last one, enabled as the target says; command 0 makes a separator line.
    static void AddCommand(MenuRef menu, const std::string& text, CommandT command);
    // Appends an item after any last one, enabled or not as given.
    static void AddItem(MenuRef menu, const std::string& text, CommandT command, bool enabled);
    // Sends the chosen command to the target.
    virtual void DoCommand(CommandT command);
};
