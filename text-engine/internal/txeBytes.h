// The byte routines the engine moves text and records with.
#pragma once

#include "text-engine/txeRecords.h"

void txeFillBytes(void* address, std::int32_t count, std::uint8_t value);
// A positive count moves like memmove; a negative one copies -count bytes that end at the two addresses.
void txeMoveBytes(const void* source, void* destination, std::int32_t count);
// Moves the bytes behind offset + gap down to the offset, when any lie behind it.
void txeCloseGap(txeMemory array, std::int32_t offset, std::int32_t gap, std::int32_t totalBytes);
// Moves the bytes from the offset up by the gap, unless the offset is the end; the array must have the room.
void txeOpenGap(txeMemory array, std::int32_t totalBytes, std::int32_t gap, std::int32_t offset);
std::int32_t txeStringLength(const std::uint8_t* text);
