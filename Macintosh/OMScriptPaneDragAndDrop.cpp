/*
 * Turns away drag items that carry scenes and leaves the rest to OMTextPaneDragAndDrop.
 */
#include "Macintosh/OMScriptPaneDragAndDrop.h"

#include "Macintosh/OMSceneDragTask.h"

bool OMScriptPaneDragAndDrop::ItemIsAcceptable(DragRef drag, DragItemRef item)
{
    return !HasFlavor(drag, item, OMSceneDragTask::kScenesFlavor) && OMTextPaneDragAndDrop::ItemIsAcceptable(drag, item);
}
