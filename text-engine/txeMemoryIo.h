// Io procedures over a byte memory array, so a document can be written to memory and read back from it like a file.
// The array is the file; operation 1 moves bytes to or from another byte array.
#pragma once

#include "text-engine/txeRecords.h"

inline constexpr txeErrorCode kTxeEndOfFile = -39;
inline constexpr txeErrorCode kTxeBeforeStart = -40;

// Writing past the end grows the file.
txeErrorCode txeMemoryWriteProc(void* buffer, std::int16_t operation, std::int32_t* position,
                                std::int32_t* length, txeMemory file);
// Reading moves only the bytes the file holds: the length becomes what was moved, and a read that was cut short is
// the end of the file.
txeErrorCode txeMemoryReadProc(void* buffer, std::int16_t operation, std::int32_t* position, std::int32_t* length,
                               txeMemory file);

// Engine colours carry a spare word that platform colours lack.
void txeColourToEngine(const std::uint16_t* source, txeColor* destination);
void txeColourFromEngine(const txeColor* source, std::uint16_t* destination);
// Copies the text into the destination in upper case (flag nonzero) or lower case.
void txeTransliterateCase(const std::uint8_t* text, std::int32_t length, std::uint8_t* destination,
                          std::int16_t upper);
