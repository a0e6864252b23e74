// A print session kept open on a platform print record.
#pragma once

#include "Core/Common/printing/OBPrintSession.h"
#include "platform/toolbox/PrintRecord.h"

class OMPrintSession : public OBPrintSessionImp {
public:
    explicit OMPrintSession(Printing::PrintRecord& record) : mSession(record) {}

private:
    Printing::StPrintSession mSession;
};
