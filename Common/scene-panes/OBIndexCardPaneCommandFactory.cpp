/*
 * Picks the command object for a number chosen on an index-card pane.
 */
#include "Common/scene-panes/OBIndexCardPaneCommandFactory.h"

#include "Common/scene-panes/OBIndexCardPane.h"
#include "Common/scene-panes/OBSendSummaryToSceneCommand.h"
#include "Core/Common/base/OBCommandNumbers.h"

OBCommand OBIndexCardPaneCommandFactory::MakeCommand(std::int32_t command, OBScenePane& pane)
{
    // The cast yields null for a pane of another kind, and the command is then built with that
    // null.
    if (command == kCmdSendSummaryToScript)
        return OBCommand(std::make_shared<OBSendSummaryToSceneCommand>(dynamic_cast<OBIndexCardPane*>(&pane)));
    return MakeScenePaneCommand(pane, command);
}
