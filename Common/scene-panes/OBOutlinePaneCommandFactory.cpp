/*
 * Maps the outline's three show/hide numbers to one kind of command that differs only in its
 * field, and leaves the other numbers to the base class.
 */
#include "Common/scene-panes/OBOutlinePaneCommandFactory.h"

#include "Common/scene-panes/OBHideShowOutlineFieldCommand.h"
#include "Common/scene-panes/OBOutlinePane.h"
#include "Core/Common/base/OBCommandNumbers.h"

namespace {

// Showing and hiding share one command per field, so the direction is not passed. The cast gives
// null if the pane is not an outline.
OBCommand HideShow(OBScenePane& pane, OBOutlineField field)
{
    return OBCommand(std::make_shared<OBHideShowOutlineFieldCommand>(dynamic_cast<OBOutlinePane*>(&pane), field));
}

} // namespace

OBCommand OBOutlinePaneCommandFactory::MakeCommand(std::int32_t command, OBScenePane& pane)
{
    switch (command) {
    case kCmdShowSceneTitle:
        return HideShow(pane, OBOutlineField::Title);
    case kCmdShowSceneSummary:
        return HideShow(pane, OBOutlineField::Summary);
    case kCmdShowFirstAction:
        return HideShow(pane, OBOutlineField::FirstAction);
    default:
        return MakeScenePaneCommand(pane, command);
    }
}
