// The file-handler registry through which the file drivers dispatch each item key, and the standard io
// procedures over platform files.
//
// A standard record carries flag bits 0x1 (write) and 0x2 (read) and leaves those handler slots to the file
// drivers' standard handlers; a handler installed by the application fills its slot and clears its bit.
#pragma once

#include "text-engine/txeRecords.h"

inline constexpr std::int16_t kTxeErrorFilterKey = 22;
inline constexpr std::uint16_t kTxeStandardWrite = 0x1;
inline constexpr std::uint16_t kTxeStandardRead = 0x2;
// An application's read handler that reads through the standard one: its items are checked like the standard's.
inline constexpr std::uint16_t kTxeCheckedAsStandard = 0x4;

// The key whose read handler is told of each table record of a read document: (document, key, record, phase*,
// record size, record index*), phase 0 first and 4 last, 2 for font records.
inline constexpr std::int16_t kTxeRecordPhasesKey = 24;

// The parameter block an error filter receives; the filter may change the code.
struct txeFilterParameters {
    std::int32_t code;
};

// The record of the key with the list left in use (the caller ends it), or null with the list not in use and the
// index at which the key would go; a negative key leaves the index untouched.
txeFileHandler* txeFindFileHandler(txeMemory list, std::int16_t key, std::int32_t* index);
void txeInstallFileHandler(txeGlobals* globals, std::int16_t key, txeFileHandlerProc read,
                           txeFileHandlerProc write, txeIoProc readIo, txeIoProc writeIo);
// 0, or 768 when there is no such handler; removing the last one disposes the list.
txeErrorCode txeRemoveFileHandler(txeGlobals* globals, std::int16_t key);
// A new list: the whole registry, or the listed keys in the list's order (absent keys skipped).
txeMemory txeCopyFileHandlers(txeGlobals* globals, const std::int16_t* keys, std::int32_t count);
// Whether a file driver reads or writes.
enum class txeFileDirection { Reading, Writing };
txeErrorCode txeFilterError(txeDocument* document, txeMemory list, txeErrorCode code, txeFileDirection writing,
                            void* data);
void txeMakeStandardHandler(txeFileHandler* record, std::int16_t key);
void txeInstallStandardHandlers(txeGlobals* globals);

// The reference array's first record begins with the 16-bit file reference number.
txeErrorCode txeFileReadProc(void* buffer, std::int16_t operation, std::int32_t* position, std::int32_t* length,
                             txeMemory fileReference);
txeErrorCode txeFileWriteProc(void* buffer, std::int16_t operation, std::int32_t* position, std::int32_t* length,
                              txeMemory fileReference);
std::int32_t txeFileRead(std::int16_t file, std::int32_t length, void* buffer);
std::int32_t txeFileWrite(std::int16_t file, std::int32_t length, const void* buffer);

// The engine's standard read of an item, for an application's read handler that adds to it. Non-zero when done.
std::int32_t txeStdReadHandler(txeDocument* document, std::int16_t key, void* data, void* parameters,
                               std::int32_t value, std::int32_t* counter);
// The block whose first offset is the given one, as the text item of that offset fills it; -1 when none is.
std::int32_t txeBlockStartingAt(const txeDocument* document, std::int32_t start);
