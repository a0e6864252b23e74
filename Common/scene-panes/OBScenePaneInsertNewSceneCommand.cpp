/*
 * Leaves the insertion and the new selection to the pane.
 */
#include "Common/scene-panes/OBScenePaneInsertNewSceneCommand.h"

#include "Common/scene-panes/OBScenePane.h"

bool OBScenePaneInsertNewSceneCommand::Execute()
{
    Pane().InsertNewScene();
    return true;
}
