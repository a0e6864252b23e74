// The format assistant's platform parts: the layout windows of its two dialogs and its one panel, made on first use and
// kept until the factory goes. The program installs it while it runs.
#pragma once

#include "Common/script-document/OBFormatAssistantFactory.h"
#include "Macintosh/sheets-dialogs/OMFormatAssistantPanel.h"

#include <memory>

class OMFormatAssistantFactory : public OBFormatAssistantFactory {
public:
    void ShowPanel() override;
    std::unique_ptr<OBFormatAssistantOptionsDialogImp> MakeOptionsDialog() override;
    std::unique_ptr<OBPreScanDialogImp> MakePreScanDialog() override;
    // The proofreader's check of the whole script; with problems, the panel shows the first.
    bool CheckBeforePrinting(OBSPText& text) override;

    // Null until the panel was first shown.
    OMFormatAssistantPanel* GetPanel() const { return mPanel.get(); }

private:
    std::unique_ptr<OMFormatAssistantPanel> mPanel;
};
