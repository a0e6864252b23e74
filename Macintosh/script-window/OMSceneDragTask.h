// The drag of scenes out of a scene pane: it promises the scenes ('SCNE') and their plain text ('TEXT'), and the
// starting pane supplies them only when a receiver asks.
#pragma once

#include "Core/Macintosh/controls/OMTableDragTask.h"

class LDragAndDrop;

class OMSceneDragTask : public OMTableDragTask {
public:
    static constexpr FlavorType kScenesFlavor = FourCC("SCNE");
    static constexpr FlavorType kTextFlavor = FourCC("TEXT");

    OMSceneDragTask(const EventRecord& mouseDown, LPane& pane);
    ~OMSceneDragTask() override;

    // The drag through the program's drag manager, as the tables run theirs; true when it ended in a drop.
    bool Track(const EventRecord& mouseDown);

protected:
    // Promises the flavours, with the pane's drag-and-drop part (none when it has none) as their supplier.
    void AddFlavors(DragRef drag) override;

private:
    DragSendDataUPP mSendProc;
};
