// The Help menu at the end of every menu bar: the user guide item ('ahlp', F1), then the items of the program's help
// menu ("Help Items", 157, of the menu description), whose status and choice go along the commander chain as every item's do.
#pragma once

#include "platform/toolbox/CarbonEvents.h"
#include "platform/toolbox/Menus.h"

#include <vector>

class OMHelpMenuAttachment {
public:
    static constexpr const char* kHelpItemsMenuName = "Help Items";
    static constexpr MenuID kHelpMenuID = -16490;
    static constexpr const char* kGuideItemText = "Ombrel User Guide";

    // Installs the handler of the user guide's command on the application.
    OMHelpMenuAttachment();
    ~OMHelpMenuAttachment();
    OMHelpMenuAttachment(const OMHelpMenuAttachment&) = delete;
    OMHelpMenuAttachment& operator=(const OMHelpMenuAttachment&) = delete;

    // Appends a new Help menu to a menu bar's menus.
    static void InstallHelpItems(std::vector<MenuRef>& menus);
    // The user guide's command opens the guide; every other command goes on.
    static OSStatus HandleHelpCommand(EventHandlerCallRef next, EventRef event, void* data);

private:
    EventHandlerRef mHandler = nullptr;
};
