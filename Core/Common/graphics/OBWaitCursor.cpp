#include "Core/Common/graphics/OBWaitCursor.h"

#include "Core/Common/questions/OBUserInteraction.h"

namespace {

// Without a user interface there is no cursor to change.
void ShowWatch(bool watch)
{
    if (OBUserInteraction* interaction = OBUserInteraction::Instance())
        interaction->ShowWatchCursor(watch);
}

} // namespace

OBWaitCursor::OBWaitCursor()
{
    ShowWatch(true);
}

OBWaitCursor::~OBWaitCursor()
{
    ShowWatch(false);
}
