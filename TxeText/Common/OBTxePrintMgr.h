// Prints a text document on the paper of the print settings it is given, the document's own.
#pragma once

#include "Core/Common/OBPrintMgr.h"

class OBTxeDocument;

class OBTxePrintMgr : public OBPrintMgr {
public:
    // The document must outlive the manager.
    OBTxePrintMgr(const OBPrintSpec& spec, OBTxeDocument& document) : OBPrintMgr(spec, 0), mDocument(document) {}

protected:
    // The print dialog has not come yet: every request goes on.
    bool Prepare(int /*request*/) override { return true; }
    bool DoPrint() override;

private:
    OBTxeDocument& mDocument;
};
