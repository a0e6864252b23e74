// The outline's own commands (showing and hiding its optional lines) before the scene panes' common ones.
#pragma once

#include "Common/scene-panes/OBScenePaneCommandFactory.h"

class OBOutlinePaneCommandFactory : public OBScenePaneCommandFactory {
public:
    OBCommand MakeCommand(std::int32_t command, OBScenePane& pane) override;
};
