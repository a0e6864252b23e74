// Turns the command numbers that reach a scene pane into commands; each pane kind installs its own. This base knows
// no number, so every command goes on along the chain.
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <cstdint>

class OBScenePane;

class OBScenePaneCommandFactory {
public:
    virtual ~OBScenePaneCommandFactory() = default;
    // An empty command for a number that is no scene-pane command.
    virtual OBCommand MakeCommand(std::int32_t command, OBScenePane& pane);
};
