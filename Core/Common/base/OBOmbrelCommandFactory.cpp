#include "Core/Common/base/OBOmbrelCommandFactory.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBHideShowPaletteCommand.h"

namespace {

// Commands that reach the application only when nothing in front of it handles them, and that it
// then swallows with their items disabled.
constexpr std::int32_t kSwallowedCommands[] = {kCmdFind, kCmdGoTo};

} // namespace

OBCommand OBOmbrelCommandFactory::MakeCommand(std::int32_t command)
{
    if (command == kCmdShowHideNavigator)
        return OBCommand(std::make_shared<OBHideShowPaletteCommand>(OBPalette::Kind::Navigator));
    if (command == kCmdShowHideInspector)
        return OBCommand(std::make_shared<OBHideShowPaletteCommand>(OBPalette::Kind::Inspector));
    for (const std::int32_t swallowed : kSwallowedCommands) {
        if (command == swallowed)
            return OBCommand(std::make_shared<OBDisabledCommand>());
    }
    return OBCommand();
}
