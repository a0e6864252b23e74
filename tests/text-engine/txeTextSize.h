// Gives a document built by hand a new text size: the sentinels of its runs and marks move with it, as edits do.
#pragma once

#include "text-engine/txeMemory.h"
#include "text-engine/txeRecords.h"

inline void txeSetTextSizeByHand(txeDocument* document, std::int32_t size)
{
    document->textSize = size;
    for (const txeMemory runs : {document->styleRuns, document->paragraphRuns}) {
        const std::int32_t count = txeGetRecordCount(runs);
        txeMemoryUse<txeRun>(runs)[count - 1].runStart = size + 2;
    }
    for (const txeMemory marks : {document->firstMarks, document->secondMarks}) {
        const std::int32_t count = txeGetRecordCount(marks);
        txeMemoryUse<txeMarkRecord> records(marks);
        records[count - 1].start = records[count - 1].end = size + 2;
    }
}
