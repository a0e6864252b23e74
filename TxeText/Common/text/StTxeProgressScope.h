// The one progress window that long engine copies, insertions and reads show, and the scope that makes sure a
// window started inside it is gone when the scope ends, also when the operation threw halfway.
#pragma once

#include "text-engine/txeRecords.h"

#include <cstdint>

class StTxeProgressScope {
public:
    StTxeProgressScope();
    ~StTxeProgressScope();
    StTxeProgressScope(const StTxeProgressScope&) = delete;
    StTxeProgressScope& operator=(const StTxeProgressScope&) = delete;

    // What the engine reports of an operation: value 0 starts a window for a copy (1) or an insertion (2) when none
    // runs, value = maximum ends the running one; a finished read (4) tells the text processors of the new text.
    static void Report(txeDocument* document, std::int16_t operation, std::int32_t value, std::int32_t maximum);

private:
    bool mOwnsWindow;
};
