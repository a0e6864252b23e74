// The key handler a scene pane runs first for every key it receives while scenes are selected: moving the
// selection with the arrow, page, Home and End keys.
#pragma once

#include "TxeText/Common/editing/OBKeyHandler.h"

#include <memory>

class OBKeyEvent;
class OBScenePane;

// A handler that handles nothing for a key that moves no selection.
std::unique_ptr<OBKeyHandler> MakeScenePaneNavigator(OBScenePane& pane, const OBKeyEvent& event);
