// Open files named by 16-bit reference numbers, read and written at positions, with the platform's result codes
// (0, -39 end of file, -40 before the start, -34 disk full, -54 permission denied, -38 not open, -36 other).
#pragma once

#include <cstdint>

using txeFileRefNum = std::int16_t;

// Takes over an open descriptor; 0 when no reference number is left.
txeFileRefNum txeOpenFileRef(int descriptor);
void txeCloseFileRef(txeFileRefNum file);

// A file of this process alone: it has no name in any folder and vanishes when closed. 0 when none can be made.
txeFileRefNum txeCreateScratchFile();

std::int32_t txeSetFilePosition(txeFileRefNum file, std::int32_t position);
// Reads or writes up to count bytes at the current position; count becomes the bytes moved.
std::int32_t txeReadFile(txeFileRefNum file, std::int32_t* count, void* buffer);
std::int32_t txeWriteFile(txeFileRefNum file, std::int32_t* count, const void* buffer);
std::int32_t txeGetEndOfFile(txeFileRefNum file, std::int32_t* end);
std::int32_t txeSetEndOfFile(txeFileRefNum file, std::int32_t end);
