/*
 * Pastes copied scenes before the scene at the selection start, or passes the paste to the base
 * command when the text is not a script's or the clipboard holds no scenes.
 */
#include "Common/script-pane/OBScriptPasteCommand.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/scenes/OBSceneCopyScrap.h"
#include "Common/script-text/OBScriptCmdHandler.h"
#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/base/OBUndoMgr.h"

bool OBScriptPasteCommand::Execute()
{
    auto* text = dynamic_cast<OBSPText*>(EditableText());
    if (text == nullptr || !OBClipboard::HasData(gOBSceneScrapType))
        return OBPasteCommand::Execute();
    OBScript& script = text->Script();
    // Read before the undo group opens, so data that fails to read leaves no group behind.
    const std::unique_ptr<OBSceneCopyScrap> scrap = ReadSceneCopyScrap();
    const StUndoGroup group(*text, OBScriptCmdHandler::kPasteScenesAction);
    // Typing since the last rebuild leaves the list's offsets behind the text.
    script.UpdateSceneListNow();
    script.InsertScenes(*scrap, script.SceneIndexOfParagraph(text->GetSelectionRange().mStart));
    return true;
}
