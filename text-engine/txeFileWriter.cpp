/*
 * Turns a document in memory into a run of items, each a header with key, length and parameter
 * followed by its data. txeSaveDocument builds a handler list and walks it; each key goes through
 * WriteHandlerItems and WriteOrRaise to txeWriteKeyItems, which lets the handler fill a shared
 * byte buffer and passes each filling to txeWriteItem. One position variable runs through these
 * calls and marks where the next item starts. Error codes are returned as far as WriteOrRaise,
 * raised there and caught in txeSaveDocument, which then restores what SaveState remembers. The
 * closing item is separate because the embedded objects come before it.
 */
#include "text-engine/txeFileWriter.h"

#include "Core/Common/files/OBAtomicFileWriter.h"
#include "text-engine/internal/txeStdFileHandlers.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFileFormat.h"
#include "text-engine/txeFileHandlers.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeMemoryIo.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int16_t kPerEntryKey = 13;
// Added to the entry number to form the parameter of a sub-document's items: entry 0 starts with
// -16, entry 2 with -14.
constexpr std::int32_t kPerEntryBase = -16;

void SaveProgress(txeDocument* document, std::int32_t done, std::int32_t total)
{
    if (document->hooks.ProgressHook)
        document->hooks.ProgressHook(document, kTxeProgressSave, done, total);
}

// A successful find leaves the list in use, so that path alone has to release it.
bool ListHasKey(txeMemory list, std::int16_t key)
{
    std::int32_t index = 0;
    if (!txeFindFileHandler(list, key, &index))
        return false;
    txeUnuseMemory(list);
    return true;
}

std::int32_t BytesOf(txeMemory array)
{
    return array != kTxeNoMemory ? txeGetMemorySize(array) : 0;
}

// An estimate that feeds only the progress figures. A key without a case, such as 3 or 13, counts
// as 0 bytes here but is still written.
std::int32_t ExpectedBytes(txeDocument* document, std::int16_t key)
{
    switch (key) {
    case 0:
        return sizeof(txeDocument);
    case 1:
        return BytesOf(document->blocks);
    case 2:
        return document->textSize;
    case 4:
        return BytesOf(document->styleRuns);
    case 5:
        return BytesOf(document->paragraphRuns);
    case 6:
        return BytesOf(document->styles);
    case 7:
        return BytesOf(document->paragraphs);
    case 8:
        return BytesOf(document->fonts);
    case 9:
        return BytesOf(document->visibleArea);
    case 10:
        return BytesOf(document->pageArea);
    case 11:
        return BytesOf(document->exclusionArea);
    case 12:
        // Two points for each selection range, and one point when there is none: 3 ranges count as
        // 6 points, 0 ranges as 1.
        return static_cast<std::int32_t>(sizeof(txeSelectionPoint)) * std::max(1, 2 * document->selectionRangeCount);
    case 14:
        return BytesOf(document->textRanges);
    case 15:
        return sizeof(txeLayoutRecord);
    case 16:
        return BytesOf(document->valueListB);
    case 17:
        return BytesOf(document->valueListA);
    default:
        return 0;
    }
}

// Sums in 64 bits and caps the result, so that several large arrays cannot wrap the 32-bit total
// to a negative number.
std::int32_t ExpectedTotal(txeDocument* document, txeMemory list)
{
    std::int64_t total = 0;
    const std::int32_t count = txeGetRecordCount(list);
    for (std::int32_t index = 0; index < count; ++index) {
        txeFileHandler handler;
        txeGetRecord(list, index, &handler);
        total += ExpectedBytes(document, handler.key);
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, 0x7FFFFFFF));
}

// Copies the starts out, so the block table is no longer held in use while the handlers run for
// each block.
std::vector<std::int32_t> BlockStarts(txeDocument* document)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    std::vector<std::int32_t> starts;
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    for (std::int32_t index = 0; index < count; ++index)
        starts.push_back(blocks[index].start);
    return starts;
}

// Everything one save holds, so that a failure releases the same things a success does.
struct SaveState {
    txeDocument* document = nullptr;
    txeMemory list = kTxeNoMemory;
    // Scratch bytes shared by all keys of the save; txeWriteKeyItems empties it after each item.
    txeMemory buffer = kTxeNoMemory;
    txeMemoryTag previousTag = 0;
    // The document's own value, kept because the save may set a flag in it.
    std::uint32_t attributes2 = 0;
    std::int32_t done = 0;
    std::int32_t total = 0;
};

// Runs after success and failure alike. An early failure can leave either handle unset, which is
// why the disposals are the variants that accept none.
void ReleaseSaveState(SaveState* state)
{
    txeDisposeMemoryIfAny(state->buffer);
    txeDisposeMemoryIfAny(state->list);
    state->document->attributes2 = state->attributes2;
    state->document->globals->memory->currentTag = state->previousTag;
}

// The parameter is a by-value copy whose address goes to the handler, so changes made between
// items of one call do not reach the caller. A code that survives the error filter is raised and
// ends the whole save.
void WriteOrRaise(SaveState* state, const txeFileHandler& handler, std::int32_t parameter, std::int32_t data,
                  txeIoProc io, txeMemory reference, std::int32_t* position)
{
    std::int32_t size = 0;
    const txeErrorCode code = txeWriteKeyItems(state->document, state->list, handler, state->buffer, &parameter, io,
                                               reference, position, data, &size);
    if (code != 0)
        txeThrow(state->document->globals->memory, code, 0);
    // Stays one below the total, because only txeSaveDocument reports completion: with a total of
    // 100 and 90 done, a size of 30 gives 99, not 120. A total of 0 keeps it at 0.
    state->done = std::min(state->done + size, std::max(state->total - 1, 0));
    SaveProgress(state->document, state->done, state->total);
}

// Decides how often a key's handler is started: once for each text block, once for each
// sub-document present, or once in all.
void WriteHandlerItems(SaveState* state, const txeFileHandler& handler, std::int32_t keyZeroParameter,
                       txeIoProc io, txeMemory reference, std::int32_t* position)
{
    txeDocument* document = state->document;
    switch (handler.key) {
    case 2:
    case 3:
        for (const std::int32_t start : BlockStarts(document))
            WriteOrRaise(state, handler, start, 0, io, reference, position);
        break;
    case kPerEntryKey:
        for (std::int32_t entry = 0; entry < kTxeSubDocuments; ++entry) {
            const txeMemory value = document->subDocuments[entry];
            // Empty slots are skipped, but the parameter still comes from the slot number, so the
            // remaining entries keep their numbers. The handle itself travels in the data
            // argument.
            if (value != kTxeNoMemory)
                WriteOrRaise(state, handler, kPerEntryBase + entry, static_cast<std::int32_t>(value), io,
                             reference, position);
        }
        break;
    default:
        WriteOrRaise(state, handler, handler.key == 0 ? keyZeroParameter : 0, 0, io, reference, position);
        break;
    }
}

void WriteAll(SaveState* state, std::int32_t keyZeroParameter, txeIoProc io, txeMemory reference,
              std::int32_t* position)
{
    // The opening item comes from the standard handlers, not from the list, so it is written first
    // whatever keys were asked for.
    WriteOrRaise(state, txeStandardHandlerFor(kTxeOpeningKey), 0, 0, io, reference, position);
    const std::int32_t count = txeGetRecordCount(state->list);
    for (std::int32_t index = 0; index < count; ++index) {
        txeFileHandler handler;
        txeGetRecord(state->list, index, &handler);
        WriteHandlerItems(state, handler, keyZeroParameter, io, reference, position);
    }
}

// Asks the registry in the globals, not the list of the current save. The flags are read before
// the release because the record lies inside the list's memory.
bool OwnWriter(txeGlobals* globals, std::int16_t key)
{
    std::int32_t index = 0;
    const txeFileHandler* record = txeFindFileHandler(globals->handlerList, key, &index);
    if (!record)
        return false;
    const bool own = !(record->flags & kTxeStandardWrite);
    txeUnuseMemory(globals->handlerList);
    return own;
}

} // namespace

// Writes the header, then the data, and corrects the header if the data came out at another
// length. The data procedure must therefore advance the position by exactly what it wrote, and the
// header procedure must be able to write at an earlier position.
txeErrorCode txeWriteItem(txeDocument* document, std::int16_t key, const void* data, std::int32_t length,
                          std::int32_t parameter, txeIoProc headerIo, txeIoProc dataIo, txeMemory reference,
                          std::int32_t* position)
{
    if (length <= 0)
        return 0;
    headerIo = headerIo ? headerIo : txeFileWriteProc;
    dataIo = dataIo ? dataIo : txeFileWriteProc;
    std::uint8_t header[kTxeItemHeaderBytes];
    txeFormatItemHeader(txeItemHeader{key, length, parameter}, header);
    const std::int32_t start = *position;
    std::int32_t count = kTxeItemHeaderBytes;
    txeErrorCode code = headerIo(header, kTxeIoBytes, position, &count, reference);
    if (code != 0)
        return code;
    count = length;
    code = dataIo(const_cast<void*>(data), kTxeIoBytes, position, &count, reference);
    if (code != 0)
        return code;
    // An io procedure that transforms the data wrote a length of its own.
    const std::int32_t written = *position - start - kTxeItemHeaderBytes;
    // With a start of 100 and a length of 40, a position of 124 plus the header size means 24
    // bytes were written, and the header is rewritten with 24.
    if (written != length) {
        txeFormatItemHeader(txeItemHeader{key, written, parameter}, header);
        // A separate position for the rewrite leaves the caller's position at the end of the item.
        std::int32_t at = start;
        count = kTxeItemHeaderBytes;
        code = headerIo(header, kTxeIoBytes, &at, &count, reference);
        if (code != 0)
            return code;
    }
    // The item is already complete at this point; the nonzero code goes to the caller's error
    // filter.
    return OwnWriter(document->globals, key) ? kTxeOwnWriter : 0;
}

// The handler is called again until it returns nonzero, with the parameter carried from call to
// call. A given headerIo writes the data too; otherwise the handler's own writeIo does, or the
// default chosen in txeWriteItem.
txeErrorCode txeWriteKeyItems(txeDocument* document, txeMemory list, const txeFileHandler& handler,
                              txeMemory buffer, std::int32_t* parameter, txeIoProc headerIo, txeMemory reference,
                              std::int32_t* position, std::int32_t data, std::int32_t* size)
{
    const txeFileHandlerProc write = handler.writeHandler ? handler.writeHandler : txeStdWriteHandler;
    *size = 0;
    std::int32_t done = 0;
    while (!done) {
        txeMemory item = buffer;
        done = write(document, handler.key, &item, parameter, data, size);
        const std::int32_t length = txeGetRecordCount(buffer);
        // An empty filling writes no item, and the loop condition then decides whether to go on.
        if (length == 0)
            continue;
        txeErrorCode code = 0;
        {
            // The inner scope ends the use of the bytes before the buffer is resized below.
            txeMemoryUse<std::uint8_t> bytes(buffer);
            code = txeWriteItem(document, handler.key, bytes.get(), length, *parameter, headerIo,
                                headerIo ? headerIo : handler.writeIo,
                                reference, position);
        }
        txeSetMemorySize(buffer, 0);
        // The filter may turn the code into 0, in which case the loop carries on with the next
        // item.
        if (code != 0)
            code = txeFilterError(document, list, code, txeFileDirection::Writing, nullptr);
        if (code != 0)
            return code;
    }
    return 0;
}

txeErrorCode txeSaveDocument(txeMemory handle, std::int32_t* position, const std::int16_t* keys,
                             std::int32_t keyCount, txeIoProc io, txeMemory reference, std::int32_t keyZeroParameter)
{
    txeMemoryUse<txeDocument> document(handle);
    txeGlobals* globals = document->globals;
    txeMemoryGlobals* memory = globals->memory;
    SaveState state;
    state.document = document.get();
    // Both values are remembered before anything can raise, since ReleaseSaveState puts them back
    // on every outcome.
    state.previousTag = memory->currentTag;
    state.attributes2 = document->attributes2;
    txeErrorCode result = 0;
    txeTry(
        memory,
        [&] {
            state.list = txeBuildHandlerList(globals, keys, keyCount);
            memory->currentTag = document->memoryTag;
            document->formatVersion = kTxeFileVersion;
            // Set before the first item, so each handler already sees whether key 3 is part of
            // this save.
            if (!ListHasKey(state.list, 3))
                document->attributes2 |= kTxeSavingWithoutLines;
            state.total = ExpectedTotal(document.get(), state.list);
            state.buffer = txeAllocMemory(memory, 1, 0, 0, txeClearRecords::No);
            SaveProgress(document.get(), 0, state.total);
            WriteAll(&state, keyZeroParameter, io, reference, position);
        },
        [&](txeErrorCode code) {
            // A total of 0 tells the progress hook that the save ended without completing.
            SaveProgress(document.get(), 0, 0);
            result = code;
        });
    // Release comes before the final progress call, so the hook sees the document with its
    // attributes2 restored.
    ReleaseSaveState(&state);
    if (result == 0)
        SaveProgress(document.get(), state.total, state.total);
    return result;
}

// Raised and returned errors both end up in the result, so the buffer is disposed of on either
// path. No list is passed to the error filter.
txeErrorCode txeWriteEndItem(txeMemory handle, std::int32_t* position, txeIoProc io, txeMemory reference)
{
    txeMemoryUse<txeDocument> document(handle);
    txeMemoryGlobals* memory = document->globals->memory;
    const txeMemory buffer = txeAllocMemory(memory, 1, 0, 0, txeClearRecords::No);
    std::int32_t parameter = 0;
    std::int32_t size = 0;
    txeErrorCode result = 0;
    txeTry(
        memory,
        [&] {
            result = txeWriteKeyItems(document.get(), kTxeNoMemory, txeStandardHandlerFor(kTxeClosingKey), buffer,
                                      &parameter, io, reference, position, 0, &size);
        },
        [&](txeErrorCode code) { result = code; });
    txeDisposeMemory(buffer);
    return result;
}

txeErrorCode txeWriteDocumentItems(txeMemory document, std::int32_t* position, txeIoProc io, txeMemory reference)
{
    // No keys means the full registry. The three steps share one position, and the first nonzero
    // code stops the rest.
    txeErrorCode code = txeSaveDocument(document, position, nullptr, 0, io, reference, 0);
    if (code == 0)
        code = txeWriteEmbeds(document, io, io, position, reference);
    if (code == 0)
        code = txeWriteEndItem(document, position, io, reference);
    return code;
}

txeErrorCode txeSaveDocumentToFile(txeMemory document, const std::string& path)
{
    txeMemoryGlobals* memory = txeGetMemoryOwner(document);
    const txeMemory file = txeAllocMemory(memory, 1, 0, 0, txeClearRecords::No);
    std::int32_t position = 0;
    // The whole output is built in memory first, so an engine error returns before the path is
    // touched.
    const txeErrorCode code = txeWriteDocumentItems(document, &position, txeMemoryWriteProc, file);
    if (code != 0) {
        txeDisposeMemory(file);
        return code;
    }
    // The writer and the use of the bytes end with this block, ahead of either disposal; the
    // exception is passed on once the memory is freed.
    try {
        OBAtomicFileWriter writer(path);
        txeMemoryUse<std::uint8_t> bytes(file);
        writer.Write(bytes.get(), static_cast<std::size_t>(txeGetRecordCount(file)));
        writer.Commit(OBFileReplace::kExisting);
    } catch (...) {
        txeDisposeMemory(file);
        throw;
    }
    txeDisposeMemory(file);
    return 0;
}
