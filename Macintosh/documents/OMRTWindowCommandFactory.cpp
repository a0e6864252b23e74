/*
 * Diverts two command numbers of a text pane to the find panel's command and leaves the others to
 * the base factory.
 */
#include "Macintosh/documents/OMRTWindowCommandFactory.h"

#include "Common/script-pane/OBFindReplaceCommand.h"
#include "Core/Common/base/OBCommandNumbers.h"

OBCommand OMRTWindowCommandFactory::MakeCommand(std::int32_t number, OBTextPane& pane)
{
    // The number is passed on, so the shared command can tell Find from Go To.
    if (number == kCmdFind || number == kCmdGoTo)
        return OBCommand(std::make_shared<OBFindReplaceCommand>(number));
    return OBTextPaneCommandFactory::MakeCommand(number, pane);
}
