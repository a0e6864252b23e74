/*
 * Pastes whole scenes when the clipboard holds them and the target is a script's text; otherwise
 * it behaves as the plain paste.
 */
#include "Common/OBScriptPasteCommand.h"

#include "Common/OBSPText.h"
#include "Common/OBSceneCopyScrap.h"
#include "Common/OBScriptCmdHandler.h"
#include "Core/Common/OBClipboard.h"
#include "Core/Common/OBUndoMgr.h"

bool OBScriptPasteCommand::Execute()
{
    auto* text = dynamic_cast<OBSPText*>(EditableText());
    if (text == nullptr || !OBClipboard::HasData(gOBSceneScrapType))
        return OBPasteCommand::Execute();
    OBScript& script = text->Script();
    const std::unique_ptr<OBSceneCopyScrap> scrap = ReadSceneCopyScrap();
    // Lives until the function returns, so the insertion falls inside the group.
    const StUndoGroup group(*text, OBScriptCmdHandler::kPasteScenesAction);
    // Typing since the last rebuild leaves the list's offsets behind the text.
    script.UpdateSceneListNow();
    // The index comes from the scene list, so it must be worked out after the list is brought up
    // to date.
    script.InsertScenes(*scrap, script.SceneIndexOfParagraph(text->GetSelectionRange().mStart));
    return true;
}
