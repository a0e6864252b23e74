/*
 * Reads a document from a stream of keyed items in two walks: the first checks the framing and
 * tokens and changes nothing, the second hands each item's data to the read handler of its key.
 * One ReadState carries the io procedure, handler list, shared buffer and current receiver through
 * both. Errors are thrown with Fail and caught in txeReadDocument, which empties the document if
 * an item had already been applied. Offsets are compared with the text before Finish repairs
 * indexes, counts and sentinels, because Finish trusts them to index tables.
 */
#include "text-engine/txeFileReader.h"

#include "text-engine/internal/txeFileRecords.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/internal/txeStdFileHandlers.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeDocumentPasses.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeFileFormat.h"
#include "text-engine/txeFileHandlers.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
// The closing run or mark lies this far past the text: for a text of 10 characters it starts at
// 12, and for an empty one at 2.
constexpr std::int32_t kRunSentinelDistance = 2;
constexpr std::uint16_t kFontFlagsCleared = kTxeFontUseFamily | kTxeFontSecondName;
constexpr std::uint32_t kStyleFlagsCleared = 0x200000;
constexpr std::uint32_t kAttributes2Cleared = kTxeWideNames | kTxeSavingWithoutLines | kTxeWideText;
// The phase numbers are labels and not the calling order: Finish tells 0, then fonts (2), styles
// (1), paragraphs (3) and 4.
constexpr std::int16_t kFontPhase = 2;
constexpr std::int16_t kStylePhase = 1;
constexpr std::int16_t kParagraphPhase = 3;
constexpr std::int16_t kLastPhase = 4;

// The hook is optional, and the counts it receives are stream positions, not numbers of items.
void Progress(txeDocument* document, std::int32_t done, std::int32_t total)
{
    if (document->hooks.ProgressHook)
        document->hooks.ProgressHook(document, kTxeProgressRead, done, total);
}

// Everything one read holds and learns.
struct ReadState {
    txeDocument* document = nullptr;
    txeIoProc io = nullptr;
    txeMemory reference = kTxeNoMemory;
    txeMemory list = kTxeNoMemory;
    // Holds one item's bytes at a time; each ReadData call replaces the contents, so a handler
    // must take what it needs before it reports that it is done.
    txeMemory buffer = kTxeNoMemory;
    // The allocation tag in force before the read, put back by ReleaseReadState whether the read
    // succeeded or not.
    txeMemoryTag previousTag = 0;
    std::int32_t endOfFile = 0;
    // Keys whose handlers finished, whichever document received them. Later steps use it to learn
    // whether text (1) or layout (3) arrived.
    std::vector<std::int16_t> keysRead;
    // Set just before the first handler runs, so a handler that fails halfway still causes the
    // document to be emptied.
    bool applied = false;
    // Handed by address to the handlers of all items but the settings item, and kept between
    // items, so one handler can leave a value for a later one.
    std::int32_t extraWord = 0;
    // The document the items go to: the one read, or a sub-document the application supplied.
    txeDocument* receiver = nullptr;
    // While this is set, the sub-document's memory is in use and must be released exactly once, by
    // FinishSubDocument or, after a throw, by txeReadDocument.
    txeMemory subDocument = kTxeNoMemory;
    // True while the items of a sub-document that nobody supplied are passed over, up to the next
    // key-0 item.
    bool skipping = false;
};

[[noreturn]] void Fail(const ReadState& state, txeErrorCode code)
{
    // Unwinds to the txeTry in txeReadDocument, so callers need no error path, but anything they
    // hold by hand must be released before the call.
    txeThrow(state.document->globals->memory, code, 0);
}

// Raises what stays of an io or handler code after the error filter.
void Filter(const ReadState& state, txeErrorCode code)
{
    if (code == 0)
        return;
    // The filter may turn the code into 0, and then the read simply goes on, or into another code,
    // which is the one thrown.
    code = txeFilterError(state.document, state.list, code, txeFileDirection::Reading, nullptr);
    if (code != 0)
        Fail(state, code);
}

txeItemHeader ReadHeader(const ReadState& state, std::int32_t position)
{
    // The limit is subtracted from the end instead of added to the position, which keeps a large
    // position from overflowing. With an end of 100 the last header that fits starts at 80, and
    // its length must then be 0.
    if (position > state.endOfFile - kTxeItemHeaderBytes)
        Fail(state, kTxeBadFile);
    txeItemHeader header;
    const txeErrorCode code = txeReadItemHeader(state.io, position, state.reference, &header);
    // A malformed header bypasses the error filter, so an application cannot choose to read on
    // from a broken frame.
    if (code != kTxeBadFile)
        Filter(state, code);
    if (code == kTxeBadFile || header.length > state.endOfFile - position - kTxeItemHeaderBytes)
        Fail(state, kTxeBadFile);
    return header;
}

void ReadData(const ReadState& state, std::int32_t position, std::int32_t length)
{
    // The io procedure gets the address of a copy of the handle, while the result is checked
    // through state.buffer; it must therefore resize that same memory and not replace it.
    txeMemory buffer = state.buffer;
    std::int32_t count = length;
    Filter(state, state.io(&buffer, kTxeIoArray, &position, &count, state.reference));
    // Both the count reported by the io procedure and the buffer's real size must match, since
    // handlers are told the header's length.
    if (count != length || txeGetRecordCount(state.buffer) != length)
        Fail(state, kTxeBadFile);
}

txeFileHandler HandlerFor(const ReadState& state, std::int16_t key, bool* found)
{
    *found = true;
    // The opening and closing items use the standard handlers whatever the list holds, so neither
    // a key selection nor an application's handler affects them.
    if (key == kTxeOpeningKey || key == kTxeClosingKey)
        return txeStandardHandlerFor(key);
    std::int32_t index = 0;
    const txeFileHandler* record = txeFindFileHandler(state.list, key, &index);
    if (!record) {
        *found = false;
        return txeFileHandler{};
    }
    // The record is copied while the list is in use and the list is released at once, so it is not
    // held while a handler runs.
    const txeFileHandler handler = *record;
    txeUnuseMemory(state.list);
    return handler;
}

// The engine's own items are checked token by token; an application's items are its handler's to check.
bool CheckedByEngine(const txeFileHandler& handler)
{
    return (handler.flags & (kTxeStandardRead | kTxeCheckedAsStandard)) || handler.key == kTxeEmbedKey;
}

// Walks every item before anything is applied, so that a damaged frame or token refuses the file whole.
void CheckItems(const ReadState& state, std::int32_t position)
{
    bool first = true;
    while (position < state.endOfFile) {
        const txeItemHeader header = ReadHeader(state, position);
        // A stream has to begin with an item whose key is zero or negative; a positive key in
        // first place means the position is not the start of a document.
        if (first && header.key > 0)
            Fail(state, kTxeBadFile);
        first = false;
        bool found = false;
        const txeFileHandler handler = HandlerFor(state, header.key, &found);
        const std::int32_t data = position + kTxeItemHeaderBytes;
        // Items without a handler have only their frame checked, because the second walk skips
        // them or reports them to the filter.
        if (found && CheckedByEngine(handler)) {
            ReadData(state, data, header.length);
            txeMemoryUse<std::uint8_t> bytes(state.buffer);
            if (!txeIsWellFormedItem(bytes.get(), header.length))
                Fail(state, kTxeBadFile);
        }
        // The test comes after the token check, so the closing item's own data is checked too.
        // Bytes beyond it are not looked at.
        if (header.key == kTxeClosingKey)
            return;
        position = data + header.length;
    }
    // The end was reached without a closing item, which means the stretch was cut short.
    Fail(state, kTxeBadFile);
}

void CallReadHandler(ReadState* state, const txeFileHandler& handler, const txeItemHeader& header, void* extra)
{
    txeReadArguments arguments{state->buffer, extra};
    // A copy, so the handler may change the parameter; the change lasts from round to round but
    // never reaches the header.
    std::int32_t parameter = header.parameter;
    std::int32_t round = 0;
    const txeFileHandlerProc read = handler.readHandler ? handler.readHandler : txeStdReadHandler;
    // A handler that returns zero is called again with the same data and a higher round number, so
    // it can take an item in several steps. It must return non-zero in the end.
    while (!read(state->receiver, header.key, &arguments, &parameter, header.length, &round)) {
        // The opening item gets a single chance: zero there means the handler did not accept it,
        // and another round would not help.
        if (header.key == kTxeOpeningKey)
            Fail(*state, kTxeBadFile);
        ++round;
    }
}

void ReadSettingsItem(ReadState* state, const txeFileHandler& handler, const txeItemHeader& header)
{
    txeGlobals* globals = state->receiver->globals;
    // The handler is given a copy of the globals to fill, which is compared with the live ones and
    // then dropped. Settings that differ are reported through the filter, not adopted.
    txeGlobals copy = *globals;
    CallReadHandler(state, handler, header, &copy);
    if (!txeSettingsEqual(copy, *globals))
        Filter(*state, kTxeSettingsDiffer);
}

void FinishSubDocument(ReadState* state);

// A key-0 item with a parameter opens a sub-document that the key-18 handler supplies; without one, the items up
// to the next key-0 item are skipped.
void SwitchReceiver(ReadState* state, const txeItemHeader& header)
{
    // The previous sub-document has to be finished while it is still the receiver, since
    // FinishSubDocument works on state->receiver.
    FinishSubDocument(state);
    state->receiver = state->document;
    state->skipping = false;
    if (header.parameter == 0)
        return;
    bool found = false;
    const txeFileHandler handler = HandlerFor(*state, kTxeSubDocumentKey, &found);
    txeMemory supplied = kTxeNoMemory;
    // Only an application's own handler can supply a document; a record still marked as standard
    // counts as none. It is called once, without the repeat loop, and answers through the handle.
    if (found && !(handler.flags & kTxeStandardRead) && handler.readHandler) {
        std::int32_t parameter = header.parameter;
        std::int32_t round = 0;
        handler.readHandler(state->document, kTxeSubDocumentKey, &supplied, &parameter, header.length, &round);
    }
    if (supplied == kTxeNoMemory) {
        // Set before the filter is asked, so that if the filter drops the error the items of this
        // sub-document are passed over instead of landing in the main document.
        state->skipping = true;
        Filter(*state, kTxeNoHandler);
        return;
    }
    state->subDocument = supplied;
    // Stays in use beyond this function, because every following handler call writes through this
    // pointer.
    state->receiver = static_cast<txeDocument*>(txeUseMemory(supplied));
    state->receiver->attributes |= kTxeReading;
    // What the handlers allocate from here on is tagged as the sub-document's until
    // FinishSubDocument restores the main document's tag.
    state->document->globals->memory->currentTag = state->receiver->memoryTag;
}

void ReadItems(ReadState* state, std::int32_t* position)
{
    while (*position < state->endOfFile) {
        const txeItemHeader header = ReadHeader(*state, *position);
        const std::int32_t data = *position + kTxeItemHeaderBytes;
        if (header.key == kTxeClosingKey) {
            *position = data + header.length;
            return;
        }
        // The receiver is switched first and the key-0 item is then dispatched like the others, so
        // its data already goes to the new receiver.
        if (header.key == 0)
            SwitchReceiver(state, header);
        bool found = false;
        const txeFileHandler handler = HandlerFor(*state, header.key, &found);
        if (state->skipping || !found) {
            // The filter is asked about a missing handler only outside a skipped stretch, whose
            // absence was already reported once by SwitchReceiver.
            if (!state->skipping)
                Filter(*state, kTxeNoHandler);
            *position = data + header.length;
            continue;
        }
        ReadData(*state, data, header.length);
        state->applied = true;
        if (header.key == kTxeSettingsKey)
            ReadSettingsItem(state, handler, header);
        else
            CallReadHandler(state, handler, header, &state->extraWord);
        // Recorded after the handler returns, so an item whose handler threw does not count as
        // read.
        state->keysRead.push_back(header.key);
        *position = data + header.length;
        Progress(state->document, *position, state->endOfFile);
    }
}

bool WasRead(const ReadState& state, std::int16_t key)
{
    return std::find(state.keysRead.begin(), state.keysRead.end(), key) != state.keysRead.end();
}

// ---------------------------------------------------------------------------------------------------------------
// Offsets checked against the text

bool BlocksConsistent(txeDocument* document, bool textRead)
{
    // The blocks must cover the text without gap or overlap: for a size of 10, blocks 0-4 and 4-10
    // pass, while 0-4 and 5-10 fail at the second block.
    const std::int32_t count = txeGetRecordCount(document->blocks);
    if (count < 1)
        return false;
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    std::int32_t expected = 0;
    for (std::int32_t index = 0; index < count; ++index) {
        const txeTextBlock& block = blocks[index];
        if (block.start != expected || block.end < block.start)
            return false;
        // Text lengths can be compared only when the text itself came with the file; otherwise the
        // offsets alone are checked.
        if (textRead && txeGetRecordCount(block.text) != block.end - block.start)
            return false;
        expected = block.end;
    }
    return expected == document->textSize;
}

bool RunsConsistent(txeMemory runs, std::int32_t textSize, bool sentinel)
{
    // With a sentinel there must be at least one real run plus the closing one. The closing run is
    // left unchecked because FixRuns rewrites its start.
    const std::int32_t count = txeGetRecordCount(runs);
    if (sentinel && count < 2)
        return false;
    txeMemoryUse<txeRun> entries(runs);
    const std::int32_t checked = sentinel ? count - 1 : count;
    for (std::int32_t index = 0; index < checked; ++index) {
        const std::int32_t start = entries[index].runStart;
        if (start < 0 || start > textSize + (sentinel ? 0 : kRunSentinelDistance))
            return false;
        // Lists with a sentinel must start at 0 and rise strictly, so starts 0, 5, 5 before the
        // sentinel are refused. Lists without one may start anywhere and repeat an offset.
        if (index == 0 ? sentinel && start != 0 : start < entries[index - 1].runStart + (sentinel ? 1 : 0))
            return false;
    }
    return true;
}

bool MarksConsistent(txeMemory marks, std::int32_t textSize)
{
    const std::int32_t count = txeGetRecordCount(marks);
    if (count < 1)
        return false;
    txeMemoryUse<txeMarkRecord> records(marks);
    // The last record is the sentinel and is skipped, as FixMarkSentinel sets it later. Marks may
    // overlap or share a start, but their starts must not go backwards.
    for (std::int32_t index = 0; index + 1 < count; ++index) {
        const txeMarkRecord& mark = records[index];
        if (mark.start < 0 || mark.end < mark.start || mark.end > textSize)
            return false;
        if (index > 0 && mark.start < records[index - 1].start)
            return false;
    }
    return true;
}

bool SelectionConsistent(txeDocument* document)
{
    // Each range takes two points, and with no range one point is still needed: 0 ranges check 1
    // point, 3 ranges check 6. Points beyond these are ignored.
    const std::int32_t used = std::max(1, 2 * document->selectionRangeCount);
    if (txeGetRecordCount(document->selectionPoints) < used)
        return false;
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    const std::int32_t size = document->textSize;
    for (std::int32_t index = 0; index < used; ++index) {
        const txeSelectionPoint& point = points[index];
        for (const std::int32_t offset : {point.offset, point.unitStart, point.unitEnd}) {
            if (offset < 0 || offset > size)
                return false;
        }
    }
    return true;
}

bool OffsetsConsistent(txeDocument* document, const ReadState& state)
{
    // The text counts as read only if the document does not say it was saved without text and an
    // item with key 1 was handled.
    const bool textRead = !(document->notSavedFlags & kTxeNotSavedText) && WasRead(state, 1);
    const std::int32_t size = document->textSize;
    return BlocksConsistent(document, textRead) && RunsConsistent(document->styleRuns, size, true) &&
        RunsConsistent(document->paragraphRuns, size, true) && RunsConsistent(document->thirdRuns, size, false) &&
        MarksConsistent(document->firstMarks, size) && MarksConsistent(document->secondMarks, size) &&
        SelectionConsistent(document);
}

// ---------------------------------------------------------------------------------------------------------------
// Emptying a refused document

void ResetRuns(txeMemory runs, std::int32_t count)
{
    // With a count of 2 this gives one run from offset 0 and a sentinel at 2, the shape
    // RunsConsistent expects of an empty text; a count of 0 leaves the list empty.
    txeSetMemorySize(runs, count);
    txeMemoryUse<txeRun> entries(runs);
    std::fill(entries.get(), entries.get() + count, txeRun{});
    if (count > 1)
        entries[1].runStart = kRunSentinelDistance;
}

void ResetMarks(txeMemory marks)
{
    {
        // Each mark owns its longData, which must be disposed before the table shrinks and the
        // handles are lost. The inner scope ends the use of the table before it is resized.
        const std::int32_t count = txeGetRecordCount(marks);
        txeMemoryUse<txeMarkRecord> records(marks);
        for (std::int32_t index = 0; index < count; ++index)
            txeDisposeMemoryIfAny(records[index].longData);
    }
    txeSetMemorySize(marks, 1);
    txeMemoryUse<txeMarkRecord> records(marks);
    records[0] = txeMarkRecord{};
    records[0].start = records[0].end = kRunSentinelDistance;
}

template <class Record>
void EnsureFirstRecord(txeMemory table, const Record& fallback)
{
    // A table that already has records is left alone. The appended record comes back in use, hence
    // the release after the assignment; the reset runs all need a record 0 to refer to.
    if (txeGetRecordCount(table) == 0)
        *static_cast<Record*>(txeAppendRecords(table, 1, txeClearRecords::No)) = fallback, txeUnuseMemory(table);
}

void ResetBlocks(txeDocument* document)
{
    {
        // The text and line records of each block are separate memories, so they are disposed
        // before the table is cut down to a single block.
        const std::int32_t count = txeGetRecordCount(document->blocks);
        txeMemoryUse<txeTextBlock> blocks(document->blocks);
        for (std::int32_t index = 0; index < count; ++index) {
            txeDisposeMemoryIfAny(blocks[index].text);
            txeDisposeMemoryIfAny(blocks[index].lineRecords);
        }
    }
    txeTextBlock block;
    txeInitBlock(document, 0, kTxeNoMemory, &block, txeBlockText::Allocate);
    txeSetMemorySize(document->blocks, 1);
    txeMemoryUse<txeTextBlock>(document->blocks)[0] = block;
}

// Nothing of a refused file is kept: the text, runs, marks and selection become those of an empty document.
void EmptyDocument(txeDocument* document)
{
    ResetBlocks(document);
    document->textSize = 0;
    ResetRuns(document->styleRuns, 2);
    ResetRuns(document->paragraphRuns, 2);
    ResetRuns(document->thirdRuns, 0);
    ResetMarks(document->firstMarks);
    ResetMarks(document->secondMarks);
    txeSetMemorySize(document->selectionPoints, 2);
    {
        txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
        points[0] = points[1] = txeSelectionPoint{};
    }
    document->selectionRangeCount = 0;
    const txeGlobals* globals = document->globals;
    EnsureFirstRecord(document->styles, globals->defaultStyle);
    EnsureFirstRecord(document->paragraphs, globals->defaultParagraph);
    EnsureFirstRecord(document->fonts, globals->defaultFont);
}

// ---------------------------------------------------------------------------------------------------------------
// Fix-up

void FixRuns(txeMemory runs, std::int32_t recordCount, std::int32_t textSize)
{
    const std::int32_t count = txeGetRecordCount(runs);
    if (count == 0)
        return;
    txeMemoryUse<txeRun> entries(runs);
    for (std::int32_t index = 0; index < count; ++index) {
        // An index past the table falls back to record 0, so that later steps can index by run
        // without checking. The sentinel's index is corrected as well.
        if (entries[index].runIndex >= recordCount)
            entries[index].runIndex = 0;
    }
    entries[count - 1].runStart = textSize + kRunSentinelDistance;
}

void FixMarkSentinel(txeMemory marks, std::int32_t textSize)
{
    const std::int32_t count = txeGetRecordCount(marks);
    if (count == 0)
        return;
    txeMemoryUse<txeMarkRecord> records(marks);
    records[count - 1].start = records[count - 1].end = textSize + kRunSentinelDistance;
}

// Uses held by runs are never fewer than the runs holding them, whatever the file said.
template <class Record>
void CoverRunUses(txeMemory table, txeMemory runs)
{
    // FixRuns must have run on the same pair, as each run index is used here unchecked. A record
    // stored with 1 use but held by three runs is raised to 3, and a higher stored count is kept.
    // The sentinel is not counted.
    const std::int32_t count = txeGetRecordCount(table);
    std::vector<std::int32_t> uses(static_cast<std::size_t>(count), 0);
    {
        const std::int32_t runCount = txeGetRecordCount(runs);
        txeMemoryUse<txeRun> entries(runs);
        for (std::int32_t index = 0; index + 1 < runCount; ++index)
            ++uses[entries[index].runIndex];
    }
    txeMemoryUse<Record> records(table);
    for (std::int32_t index = 0; index < count; ++index)
        records[index].useCount = std::max(records[index].useCount, uses[static_cast<std::size_t>(index)]);
}

void FixResolution(txeDocument* document)
{
    const std::uint32_t device = txeDeviceValue(&document->device);
    // A document without a stored resolution takes the device's and is not rescaled.
    if (document->resolutionWord == 0)
        document->resolutionWord = device;
    const auto high = [](std::uint32_t word) { return static_cast<std::int16_t>(word >> 16); };
    // Only the high halves are compared: 0x00480048 read on a 0x00600060 device rescales from 72
    // to 96. A zero or negative stored value cannot serve as a scale and is passed over.
    if (high(document->resolutionWord) != high(device) && high(document->resolutionWord) > 0) {
        txeRescaleDocument(document, high(document->resolutionWord), high(device),
                           !(document->notSavedFlags & kTxeNotSavedLayout));
        txeInvalidateRange(document, 0, document->textSize);
    }
    document->resolutionWord = device;
}

void MarkForLayout(txeDocument* document)
{
    {
        // Used when no layout item was read: cached selection positions are flagged for
        // recomputing, and each block trades its rebuild-all flags for needs-layout.
        const std::int32_t count = txeGetRecordCount(document->selectionPoints);
        txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
        for (std::int32_t index = 0; index < count; ++index)
            points[index].flags |= kTxePointRecompute;
    }
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    for (std::int32_t index = 0; index < count; ++index)
        blocks[index].flags = static_cast<std::uint16_t>((blocks[index].flags & ~kTxeBlockRebuildAll) |
                                                         kTxeBlockNeedsLayout);
}

void TellPhase(txeDocument* document, txeMemory list, std::int16_t phase, std::int32_t index, void* record,
               std::int32_t size)
{
    // The handler's fields are copied out and the list released before the call. The phase travels
    // in the parameter and the record index in the round counter; a record marked as standard is
    // not called.
    std::int32_t found = 0;
    const txeFileHandler* handler = txeFindFileHandler(list, kTxeRecordPhasesKey, &found);
    if (!handler)
        return;
    const txeFileHandlerProc read = handler->readHandler;
    const bool own = !(handler->flags & kTxeStandardRead);
    txeUnuseMemory(list);
    std::int32_t parameter = phase;
    std::int32_t round = index;
    if (own && read)
        read(document, kTxeRecordPhasesKey, record, &parameter, size, &round);
}

template <class Record>
void TellRecords(txeDocument* document, txeMemory list, txeMemory table, std::int16_t phase)
{
    const std::int32_t count = txeGetRecordCount(table);
    // The table stays in use during the whole loop, so the pointers passed stay valid and the
    // handler's changes go straight into the records.
    txeMemoryUse<Record> records(table);
    for (std::int32_t index = 0; index < count; ++index)
        TellPhase(document, list, phase, index, &records[index], sizeof(Record));
}

void FixFonts(txeDocument* document)
{
    const std::int32_t count = txeGetRecordCount(document->fonts);
    txeMemoryUse<txeFontRecord> fonts(document->fonts);
    for (std::int32_t index = 0; index < count; ++index) {
        txeFontRecord& font = fonts[index];
        font.fontFlags &= static_cast<std::uint16_t>(~kFontFlagsCleared);
        // A name read from a file never runs past its field.
        for (std::uint8_t* name : {font.fontName, font.altFontName}) {
            // The first byte is the name's length. It is limited to the bytes that follow it, and
            // with flag 0x1 set the last byte of the field is also cleared.
            name[0] = std::min<std::uint8_t>(name[0], kTxeFontNameBytes - 1);
            name[kTxeFontNameBytes - 1] = font.fontFlags & 0x1 ? 0 : name[kTxeFontNameBytes - 1];
        }
        // Tests the bits above the low byte, leaving out the top four: 0x000000FF does not pass,
        // 0x00000100 does. A passing record also has its fontValue copied to the alternate slot.
        if (font.fontCode & 0x0FFFFF00) {
            font.fontFlags |= kTxeFontHasCode;
            font.fontWords[kTxeFontAltValue] = font.fontValue;
        }
        if (document->hooks.FontHook)
            document->hooks.FontHook(document, &font);
    }
}

void FixStyles(txeDocument* document)
{
    const std::int32_t count = txeGetRecordCount(document->styles);
    const std::int32_t fontCount = txeGetRecordCount(document->fonts);
    for (std::int32_t index = 0; index < count; ++index) {
        // Works on a copy and stores it at the end, so the styles table is not held in use while
        // the measure procedure runs.
        txeStyleRecord style;
        txeGetRecord(document->styles, index, &style);
        style.styleFlags &= ~kStyleFlagsCleared;
        style.faceBits = style.styleAux8 = 0;
        // An index of -1 becomes the first font and other bad ones the last: with 3 fonts, 7
        // becomes 2. A bad small-caps index makes the style refer to itself.
        if (style.fontIndex < 0 || style.fontIndex >= fontCount)
            style.fontIndex = static_cast<std::int16_t>(style.fontIndex == -1 ? 0 : fontCount - 1);
        if (style.smallCapsIndex < 0 || style.smallCapsIndex >= count)
            style.smallCapsIndex = index;
        txeFontRecord font;
        txeGetRecord(document->fonts, style.fontIndex, &font);
        // Measuring comes after the font index is corrected, and Finish runs FixFonts earlier, so
        // the metrics come from a font record already in its final state.
        if (style.styleProcs.measure)
            style.styleProcs.measure(document, &style, &font);
        txeMemoryUse<txeStyleRecord>(document->styles)[index] = style;
    }
    if (document->insertionStyle != kTxeNoRecord && document->insertionStyle >= count)
        document->insertionStyle = kTxeNoRecord;
}

// The order matters: run indexes are corrected before uses are counted by them, the application
// sees the records before fonts and styles are normalised, and fonts are settled before styles are
// measured with them.
void Finish(txeDocument* document, txeMemory list, const ReadState& state)
{
    txeCopyScaleToDevice(document);
    document->rememberedCaret = txePoint{};
    const std::int32_t size = document->textSize;
    FixRuns(document->styleRuns, txeGetRecordCount(document->styles), size);
    FixRuns(document->paragraphRuns, txeGetRecordCount(document->paragraphs), size);
    FixMarkSentinel(document->firstMarks, size);
    FixMarkSentinel(document->secondMarks, size);
    CoverRunUses<txeStyleRecord>(document->styles, document->styleRuns);
    CoverRunUses<txeParRecord>(document->paragraphs, document->paragraphRuns);
    FixResolution(document);
    if (!WasRead(state, 3))
        MarkForLayout(document);
    TellPhase(document, list, 0, 0, nullptr, 0);
    TellRecords<txeFontRecord>(document, list, document->fonts, kFontPhase);
    TellRecords<txeStyleRecord>(document, list, document->styles, kStylePhase);
    TellRecords<txeParRecord>(document, list, document->paragraphs, kParagraphPhase);
    TellPhase(document, list, kLastPhase, 0, nullptr, 0);
    FixFonts(document);
    txeUnlinkUnreadEmbeds(document);
    FixStyles(document);
    // Text stored in another encoding has its whole range invalidated, and this must be tested
    // before the encoding field is overwritten below.
    if (document->textEncoding != kTxeOwnEncoding)
        txeInvalidateRange(document, 0, size);
    document->attributes2 &= ~kAttributes2Cleared;
    document->formatVersion = kTxeFileVersion;
    document->textEncoding = kTxeOwnEncoding;
}

void FinishSubDocument(ReadState* state)
{
    if (state->subDocument == kTxeNoMemory)
        return;
    txeDocument* sub = state->receiver;
    // The verdict is kept until the sub-document is released and the main document is the receiver
    // again, so throwing leaves nothing in use. If Finish itself throws, subDocument is still set
    // and txeReadDocument does the release.
    const bool consistent = OffsetsConsistent(sub, *state);
    if (consistent)
        Finish(sub, state->list, *state);
    sub->attributes &= ~kTxeReading;
    txeUnuseMemory(state->subDocument);
    state->subDocument = kTxeNoMemory;
    state->receiver = state->document;
    state->document->globals->memory->currentTag = state->document->memoryTag;
    if (!consistent)
        Fail(*state, kTxeBadFile);
}

void ReleaseReadState(ReadState* state)
{
    txeDisposeMemoryIfAny(state->buffer);
    txeDisposeMemoryIfAny(state->list);
    state->buffer = state->list = kTxeNoMemory;
    state->document->attributes &= ~kTxeReading;
    state->document->globals->memory->currentTag = state->previousTag;
}

void Read(ReadState* state, std::int32_t* position)
{
    txeDocument* document = state->document;
    txeMemoryGlobals* memory = document->globals->memory;
    memory->currentTag = document->memoryTag;
    txeForgetDocumentPositions(document);
    // Records of one byte make the record count equal to the byte count, which ReadData relies on.
    state->buffer = txeAllocMemory(memory, 1, 0, 0, txeClearRecords::No);
    Filter(*state, state->io(&state->endOfFile, kTxeIoEndOfFile, position, nullptr, state->reference));
    if (*position >= state->endOfFile)
        Fail(*state, kTxeStartAtEnd);
    Progress(document, 0, state->endOfFile);
    // Runs before the reading flag is set or a handler is called, so damage found here leaves the
    // document's content as it was.
    CheckItems(*state, *position);
    document->attributes |= kTxeReading;
    ReadItems(state, position);
    // Finishes a last sub-document that no later key-0 item closed, before the main document is
    // checked.
    FinishSubDocument(state);
    if (!OffsetsConsistent(document, *state))
        Fail(*state, kTxeBadFile);
    Finish(document, state->list, *state);
}

} // namespace

txeErrorCode txeReadDocument(txeMemory handle, std::int32_t* position, const std::int16_t* keys,
                             std::int32_t keyCount, txeIoProc io, txeMemory reference)
{
    txeMemoryUse<txeDocument> document(handle);
    txeGlobals* globals = document->globals;
    txeMemoryGlobals* memory = globals->memory;
    ReadState state;
    state.document = state.receiver = document.get();
    state.io = io ? io : txeFileReadProc;
    state.reference = reference;
    state.previousTag = memory->currentTag;
    // Kept because ReadItems moves the caller's position as it goes; a read refused after applying
    // items puts it back.
    const std::int32_t start = *position;
    txeErrorCode result = 0;
    txeTry(
        memory,
        [&] {
            state.list = txeBuildHandlerList(globals, keys, keyCount);
            Read(&state, position);
        },
        [&](txeErrorCode code) { result = code; });
    // Reached with a sub-document still set only when a throw interrupted its items; its reading
    // flag and its use are then dropped here.
    if (state.subDocument != kTxeNoMemory) {
        state.receiver->attributes &= ~kTxeReading;
        txeUnuseMemory(state.subDocument);
    }
    // A quiet stop ends the read early without being an error: what has arrived is kept if its
    // offsets agree, and otherwise treated as a bad file.
    if (result == kTxeQuietStop) {
        result = OffsetsConsistent(document.get(), state) ? 0 : kTxeBadFile;
        if (result == 0)
            Finish(document.get(), state.list, state);
    }
    // If no item was applied there is nothing to undo, so the document keeps its earlier content.
    // Otherwise it is emptied first, and Finish then works on consistent tables.
    if (result != 0 && state.applied) {
        EmptyDocument(document.get());
        Finish(document.get(), state.list, state);
        *position = start;
    }
    ReleaseReadState(&state);
    // Reports completion after a failed read too, so a progress display can close.
    Progress(document.get(), state.endOfFile, state.endOfFile);
    if (result == 0)
        document->device.changeFlags |= kTxeDeviceScaleChanged;
    return result;
}

txeErrorCode txeReadItemHeader(txeIoProc io, std::int32_t position, txeMemory reference, txeItemHeader* header)
{
    std::uint8_t text[kTxeItemHeaderBytes];
    std::int32_t count = kTxeItemHeaderBytes;
    const txeErrorCode code = (io ? io : txeFileReadProc)(text, kTxeIoBytes, &position, &count, reference);
    // Reaching the end of the file is not yet an error here; the number of bytes delivered
    // decides, and fewer than a full header gives kTxeBadFile.
    if (code != 0 && code != kTxeStartAtEnd)
        return code;
    return count == kTxeItemHeaderBytes && txeParseItemHeader(text, header) ? 0 : kTxeBadFile;
}

txeErrorCode txeIsEngineFile(std::int32_t position, txeIoProc io, txeMemory reference)
{
    io = io ? io : txeFileReadProc;
    txeItemHeader header;
    const txeErrorCode code = txeReadItemHeader(io, position, reference, &header);
    if (code != 0)
        return code;
    if (header.key > 0)
        return kTxeBadFile;
    // A stretch may begin with another non-positive key and is then accepted on its header alone;
    // the magic number is checked only in an opening item.
    if (header.key != kTxeOpeningKey)
        return 0;
    // The opening item holds the magic number alone.
    const std::string magic = std::string(1, static_cast<char>(kTxeShort)) + "77AA" +
        std::string(1, static_cast<char>(kTxeEndCode));
    std::string data(magic.size(), '\0');
    std::int32_t count = static_cast<std::int32_t>(data.size());
    position += kTxeItemHeaderBytes;
    // The length is compared first, so the 6-byte buffer is filled only from an item of exactly 6
    // bytes.
    if (header.length != count || io(data.data(), kTxeIoBytes, &position, &count, reference) != 0 || data != magic)
        return kTxeBadFile;
    return 0;
}

void txeFinishRead(txeDocument* document, txeMemory list)
{
    // This state has no keys read, so Finish takes the layout as missing and marks every block for
    // layout. Offsets are not checked here; the caller must supply a document whose runs and
    // blocks agree with its text.
    ReadState state;
    state.document = state.receiver = document;
    Finish(document, list, state);
}
