/*
 * Takes a scene index to whichever kind of pane it is given. MakePaneNavigator picks the navigator
 * by the pane's run-time type, and GoToScene casts again before use and does nothing if the cast
 * fails. The navigators hold a plain pointer they do not own, so the pane must outlive them.
 */
#include "Common/scene-panes/OBPaneNavigator.h"

#include "Common/scene-panes/OBScenePane.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/OBScript.h"
#include "TxeText/Common/editing/OBTextDisplay.h"

void OBScriptTextPaneNavigator::GoToScene(std::int32_t scene)
{
    auto* display = dynamic_cast<OBTextDisplay*>(mPane);
    auto* text = display != nullptr ? dynamic_cast<OBSPText*>(display->GetTxeText()) : nullptr;
    if (text == nullptr)
        return;
    // Happens before the index is tested, so even a scene out of range closes the note window.
    text->Data().Data().mScriptNoteMgr.CloseNoteWindow();
    OBScript& script = text->Script();
    if (scene < 0 || scene >= script.GetSceneCount())
        return;
    const std::int32_t start = script.GetScene(scene).Range().mStart;
    // Start and end are equal, which makes the selection a caret and not a range of text.
    display->SelectAndReveal(OBGenericRange<int>(start, start));
}

void OBScenePaneNavigator::GoToScene(std::int32_t scene)
{
    auto* pane = dynamic_cast<OBScenePane*>(mPane);
    if (pane == nullptr || scene < 0 || scene >= pane->GetSceneCount())
        return;
    pane->SelectOnlyScene(scene);
    pane->ScrollSceneToTop(scene);
}

std::shared_ptr<OBPaneNavigator> MakePaneNavigator(OBDisplayPane* pane)
{
    if (dynamic_cast<OBTextDisplay*>(pane) != nullptr)
        return std::make_shared<OBScriptTextPaneNavigator>(pane);
    if (dynamic_cast<OBScenePane*>(pane) != nullptr)
        return std::make_shared<OBScenePaneNavigator>(pane);
    return std::make_shared<OBNullPaneNavigator>();
}
