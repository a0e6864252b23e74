// What the scene panes announce: a new selected scene, and a scene list rebuilt at once after they changed scenes.
#pragma once

#include <string>

class OBScriptPaneInterface;

inline const std::string kSelectedSceneChanged = "selected scene changed";

// Sent by the pane itself, or by no one when the pane is no subject.
void PostSelectedSceneChanged(OBScriptPaneInterface& pane);
// Nothing while the pane shows no script.
void RebuildSceneList(OBScriptPaneInterface& pane);
