#include "Common/OBScriptPaneCommandFactory.h"

#include "Common/OBScriptPasteCommand.h"
#include "Common/OBTextPane.h"

OBCommand OBScriptPaneCommandFactory::MakeCommand(std::int32_t number, OBTextPane& pane)
{
    OBTextInterface* text = pane.GetTextInterface();
    if (number == kPaste && text != nullptr)
        return OBCommand(std::make_shared<OBScriptPasteCommand>(*text));
    return OBTextPaneCommandFactory::MakeCommand(number, pane);
}
