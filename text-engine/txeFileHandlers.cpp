/*
 * Maintains the table that gives an item key its read and write handlers and its input/output
 * procedures, and implements the default procedures on platform files. Records are found by binary
 * search, so the table has to stay in ascending key order, and new records go in at the index the
 * search reports. A successful search leaves the list in use, and that use is ended before the
 * list is resized. Installing or copying builds the standard table when there is none.
 */
#include "text-engine/txeFileHandlers.h"

#include "text-engine/txeFailure.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformFile.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int16_t kStandardExtra = 23;
// Has to be ascending, because the records are stored in this order and then searched by
// bisection. Keys left out, such as 3 and 20, have no record until one is installed.
constexpr std::array<std::int16_t, 26> kStandardKeys = {0,  1,  2,  4,  5,  6,  7,  8,  9,  10, 11,  12,  13,
                                                        14, 15, 16, 17, 18, 19, 21, 22, 23, 25, 26, 296, 297};

enum class Direction { Read, Write };

txeMemory MakeList(txeGlobals* globals, std::int32_t count, std::int16_t extra)
{
    return txeAllocMemory(globals->memory, sizeof(txeFileHandler), count, extra, txeClearRecords::Yes);
}

txeFileRefNum FileOf(txeMemory fileReference)
{
    std::int16_t file = 0;
    txeGetRecord(fileReference, 0, &file);
    return file;
}

// Moves length bytes at the position; the position advances by what was moved.
std::int32_t Transfer(Direction direction, txeFileRefNum file, void* bytes, std::int32_t* position,
                      std::int32_t* length)
{
    // Positioning on every transfer makes it independent of where an earlier one left the file.
    // When it fails, position and length stay as they were.
    std::int32_t result = txeSetFilePosition(file, *position);
    if (result != 0)
        return result;
    result = direction == Direction::Read ? txeReadFile(file, length, bytes) : txeWriteFile(file, length, bytes);
    *position += *length;
    return result;
}

std::int32_t TransferArray(Direction direction, txeFileRefNum file, txeMemory array, std::int32_t* position,
                           std::int32_t* length)
{
    // Sized before the use opens, since resizing could move the bytes. The length serves as record
    // count and byte count alike, which takes an array of one-byte records.
    if (direction == Direction::Read)
        txeSetMemorySize(array, *length);
    txeMemoryUse<std::uint8_t> bytes(array);
    return Transfer(direction, file, bytes.get(), position, length);
}

txeErrorCode IoProc(Direction direction, void* buffer, std::int16_t operation, std::int32_t* position,
                    std::int32_t* length, txeMemory fileReference)
{
    const txeFileRefNum file = FileOf(fileReference);
    std::int32_t result = 0;
    switch (operation) {
    case kTxeIoArray:
        result = TransferArray(direction, file, *static_cast<txeMemory*>(buffer), position, length);
        break;
    case kTxeIoEndOfFile:
        result = txeGetEndOfFile(file, static_cast<std::int32_t*>(buffer));
        break;
    case kTxeIoSetPosition:
        result = txeSetFilePosition(file, *position);
        break;
    case kTxeIoSetEndOfFile:
        // Writing sets the end at the position and reports 0 whatever the outcome; reading treats
        // the operation as a plain transfer.
        if (direction == Direction::Write) {
            (void)txeSetEndOfFile(file, *position);
            return 0;
        }
        result = Transfer(direction, file, buffer, position, length);
        break;
    case kTxeIoReferenceNumber:
        *static_cast<std::int16_t*>(buffer) = file;
        return 0;
    default:
        result = Transfer(direction, file, buffer, position, length);
        break;
    }
    return txeMapFileError(result);
}

} // namespace

// When a record is returned the list is in use and the caller must end that; on null it is not. A
// missing key gets its insertion index: among keys 0, 1, 2, 4, key 3 gives 3. A negative key
// leaves the index untouched.
txeFileHandler* txeFindFileHandler(txeMemory list, std::int16_t key, std::int32_t* index)
{
    if (key < 0)
        return nullptr;
    if (list == kTxeNoMemory || txeGetRecordCount(list) == 0) {
        *index = 0;
        return nullptr;
    }
    const std::int32_t count = txeGetRecordCount(list);
    auto* records = static_cast<txeFileHandler*>(txeUseMemory(list));
    txeFileHandler* at = std::lower_bound(records, records + count, key,
                                          [](const txeFileHandler& record, std::int16_t wanted) {
                                              return record.key < wanted;
                                          });
    *index = static_cast<std::int32_t>(at - records);
    if (at != records + count && at->key == key)
        return at;
    txeUnuseMemory(list);
    return nullptr;
}

void txeMakeStandardHandler(txeFileHandler* record, std::int16_t key)
{
    *record = txeFileHandler{key, kTxeStandardWrite | kTxeStandardRead, nullptr, nullptr, txeFileReadProc,
                             txeFileWriteProc};
}

void txeInstallStandardHandlers(txeGlobals* globals)
{
    // An existing list is emptied rather than extended, so handlers installed earlier are lost.
    if (globals->handlerList == kTxeNoMemory)
        globals->handlerList = MakeList(globals, 0, kStandardExtra);
    else
        txeSetMemorySize(globals->handlerList, 0);
    auto* records = static_cast<txeFileHandler*>(
        txeAppendRecords(globals->handlerList, static_cast<std::int32_t>(kStandardKeys.size()), txeClearRecords::Yes));
    for (std::size_t index = 0; index < kStandardKeys.size(); ++index)
        txeMakeStandardHandler(&records[index], kStandardKeys[index]);
    txeUnuseMemory(globals->handlerList);
}

void txeInstallFileHandler(txeGlobals* globals, std::int16_t key, txeFileHandlerProc read,
                           txeFileHandlerProc write, txeIoProc readIo, txeIoProc writeIo)
{
    if (globals->handlerList == kTxeNoMemory)
        txeInstallStandardHandlers(globals);
    if (key < 0)
        return;
    std::int32_t index = 0;
    txeFileHandler* record = txeFindFileHandler(globals->handlerList, key, &index);
    if (!record) {
        // Inserting at the reported index keeps the order. The list is in use afterwards, as it is
        // after a find, so the single txeUnuseMemory at the end serves both paths.
        record = static_cast<txeFileHandler*>(txeInsertRecords(globals->handlerList, index, 1));
        txeMakeStandardHandler(record, key);
    }
    // A null argument keeps what the record has, so one direction can be replaced alone. Clearing
    // the flag marks that direction as no longer standard.
    if (read) {
        record->readHandler = read;
        record->flags &= static_cast<std::uint16_t>(~kTxeStandardRead);
    }
    if (write) {
        record->writeHandler = write;
        record->flags &= static_cast<std::uint16_t>(~kTxeStandardWrite);
    }
    if (readIo)
        record->readIo = readIo;
    if (writeIo)
        record->writeIo = writeIo;
    txeUnuseMemory(globals->handlerList);
}

txeErrorCode txeRemoveFileHandler(txeGlobals* globals, std::int16_t key)
{
    std::int32_t index = 0;
    if (!txeFindFileHandler(globals->handlerList, key, &index))
        return kTxeNoHandler;
    txeUnuseMemory(globals->handlerList);
    txeDeleteRecords(globals->handlerList, index, 1);
    // An emptied list is disposed of, so the next install or copy starts from the full standard
    // table again.
    if (txeGetRecordCount(globals->handlerList) == 0) {
        txeDisposeMemory(globals->handlerList);
        globals->handlerList = kTxeNoMemory;
    }
    return 0;
}

txeMemory txeCopyFileHandlers(txeGlobals* globals, const std::int16_t* keys, std::int32_t count)
{
    if (globals->handlerList == kTxeNoMemory)
        txeInstallStandardHandlers(globals);
    if (!keys)
        return txeDuplicateMemory(globals->handlerList);
    // Records follow the order of the given keys, so these must be ascending if txeFindFileHandler
    // is to search the copy. Unknown keys are skipped: 0, 3, 4 against the standard table gives
    // two records.
    const txeMemory copy = MakeList(globals, count + 2, 0);
    std::int32_t found = 0;
    for (std::int32_t listed = 0; listed < count; ++listed) {
        std::int32_t index = 0;
        const txeFileHandler* record = txeFindFileHandler(globals->handlerList, keys[listed], &index);
        if (!record)
            continue;
        const txeFileHandler kept = *record;
        txeUnuseMemory(globals->handlerList);
        txeMemoryUse<txeFileHandler> copied(copy);
        copied[found++] = kept;
    }
    txeSetMemorySize(copy, found);
    return copy;
}

txeErrorCode txeFilterError(txeDocument* document, txeMemory list, txeErrorCode code, txeFileDirection writing,
                            void* data)
{
    txeMemoryGlobals* memory = document->globals->memory;
    const txeMemory handlers = list != kTxeNoMemory ? list : document->globals->handlerList;
    memory->lastError = code;
    std::int32_t index = 0;
    const txeFileHandler* record = txeFindFileHandler(handlers, kTxeErrorFilterKey, &index);
    // Without a filter record the result is 0 and lastError is cleared; with a standard record,
    // whose handler is null, the code comes back unchanged.
    if (!record) {
        memory->lastError = 0;
        return 0;
    }
    const txeFileHandlerProc filter = writing == txeFileDirection::Writing ? record->writeHandler : record->readHandler;
    txeUnuseMemory(handlers);
    // The filter edits the code in place and is called with counter 0, 1, 2 and so on until it
    // returns nonzero.
    txeFilterParameters parameters{code};
    std::int32_t counter = 0;
    // A standard filter leaves the code as it is.
    while (filter && filter(document, kTxeErrorFilterKey, data, &parameters, 0, &counter) == 0)
        ++counter;
    memory->lastError = static_cast<txeErrorCode>(parameters.code);
    return memory->lastError;
}

txeErrorCode txeFileReadProc(void* buffer, std::int16_t operation, std::int32_t* position, std::int32_t* length,
                             txeMemory fileReference)
{
    return IoProc(Direction::Read, buffer, operation, position, length, fileReference);
}

txeErrorCode txeFileWriteProc(void* buffer, std::int16_t operation, std::int32_t* position, std::int32_t* length,
                              txeMemory fileReference)
{
    return IoProc(Direction::Write, buffer, operation, position, length, fileReference);
}

// Works at the file's current position and returns the platform's own error, not mapped by
// txeMapFileError; the count moved is not handed back.
std::int32_t txeFileRead(std::int16_t file, std::int32_t length, void* buffer)
{
    return txeReadFile(file, &length, buffer);
}

std::int32_t txeFileWrite(std::int16_t file, std::int32_t length, const void* buffer)
{
    return txeWriteFile(file, &length, buffer);
}
