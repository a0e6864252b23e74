// Makes the command objects of a script pane: its own paste of whole scenes, and a text pane's commands for every
// other number.
#pragma once

#include "Common/OBTextPaneCommandFactory.h"

class OBScriptPaneCommandFactory : public OBTextPaneCommandFactory {
public:
    OBCommand MakeCommand(std::int32_t number, OBTextPane& pane) override;
};
