/*
 * Signed-count wrappers over the C memory routines, with two gap routines that shift the tail of a
 * record array in place and leave its recorded size to the caller.
 */
#include "text-engine/internal/txeBytes.h"

#include "Core/Common/base/OBException.h"
#include "text-engine/txeMemory.h"

#include <cstring>

void txeFillBytes(void* address, std::int32_t count, std::uint8_t value)
{
    if (count > 0)
        std::memset(address, value, static_cast<std::size_t>(count));
}

void txeMoveBytes(const void* source, void* destination, std::int32_t count)
{
    if (count > 0) {
        std::memmove(destination, source, static_cast<std::size_t>(count));
    } else if (count < 0) {
        // With a count of -4, the four bytes just before source land just before destination.
        std::memmove(static_cast<std::uint8_t*>(destination) + count,
                     static_cast<const std::uint8_t*>(source) + count, static_cast<std::size_t>(-count));
    }
}

void txeCloseGap(txeMemory array, std::int32_t offset, std::int32_t gap, std::int32_t totalBytes)
{
    // With 10 bytes, offset 2 and gap 3, the 5 bytes from 5 to 9 move down to 2.
    const std::int32_t behind = totalBytes - offset - gap;
    if (behind <= 0)
        return;
    txeMemoryUse<std::uint8_t> bytes(array);
    std::memmove(bytes.get() + offset, bytes.get() + offset + gap, static_cast<std::size_t>(behind));
}

void txeOpenGap(txeMemory array, std::int32_t totalBytes, std::int32_t gap, std::int32_t offset)
{
    if (offset == totalBytes)
        return;
    txeMemoryUse<std::uint8_t> bytes(array);
    // The sum and the product are taken in 64 bits, so sizes near the 32-bit limit cannot wrap and
    // pass the check.
    OB_ASSERT(static_cast<std::int64_t>(totalBytes) + gap
                  <= static_cast<std::int64_t>(txeGetMemoryHeader(array).allocatedCount) * txeGetRecordSize(array),
              "text-engine/txeBytes");
    std::memmove(bytes.get() + offset + gap, bytes.get() + offset, static_cast<std::size_t>(totalBytes - offset));
}

std::int32_t txeStringLength(const std::uint8_t* text)
{
    return static_cast<std::int32_t>(std::strlen(reinterpret_cast<const char*>(text)));
}
