// A document's print record, which hands out the print spec over itself.
#pragma once

#include "Core/Common/printing/OBPrintSpec.h"
#include "platform/toolbox/PrintRecord.h"

class OMPrintRecord : public Printing::PrintRecord {
public:
    OMPrintRecord();
    // The print spec refers to the record itself.
    OMPrintRecord(const OMPrintRecord&) = delete;
    OMPrintRecord& operator=(const OMPrintRecord&) = delete;

    OBPrintSpec GetPrintSpec() const { return mPrintSpec; }

private:
    OBPrintSpec mPrintSpec;
};
