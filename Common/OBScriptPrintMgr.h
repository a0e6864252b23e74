// Prints a script with its document's print settings: the pages their range and the print options choose.
#pragma once

#include "Core/Common/OBPrintMgr.h"

class OBSPDocument;

class OBScriptPrintMgr : public OBPrintMgr {
public:
    // The document must outlive the manager.
    OBScriptPrintMgr(const OBPrintSpec& spec, OBSPDocument& document) : OBPrintMgr(spec, 0), mDocument(document) {}

protected:
    // The print dialog has not come yet: every request goes on.
    bool Prepare(int /*request*/) override { return true; }
    bool DoPrint() override;

private:
    OBSPDocument& mDocument;
};
