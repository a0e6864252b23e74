// Conversions between the engine's one-byte text and the 2-byte units in which text may be saved and read.
#pragma once

#include "text-engine/txeRecords.h"

// Copies one byte (length 1 or less), or up to three bytes stopping after a zero; the bytes before the zero.
std::int32_t txeCopyCharString(const std::uint8_t* source, std::uint8_t* destination, std::int32_t length);
// Each byte becomes a zero byte and the byte, working backwards so that the destination may be the source's own
// (large enough) storage; text that starts with a byte-order mark is copied as it is and counts as count / 2 units.
// Without a destination: nonzero only when the text already is 2-byte text.
std::int32_t txeWidenText(const std::uint8_t* source, std::uint8_t* destination, const txeFontRecord* font,
                          std::int32_t count);
// Skips a leading byte-order mark; takes the first byte of each unit after 0xFE 0xFF, else the second.
std::int32_t txeNarrowText(const std::uint8_t* source, std::uint8_t* destination, const txeFontRecord* font,
                           std::int32_t units);
// Whether each 2-byte unit's bytes are swapped.
enum class txeByteSwap { No, Yes };
// In place: removes a leading byte-order mark and swaps each unit's bytes when asked or when the mark was 0xFE 0xFF.
std::int32_t txeNormalizeWideText(std::uint8_t* units, std::int32_t count, txeByteSwap swap);
