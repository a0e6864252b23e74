/*
 * Treats a memory array of one-byte records as a file, its record count being the file's length,
 * and converts colours and letter case for the engine. The write and read procedures choose their
 * action by operation code, take a position and length by pointer, and advance the position by the
 * bytes moved. Both size arrays before opening any use, since a block cannot move during one.
 */
#include "text-engine/txeMemoryIo.h"

#include "Core/Common/strings/OBStringUtil.h"
#include "text-engine/txeMemory.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

void* BytesOf(void* buffer, std::int16_t operation)
{
    // For kTxeIoArray the buffer points to a handle, and the use begun here must be closed by
    // EndBytes.
    return operation == kTxeIoArray ? txeUseMemory(*static_cast<txeMemory*>(buffer)) : buffer;
}

void EndBytes(void* buffer, std::int16_t operation)
{
    if (operation == kTxeIoArray)
        txeUnuseMemory(*static_cast<txeMemory*>(buffer));
}

} // namespace

txeErrorCode txeMemoryWriteProc(void* buffer, std::int16_t operation, std::int32_t* position,
                                std::int32_t* length, txeMemory file)
{
    if (operation == kTxeIoSetEndOfFile) {
        txeSetMemorySize(file, *position);
        return 0;
    }
    if (operation != kTxeIoBytes && operation != kTxeIoArray)
        return 0;
    if (*position < 0)
        return kTxeBeforeStart;
    // Past the end the bytes are appended, so the file never holds a gap of unwritten bytes.
    const std::int32_t at = std::min(*position, txeGetRecordCount(file));
    // With 10 bytes in the file, writing 5 at position 8 grows it to 13; overwriting inside it
    // leaves the count alone.
    if (at + *length > txeGetRecordCount(file))
        txeSetMemorySize(file, at + *length);
    if (*length > 0) {
        const void* bytes = BytesOf(buffer, operation);
        std::memcpy(txeMemoryUse<std::uint8_t>(file).get() + at, bytes, static_cast<std::size_t>(*length));
        EndBytes(buffer, operation);
    }
    *position += *length;
    return 0;
}

txeErrorCode txeMemoryReadProc(void* buffer, std::int16_t operation, std::int32_t* position, std::int32_t* length,
                               txeMemory file)
{
    switch (operation) {
    case kTxeIoReferenceNumber:
        *static_cast<std::int16_t*>(buffer) = static_cast<std::int16_t>(file & 0xFFFF);
        return 0;
    case kTxeIoEndOfFile:
        *static_cast<std::int32_t*>(buffer) = txeGetRecordCount(file);
        return 0;
    case kTxeIoBytes:
    case kTxeIoArray:
        break;
    default:
        return 0;
    }
    if (*position < 0)
        return kTxeBeforeStart;
    // Keeps the request, as the length is overwritten with what is available: 5 wanted at position
    // 8 of 10 gives 2 and kTxeEndOfFile. Starting past the end gives 0.
    const std::int32_t wanted = *length;
    *length = std::clamp(txeGetRecordCount(file) - *position, 0, std::max(wanted, 0));
    // The receiving array ends up with exactly the bytes read, even none.
    if (operation == kTxeIoArray)
        txeSetMemorySize(*static_cast<txeMemory*>(buffer), *length);
    if (*length > 0) {
        void* bytes = BytesOf(buffer, operation);
        std::memcpy(bytes, txeMemoryUse<std::uint8_t>(file).get() + *position, static_cast<std::size_t>(*length));
        EndBytes(buffer, operation);
    }
    *position += *length;
    return *length < wanted ? kTxeEndOfFile : 0;
}

void txeColourToEngine(const std::uint16_t* source, txeColor* destination)
{
    *destination = txeColor{source[0], source[1], source[2], 0};
}

void txeColourFromEngine(const txeColor* source, std::uint16_t* destination)
{
    destination[0] = source->red;
    destination[1] = source->green;
    destination[2] = source->blue;
}

void txeTransliterateCase(const std::uint8_t* text, std::int32_t length, std::uint8_t* destination,
                          std::int16_t upper)
{
    // Working on a copy lets text and destination be the same buffer; a negative length counts as
    // zero.
    std::string copy(reinterpret_cast<const char*>(text), static_cast<std::size_t>(std::max(length, 0)));
    upper ? OBStringUtil::ToUpper(copy) : OBStringUtil::ToLower(copy);
    std::copy(copy.begin(), copy.end(), destination);
}
