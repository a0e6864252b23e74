/*
 * Status answers that derived commands share; each sets the target and returns true to say so.
 */
#include "Common/scene-panes/OBScenePaneCommand.h"

#include "Common/scene-panes/OBScenePane.h"

bool OBScenePaneCommand::UpdateSelectionStatus(OBCommandUIObject& target)
{
    // An empty range, such as 5 to 5, counts as no scene and disables the command.
    const OBGenericRange<int> first = mPane.GetCurrentSceneRef().Range();
    target.SetEnabled(mPane.GetScript() != nullptr && first.mEnd > first.mStart);
    return true;
}

bool OBScenePaneCommand::Enable(OBCommandUIObject& target)
{
    target.SetEnabled(true);
    return true;
}
