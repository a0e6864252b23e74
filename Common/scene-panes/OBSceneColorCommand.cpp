/*
 * Turns the command number into an offset from the first colour command and has the shared
 * inspector apply it.
 */
#include "Common/scene-panes/OBSceneColorCommand.h"

#include "Common/scene-panes/OBScenePane.h"
#include "Common/scene-panes/OBSceneInspector.h"

bool OBSceneColorCommand::Execute()
{
    OBSceneInspector& inspector = OBSceneInspector::Instance();
    // Must precede ApplyColor, which is given only the pane and not the colour.
    inspector.SetCurrentColor(mCommand - kFirstSceneColorCommand);
    inspector.ApplyColor(Pane());
    return true;
}
