// The commands of a locked script's pane: those that would change or copy the script, or its layout, stay disabled;
// the rest are a script pane's.
#pragma once

#include "Common/script-pane/OBScriptPaneCommandFactory.h"

class OBSecureScriptPaneCommandFactory : public OBScriptPaneCommandFactory {
public:
    OBCommand MakeCommand(std::int32_t number, OBTextPane& pane) override;
};
