// The page setup question on a print record: the paper and which way round, asked through the interaction
// service. An accepted choice goes into the record, which keeps the margins its paper had.
#pragma once

#include "platform/toolbox/PrintRecord.h"

class OMPageSetupDialog {
public:
    // True when the user accepted; a cancelled question leaves the record as it was.
    static bool Run(Printing::PrintRecord& record);
};
