// Inserts the clipboard's scenes after the current scene, or at the end of a script without scenes, and selects
// them.
#pragma once

#include "Common/scene-panes/OBScenePaneCommand.h"

class OBScenePanePasteCommand : public OBScenePaneCommand {
public:
    using OBScenePaneCommand::OBScenePaneCommand;

    bool Execute() override;
    // Enabled while the clipboard holds scenes and a scene is selected or the pane has none.
    bool UpdateStatus(OBCommandUIObject& target) override;

private:
    bool CanPaste();
};
