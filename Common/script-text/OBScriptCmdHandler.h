// Carries out one scene clipboard operation of a script on its text, each change inside its undo group.
#pragma once

#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "TxeText/Common/commands/OBTxeCmdHandler.h"

#include <cstdint>

class OBScriptCmdHandler : public OBTxeCmdHandler {
public:
    static constexpr std::int32_t kClearScenesAction = 1000;
    static constexpr std::int32_t kCutScenesAction = 1004;
    static constexpr std::int32_t kPasteScenesAction = 1005;

    explicit OBScriptCmdHandler(OBScript& script) : OBTxeCmdHandler(*script.GetText()), mScript(script) {}

    // The clipboard then holds the scenes' styled text joined in the list's order, its plain characters, and the
    // scenes themselves in script order.
    void CopyScenes(const OBScript::SceneList& scenes);
    void CutScenes(const OBScript::SceneList& scenes);
    void ClearScenes(const OBScript::SceneList& scenes);
    // After the scene at the index; damaged scene data throws "Corrupted file" before anything changes.
    void PasteScenes(std::int32_t index);

private:
    OBScript& mScript;
};
