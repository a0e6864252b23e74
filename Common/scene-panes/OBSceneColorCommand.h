// One of the scene colour items ("None" and the seven colours): the scene inspector takes the colour as its own and
// applies it to the pane's selected scenes.
#pragma once

#include "Common/scene-panes/OBScenePaneCommand.h"

#include <cstdint>

class OBSceneColorCommand : public OBScenePaneCommand {
public:
    OBSceneColorCommand(OBScenePane& pane, std::int32_t command) : OBScenePaneCommand(pane), mCommand(command) {}

    bool Execute() override;
    bool UpdateStatus(OBCommandUIObject& target) override { return Enable(target); }

private:
    std::int32_t mCommand;
};
