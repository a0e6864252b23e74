// Makes the format assistant's platform parts: its one panel, the options dialog and the pre-scan dialog, and runs the
// assistant's check before a script prints.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"

#include <memory>

class OBFormatAssistantOptionsDialogImp;
class OBPreScanDialogImp;
class OBSPText;

class OBFormatAssistantFactory : public OBAbstractSingleton<OBFormatAssistantFactory> {
public:
    // The installed factory; throws OBAssert when the platform installed none.
    static OBFormatAssistantFactory& Get();

    // Brings the assistant's panel to the front, made the first time.
    virtual void ShowPanel() = 0;
    virtual std::unique_ptr<OBFormatAssistantOptionsDialogImp> MakeOptionsDialog() = 0;
    virtual std::unique_ptr<OBPreScanDialogImp> MakePreScanDialog() = 0;
    // Checks the script before it prints; true when printing may go on. An assistant that finds nothing lets every
    // script print.
    virtual bool CheckBeforePrinting(OBSPText& /*text*/) { return true; }
};
