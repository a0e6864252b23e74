/*
 * Leaves the selecting to the pane and returns true regardless.
 */
#include "Common/scene-panes/OBScenePaneSelectAllCommand.h"

#include "Common/scene-panes/OBScenePane.h"

bool OBScenePaneSelectAllCommand::Execute()
{
    Pane().SelectAllScenes();
    return true;
}
