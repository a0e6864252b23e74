// Whether a command's menu item would be enabled, asked of a commander as a menu asks it.
#pragma once

#include "platform/framework/LCommander.h"

#include <string>

inline bool IsCommandEnabled(LCommander& commander, CommandT command)
{
    bool enabled = false;
    bool usesMark = false;
    UInt16 mark = 0;
    std::string name;
    commander.ProcessCommandStatus(command, enabled, usesMark, mark, name);
    return enabled;
}
