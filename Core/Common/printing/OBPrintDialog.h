// A print dialog: asks the user for the printer, the pages and the copies of a document's jobs.
#pragma once

class OBPrintSpec;

class OBPrintDialog {
public:
    virtual ~OBPrintDialog() = default;

    // True when the user accepted; the print settings then hold the choice, and are left as they were
    // otherwise.
    virtual bool Run(OBPrintSpec& spec) = 0;
};
