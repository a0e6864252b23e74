// What a pane that shows a script adds to a text display: the scenes its selection touches, told when they change,
// and the script's three display modes.
#pragma once

#include "Common/scene-panes/OBScenePaneNotices.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/values/OBGenericRange.h"

class OBDisplayPane;

class OBScriptDisplay {
public:
    enum DisplayMode : int { kPageMode = 0, kSpeedMode = 1, kNormalMode = 2 };

    virtual ~OBScriptDisplay() = default;

    // The headings of the scenes the selection touches; a selection ending just after a paragraph mark leaves out
    // the scene that follows it.
    virtual OBScript::SceneList GetSelectedScenes();
    // The scene that holds the selection's anchor; the unset range when no scene does.
    virtual OBGenericRange<int> GetCurrentScene();
    OBScript& GetScript() { return GetSPText()->Script(); }

    // Null while the pane shows no screenplay text; the operations above need one, the display modes do not.
    virtual OBSPText* GetSPText() = 0;
    // The selection the pane's text display recorded.
    virtual OBGenericRange<int> GetSelectionRange() = 0;
    // The sender of the pane's notifications.
    virtual OBDisplayPane& GetDisplayPane() = 0;

    // Closes smart type first; any mode but Page and Speed is Normal. Without a text nothing switches and the mode
    // reads as Page.
    void SetDisplayMode(int mode);
    int GetDisplayMode();
    // Speed is refused while the script has locked pages.
    bool CanUseDisplayMode(int mode);

    // Both ranges count their scenes alike.
    bool SelectedScenesDiffer(const OBGenericRange<int>& previous);
    // Posts "selected scene changed" when the selection moved into other scenes than the previous range's.
    void NotifySelectedSceneChange(const OBGenericRange<int>& previous);

private:
    OBScript::SceneList ScenesOf(OBGenericRange<int> range);
    bool EndsWithParagraphMark(const OBGenericRange<int>& range);
    // Two carets with no paragraph mark between them, near enough to look at every character.
    bool CaretsShareParagraph(const OBGenericRange<int>& one, const OBGenericRange<int>& other);
};
