// The drag that a table pane starts from a click on its rows: the pane it starts from travels with the drag.
#pragma once

#include "platform/framework/LDragTask.h"

class LPane;

class OMTableDragTask : public LDragTask {
public:
    OMTableDragTask(const EventRecord& mouseDown, LPane& pane) : LDragTask(mouseDown), mPane(pane) {}

    LPane& GetPane() const { return mPane; }

private:
    LPane& mPane;
};
