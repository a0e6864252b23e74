#include "Common/scene-panes/OBScenePaneKeyNavigators.h"

std::unique_ptr<OBKeyHandler> MakeScenePaneNavigator(OBScenePane&, const OBKeyEvent&)
{
    return std::make_unique<OBNullKeyHandler>();
}
