#include "Common/scene-panes/OBScenePaneCommandFactory.h"

OBCommand OBScenePaneCommandFactory::MakeCommand(std::int32_t, OBScenePane&)
{
    return {};
}
