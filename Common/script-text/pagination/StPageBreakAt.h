// The line starting at a position goes onto a new page, and the script's block hook leaves the block alone, for as
// long as it lasts; after it the document has no forced break.
#pragma once

#include "text-engine/txeRecords.h"

#include <cstdint>

class StPageBreakAt {
public:
    StPageBreakAt(txeDocument* document, std::int32_t position) : mDocument(document)
    {
        mDocument->forcedBreakOffset = position;
    }
    ~StPageBreakAt() { mDocument->forcedBreakOffset = 0; }
    StPageBreakAt(const StPageBreakAt&) = delete;
    StPageBreakAt& operator=(const StPageBreakAt&) = delete;

private:
    txeDocument* mDocument;
};
