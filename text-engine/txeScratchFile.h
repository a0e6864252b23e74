// The default purge procedure: idle arrays are written to a scratch file and read back at their next use.
//
// The purge reference's low 16 bits name the scratch file (0: none, and purging fails with 258). The file's free
// ranges are kept in the memory globals' free map as pairs of 32-bit boundaries, sorted, none touching.
#pragma once

#include "text-engine/txeRecords.h"

txeErrorCode txeScratchPurgeProc(txeMemory array, txeMemoryGlobals* globals, std::int16_t operation);

// Removes each pair of equal neighbouring boundaries until none is left, joining touching ranges.
void txeMergeFreeRanges(txeMemory freeMap);
