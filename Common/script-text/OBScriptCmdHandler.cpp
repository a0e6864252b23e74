/*
 * Moves whole scenes between a script and the clipboard, or deletes them. A copy leaves two forms
 * there: joined styled text, and a scrap made from the script, which is the form a paste reads
 * back. A cut is a copy and a deletion in one undo group.
 */
#include "Common/script-text/OBScriptCmdHandler.h"

#include "Common/script-text/scenes/OBSceneCopyScrap.h"
#include "TxeText/Common/editing/OBTextCommand.h"
#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "TxeText/Common/text/OBTxeText.h"

void OBScriptCmdHandler::CopyScenes(const OBScript::SceneList& scenes)
{
    OBTxeText joined(nullptr, nullptr);
    for (const OBParagraphRef& scene : scenes) {
        const std::unique_ptr<OBTxeText> copy = Text().CopyToNewText(OBRangeSpec(scene.Range()));
        joined.PasteText(*copy, gDocumentEndSpec);
    }
    OBTextCommand(joined).CopyToClipboard(gDocumentRangeSpec);
    const OBSceneCopyScrap scrap(mScript, scenes.begin(), scenes.end());
    OBClipboard::SetObject(gOBSceneScrapType, scrap);
}

void OBScriptCmdHandler::CutScenes(const OBScript::SceneList& scenes)
{
    const StUndoGroup group(Text(), kCutScenesAction);
    // Copying must come first, since it reads the scenes' ranges from text the next line removes.
    CopyScenes(scenes);
    mScript.DeleteScenes(scenes);
}

void OBScriptCmdHandler::ClearScenes(const OBScript::SceneList& scenes)
{
    const StUndoGroup group(Text(), kClearScenesAction);
    mScript.DeleteScenes(scenes);
}

void OBScriptCmdHandler::PasteScenes(std::int32_t index)
{
    // Read before the undo group opens, so data that throws leaves no group behind.
    const std::unique_ptr<OBSceneCopyScrap> scrap = ReadSceneCopyScrap();
    const StUndoGroup group(Text(), kPasteScenesAction);
    mScript.InsertScenes(*scrap, index + 1);
}
