/*
 * Refuses an item that carries the scenes flavour even if it offers plain text too; the base class
 * judges the rest.
 */
#include "Macintosh/script-window/OMScriptPaneDragAndDrop.h"

#include "Macintosh/script-window/OMSceneDragTask.h"

bool OMScriptPaneDragAndDrop::ItemIsAcceptable(DragRef drag, DragItemRef item)
{
    return !HasFlavor(drag, item, OMSceneDragTask::kScenesFlavor) && OMTextPaneDragAndDrop::ItemIsAcceptable(drag, item);
}
