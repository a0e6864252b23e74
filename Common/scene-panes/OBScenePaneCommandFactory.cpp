/*
 * Sorts a command number in a fixed order. The text commands are tested first and come back
 * disabled; the scene commands are then built around the pane they will act on. The lock is tested
 * last and replaces only a command that was made, so an unknown number stays empty whether or not
 * the script is locked.
 */
#include "Common/scene-panes/OBScenePaneCommandFactory.h"

#include "Common/scene-panes/OBSceneColorCommand.h"
#include "Common/scene-panes/OBScenePane.h"
#include "Common/scene-panes/OBScenePaneClearCommand.h"
#include "Common/scene-panes/OBScenePaneCopyCommand.h"
#include "Common/scene-panes/OBScenePaneCutCommand.h"
#include "Common/scene-panes/OBScenePaneFontCommand.h"
#include "Common/scene-panes/OBScenePaneInsertNewSceneCommand.h"
#include "Common/scene-panes/OBScenePanePasteCommand.h"
#include "Common/scene-panes/OBScenePaneSelectAllCommand.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBCommandNumbers.h"

#include <algorithm>
#include <array>

namespace {

// The text commands, which mean nothing over a list of scenes, and the collaboration's, which need a text pane.
constexpr std::array<std::int32_t, 79> kTextCommands = {
    402, 403, 404, 412, 413, 414, 415, 1101, 1102, 1201, 1203, 1204, 1205, 1206, 1300, 1301,
    1302, 1304, 1306, 1308, 1400, 1401, 1405, 1406, 1410, 1411, 1412, 1413, 1414, 1415, 1421, 1423,
    1450, 1500, 1501, 1503, 1903, 2000, 2001, 2003, 2101, 2200, 2201, 2202, 2203, 2204, 2205, 2300,
    2301, 2302, 2303, 2400, 2401, 2402, 2403, 2500, 2501, 2502, 2503, 2504, 2505, 2506, 2507, 2600,
    2601, 2602, 2603, 2604, 2605, 2607, 2608, 2609, 2615, 2616, 2617, 2618, 5012, 7501, 7502};

// The items of the zoom (140), element (143) and text-style (163) menus, whose items carry no numbers.
struct MenuItems {
    // Items count from 1 up to and including lastItem.
    std::int16_t menu;
    std::uint16_t lastItem;
};
constexpr std::array<MenuItems, 3> kTextMenus = {{{140, 9}, {143, 6}, {163, 4}}};

// Looks in the number table first, then builds the number of each listed menu item and compares
// it, since those items have no numbers of their own to list. For menu 143 that means items 1 to
// 6.
bool IsTextCommand(std::int32_t command)
{
    if (std::find(kTextCommands.begin(), kTextCommands.end(), command) != kTextCommands.end())
        return true;
    return std::any_of(kTextMenus.begin(), kTextMenus.end(), [command](const MenuItems& menu) {
        for (std::uint16_t item = 1; item <= menu.lastItem; ++item) {
            if (command == OBMenuItemCommand(menu.menu, item))
                return true;
        }
        return false;
    });
}

// A pane without a script has no text and counts as unlocked, so its commands are still made and
// must cope with a null script themselves.
bool IsScriptLocked(OBScenePane& pane)
{
    const OBSPText* text = pane.GetSPText();
    return text != nullptr && text->IsLocked();
}

// The command keeps a reference to the pane, not a copy, so it must not outlive the pane.
template <class Command>
OBCommand MakeForPane(OBScenePane& pane)
{
    return OBCommand(std::make_shared<Command>(pane));
}

// Gives the empty command for a number it does not know, which the caller relies on to tell it
// from a scene command.
OBCommand MakeSceneCommand(OBScenePane& pane, std::int32_t command)
{
    switch (command) {
    case kCmdCut:
        return MakeForPane<OBScenePaneCutCommand>(pane);
    case kCmdCopy:
        return MakeForPane<OBScenePaneCopyCommand>(pane);
    case kCmdClear:
        return MakeForPane<OBScenePaneClearCommand>(pane);
    case kCmdPaste:
        return MakeForPane<OBScenePanePasteCommand>(pane);
    case kCmdSceneFont:
        return MakeForPane<OBScenePaneFontCommand>(pane);
    case kCmdInsertNewScene:
        return MakeForPane<OBScenePaneInsertNewSceneCommand>(pane);
    case kCmdSelectAll:
        return MakeForPane<OBScenePaneSelectAllCommand>(pane);
    default:
        break;
    }
    // One class serves the whole colour range and is handed the number to tell the colours apart;
    // both ends, 1424 and 1431, belong to it.
    if (command >= kFirstSceneColorCommand && command <= kLastSceneColorCommand)
        return OBCommand(std::make_shared<OBSceneColorCommand>(pane, command));
    return {};
}

} // namespace

OBCommand MakeScenePaneCommand(OBScenePane& pane, std::int32_t command)
{
    // This test comes before the scene commands, so a number added to the text table would disable
    // a scene command of the same number.
    if (IsTextCommand(command))
        return OBCommand(std::make_shared<OBDisabledCommand>());
    OBCommand made = MakeSceneCommand(pane, command);
    // A locked script's scenes stay as they are; the window's and the program's commands still answer.
    if (!made.IsEmpty() && IsScriptLocked(pane))
        return OBCommand(std::make_shared<OBDisabledCommand>());
    return made;
}

OBCommand OBScenePaneCommandFactory::MakeCommand(std::int32_t command, OBScenePane& pane)
{
    return MakeScenePaneCommand(pane, command);
}
