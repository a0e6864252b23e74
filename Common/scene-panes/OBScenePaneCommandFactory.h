// Turns the command numbers that reach a scene pane into commands; each pane kind installs its own, which handles
// its own numbers and leaves the rest to MakeScenePaneCommand.
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <cstdint>

class OBScenePane;

// Text commands are disabled over a scene pane, and every command while the script is locked; the scene commands
// (cut, copy, paste, clear, select all, insert new scene, font, the colours) are made for the pane; any other
// number gives the empty command.
OBCommand MakeScenePaneCommand(OBScenePane& pane, std::int32_t command);

class OBScenePaneCommandFactory {
public:
    virtual ~OBScenePaneCommandFactory() = default;
    // An empty command for a number that is no scene-pane command.
    virtual OBCommand MakeCommand(std::int32_t command, OBScenePane& pane);
};
