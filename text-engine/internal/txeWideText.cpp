/*
 * Widens one-byte text to 2-byte units, narrows it back, and takes byte-order marks off 2-byte
 * text in place. The three conversions look at the first two bytes through MarkAt, so each first
 * makes sure that at least one whole unit is there. The buffers belong to the caller, and the
 * results count units, not bytes.
 */
#include "text-engine/internal/txeWideText.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

enum class ByteOrderMark { None, LittleEndian, BigEndian };

ByteOrderMark MarkAt(const std::uint8_t* bytes)
{
    if (bytes[0] == 0xFF && bytes[1] == 0xFE)
        return ByteOrderMark::LittleEndian;
    if (bytes[0] == 0xFE && bytes[1] == 0xFF)
        return ByteOrderMark::BigEndian;
    return ByteOrderMark::None;
}

} // namespace

std::int32_t txeCopyCharString(const std::uint8_t* source, std::uint8_t* destination, std::int32_t length)
{
    std::uint8_t* target = destination ? destination : const_cast<std::uint8_t*>(source);
    if (length <= 1) {
        target[0] = source[0];
        return 1;
    }
    // The zero itself is copied but not counted: a, b, zero gives 2, while three nonzero bytes
    // give 3.
    const std::int32_t limit = std::min(length, 3);
    for (std::int32_t index = 0; index < limit; ++index) {
        target[index] = source[index];
        if (source[index] == 0)
            return index;
    }
    return limit;
}

std::int32_t txeWidenText(const std::uint8_t* source, std::uint8_t* destination, const txeFontRecord*,
                          std::int32_t count)
{
    if (count == 0)
        return 0;
    if (count % 2 == 0 && MarkAt(source) != ByteOrderMark::None) {
        if (destination)
            std::memmove(destination, source, static_cast<std::size_t>(count));
        return count / 2;
    }
    if (!destination)
        return 0;
    // Byte i lands at 2i and 2i + 1, never below i, so going down overwrites no byte still to be
    // read. At index 0 the zero replaces the source byte, which is why it is read first.
    for (std::int32_t index = count - 1; index >= 0; --index) {
        const std::uint8_t byte = source[index];
        destination[2 * index] = 0;
        destination[2 * index + 1] = byte;
    }
    return count;
}

std::int32_t txeNarrowText(const std::uint8_t* source, std::uint8_t* destination, const txeFontRecord*,
                           std::int32_t units)
{
    if (units <= 0)
        return 0;
    const ByteOrderMark mark = MarkAt(source);
    if (mark != ByteOrderMark::None) {
        source += 2;
        --units;
    }
    const int taken = mark == ByteOrderMark::BigEndian ? 0 : 1;
    for (std::int32_t unit = 0; unit < units; ++unit)
        destination[unit] = source[2 * unit + taken];
    return units;
}

std::int32_t txeNormalizeWideText(std::uint8_t* units, std::int32_t count, txeByteSwap swap)
{
    if (count <= 0)
        return count;
    const ByteOrderMark mark = MarkAt(units);
    if (mark != ByteOrderMark::None) {
        // Three units with a mark become two: four bytes move down, the freed last unit is zeroed,
        // and 2 is returned.
        std::memmove(units, units + 2, static_cast<std::size_t>(count - 1) * 2);
        units[2 * (count - 1)] = 0;
        units[2 * (count - 1) + 1] = 0;
        --count;
    }
    if (swap == txeByteSwap::Yes || mark == ByteOrderMark::BigEndian) {
        for (std::int32_t unit = 0; unit < count; ++unit)
            std::swap(units[2 * unit], units[2 * unit + 1]);
    }
    return count;
}
