// Answers the messages of a scene pane's in-place editor: leaving the field, Escape, Tab and edits.
#pragma once

#include "Core/Common/base/OBMessageDispatcher.h"

class OBScenePane;

class OBScenePaneEditorMessageHandler : public OBMessageHandler {
public:
    explicit OBScenePaneEditorMessageHandler(OBScenePane& pane);

    void Handle(OBMessage& message) override;

private:
    OBScenePane& mPane;
};
