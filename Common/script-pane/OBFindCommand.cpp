/*
 * Execute hands the text display to the finder, with true for backwards. The constructor's cast
 * gives null for a pane of another kind, and Execute then still returns true, so the command
 * counts as handled.
 */
#include "Common/script-pane/OBFindCommand.h"

#include "Common/script-pane/finders/OBFinder.h"
#include "TxeText/Common/editing/OBTextDisplay.h"

OBFindCommand::OBFindCommand(OBDisplayPane& pane, Direction direction, std::unique_ptr<OBFinder> finder)
    : mDisplay(dynamic_cast<OBTextDisplay*>(&pane)), mDirection(direction), mFinder(std::move(finder))
{
}

OBFindCommand::~OBFindCommand() = default;

bool OBFindCommand::Execute()
{
    if (mDisplay != nullptr)
        mFinder->GoToNextOrPrevious(mDirection == Direction::Previous, *mDisplay, {});
    return true;
}

bool OBFindCommand::UpdateStatus(OBCommandUIObject& target)
{
    target.SetEnabled(true);
    return true;
}
