// What every pane that shows a script answers of its scenes: the selected ones, the current one and the script, and
// how one scene is redrawn at once.
#pragma once

#include "Common/script-text/OBParagraphRef.h"

#include <vector>

class OBScript;

class OBScriptPaneInterface {
public:
    virtual ~OBScriptPaneInterface() = default;
    // In the order they were selected.
    virtual std::vector<OBParagraphRef> GetSelectedSceneRefs() = 0;
    // The empty reference when nothing is selected.
    virtual OBParagraphRef GetCurrentSceneRef() = 0;
    // Null while no script is attached.
    virtual OBScript* GetScript() = 0;
    virtual void RefreshScene(const OBParagraphRef& scene) = 0;
};
