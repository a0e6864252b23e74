// The index-card pane's commands: Send to Script, then every scene-pane command.
#pragma once

#include "Common/scene-panes/OBScenePaneCommandFactory.h"

#include <cstdint>

class OBIndexCardPaneCommandFactory : public OBScenePaneCommandFactory {
public:
    OBCommand MakeCommand(std::int32_t command, OBScenePane& pane) override;
};
