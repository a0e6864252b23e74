// Copies the summary of each selected card into its scene, one Action paragraph a summary line, right under the
// heading; the summaries stay. One undo step takes back every scene's lines.
#pragma once

#include "Core/Common/base/OBCommand.h"

class OBIndexCardPane;
class OBParagraphRef;

class OBSendSummaryToSceneCommand : public OBCommandImp {
public:
    // Null for a pane of another kind: the command is then disabled.
    explicit OBSendSummaryToSceneCommand(OBIndexCardPane* pane) : mPane(pane) {}

    bool Execute() override;
    // Enabled on summary cards when a selected scene has a summary.
    bool UpdateStatus(OBCommandUIObject& target) override;

private:
    bool CanSend();
    void SendSummary(const OBParagraphRef& scene);

    OBIndexCardPane* mPane;
};
