// A command on a scene pane's scenes. This base handles nothing and sets no status.
#pragma once

#include "Core/Common/base/OBCommand.h"

class OBScenePane;

class OBScenePaneCommand : public OBCommandImp {
public:
    explicit OBScenePaneCommand(OBScenePane& pane) : mPane(pane) {}

    bool Execute() override { return false; }
    bool UpdateStatus(OBCommandUIObject&) override { return false; }

protected:
    OBScenePane& Pane() const { return mPane; }
    // Enabled while a script is attached and the first selected scene has text, as the commands that take the
    // selected scenes need.
    bool UpdateSelectionStatus(OBCommandUIObject& target);
    static bool Enable(OBCommandUIObject& target);

private:
    OBScenePane& mPane;
};
