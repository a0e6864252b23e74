// The script pane's drag and drop: as any text pane's, except that whole scenes dragged from a scene pane are not
// taken as text here, where they would lose what makes them scenes.
#pragma once

#include "TxeText/Macintosh/OMTextPaneDragAndDrop.h"

class OMScriptPaneDragAndDrop : public OMTextPaneDragAndDrop {
public:
    using OMTextPaneDragAndDrop::OMTextPaneDragAndDrop;

    bool ItemIsAcceptable(DragRef drag, DragItemRef item) override;
};
