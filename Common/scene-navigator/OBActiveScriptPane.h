// The pane the user works in, taken as a pane that shows a script's scenes: a scene pane as it is, the script's
// text pane through the scenes its selection touches; empty for any other pane or none.
#pragma once

#include "Common/scene-panes/OBScriptPaneInterface.h"

#include <memory>

class OBDisplayPane;

class OBActiveScriptPane {
public:
    // The display manager's active pane.
    OBActiveScriptPane();
    explicit OBActiveScriptPane(OBDisplayPane* pane);

    // Null when the pane shows no script's scenes.
    OBScriptPaneInterface* Get() const { return mScriptPane; }
    OBDisplayPane* GetDisplayPane() const { return mPane; }
    // The active pane's script, null without one.
    static OBScript* ActiveScript();

private:
    OBDisplayPane* mPane = nullptr;
    std::unique_ptr<OBScriptPaneInterface> mTextPane;
    OBScriptPaneInterface* mScriptPane = nullptr;
};
