// Deletes a scene pane's selected scenes as one undo step and selects the scene that took the first one's place,
// or the new last scene.
#pragma once

#include "Core/Common/base/OBCommand.h"

class OBScenePane;

class OBScenePaneClearCommand : public OBCommandImp {
public:
    explicit OBScenePaneClearCommand(OBScenePane& pane) : mPane(pane) {}

    bool Execute() override;
    // Enabled while a script is attached and its first selected scene has text.
    bool UpdateStatus(OBCommandUIObject& target) override;

private:
    OBScenePane& mPane;
};
