// Prints a text document, after its print dialog, on the paper of the print settings it is given, the document's own.
#pragma once

#include "Core/Common/printing/OBPrintMgr.h"

class OBTxeDocument;

class OBTxePrintMgr : public OBPrintMgr {
public:
    // The document must outlive the manager.
    OBTxePrintMgr(const OBPrintSpec& spec, OBTxeDocument& document) : OBPrintMgr(spec, 0), mDocument(document) {}

protected:
    // False when the user cancelled the print dialog.
    bool Prepare(int request) override;
    bool DoPrint() override;

private:
    OBTxeDocument& mDocument;
};
