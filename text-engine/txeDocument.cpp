/*
 * Makes, copies and disposes documents and gives access to their settings. Create allocates the
 * record and its arrays under one memory tag, which is how a half-made document is cleaned up
 * after a failure and how a finished one is disposed. The setters store a value and then record
 * what it made stale, through the device's change flags, the change counter or the invalidated
 * text range, rather than laying out text themselves. Where a page area moves without changing how
 * lines break, the existing lines are shifted instead.
 */
#include "text-engine/txeDocument.h"

#include "text-engine/txeDocumentPasses.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int32_t kRecordCreatedNotice = 14;
constexpr std::int32_t kDocumentGoneNotice = 11;
constexpr std::int32_t kRunSentinelStart = 2;
constexpr std::uint8_t kRunPriority = 0xA0;

using Document = txeMemoryUse<txeDocument>;

// Fixed height brings no-wrap and kept line ends with it. Clearing it does not clear those two:
// they stay as the caller gave them.
std::uint32_t WithFixedHeight(std::uint32_t attributes)
{
    return attributes & kTxeFixedHeight ? attributes | kTxeNoWrap | kTxeLineEndsKept : attributes;
}

// Records come cleared, and the callers rely on it: the first style and paragraph run start at
// offset 0 without being written.
txeMemory Array(txeMemoryGlobals* memory, std::uint16_t recordSize, std::int32_t count, std::int16_t extra)
{
    return txeAllocMemory(memory, recordSize, count, extra, txeClearRecords::Yes);
}

// The document gets a shape of its own with the given one's contents, so the caller keeps its
// handle. With none given, the new shape stays as txeNewShape made it.
txeMemory ShapeCopy(txeMemoryGlobals* memory, txeMemory given)
{
    const txeMemory shape = txeNewShape(memory, nullptr);
    if (given != kTxeNoMemory)
        txeCopyMemory(given, shape);
    return shape;
}

void MakeDevice(txeDocument* document, txePlatformPort device)
{
    // The globals' device is copied by value and marked as not owned, so disposing the document
    // leaves it alone. A device set up here belongs to the document. The resolution and scale
    // steps below need the device in place, whichever way it came.
    if (device == kTxeGlobalsDevice) {
        document->device = document->globals->device;
        document->attributes |= kTxeDeviceNotOwned;
    } else {
        txeSetupGraphicDevice(document->globals, device, &document->device);
    }
    document->resolutionWord = txeDeviceValue(&document->device);
    txeCopyScaleToDevice(document);
}

void MakeArrays(txeDocument* document, txeMemory visibleArea, txeMemory pageArea, txeMemory exclusionArea)
{
    txeMemoryGlobals* memory = document->globals->memory;
    document->selectionPoints = Array(memory, sizeof(txeSelectionPoint), 2, 4);
    document->visibleArea = ShapeCopy(memory, visibleArea);
    document->pageArea = ShapeCopy(memory, pageArea);
    document->exclusionArea = ShapeCopy(memory, exclusionArea);
    txeRect visible;
    txeShapeBounds(&visible, document->visibleArea);
    document->visibleAreaOrigin = {visible.top, visible.left};
    document->blocks = document->blocksAgain = Array(memory, sizeof(txeTextBlock), 1, 1);
    // Built in a local and stored afterwards, so the block array is not in use while txeInitBlock
    // allocates the block's text.
    txeTextBlock first;
    txeInitBlock(document, 0, kTxeNoMemory, &first, txeBlockText::Allocate);
    txeMemoryUse<txeTextBlock>(document->blocks).get()[0] = first;
    document->highlight = txeNewShape(memory, nullptr);
    document->previousHighlight = txeNewShape(memory, nullptr);
    document->styles = Array(memory, sizeof(txeStyleRecord), 1, 1);
    document->paragraphs = Array(memory, sizeof(txeParRecord), 1, 1);
    document->fonts = Array(memory, sizeof(txeFontRecord), 1, 1);
    // Two records each, for an empty text too: the run that starts at 0 and the sentinel that
    // PlaceSentinels puts behind it.
    document->styleRuns = Array(memory, sizeof(txeRun), 2, 4);
    document->paragraphRuns = Array(memory, sizeof(txeRun), 2, 4);
    document->thirdRuns = Array(memory, sizeof(txeRun), 0, 2);
    document->keyBuffer = Array(memory, 1, 0, 16);
    document->valueListB = Array(memory, sizeof(std::int32_t), 0, 4);
    document->valueListA = Array(memory, sizeof(std::int32_t), 0, 4);
    document->byteArray = Array(memory, 1, 0, 24);
    document->names = Array(memory, sizeof(txeNameEntry), 0, 0);
    document->firstMarks = Array(memory, sizeof(txeMarkRecord), 1, 2);
    document->secondMarks = Array(memory, sizeof(txeMarkRecord), 1, 2);
}

void FillFirstRecords(txeDocument* document)
{
    const txeGlobals* globals = document->globals;
    txeMemoryUse<txeFontRecord> fonts(document->fonts);
    txeMemoryUse<txeStyleRecord> styles(document->styles);
    txeMemoryUse<txeParRecord> paragraphs(document->paragraphs);
    fonts[0] = globals->defaultFont;
    styles[0] = globals->defaultStyle;
    // The hook may change the font, so it runs before the style is measured with that font.
    if (document->hooks.FontHook)
        document->hooks.FontHook(document, &fonts[0]);
    txeStyleRecord& style = styles[0];
    if (style.styleProcs.measure)
        style.styleProcs.measure(document, &style, &fonts[0]);
    style.styleProcs.recordCreated(document, &style, kRecordCreatedNotice);
    // Set after the copy and the notice, so it replaces whatever count they left. Two is also the
    // number of run records, sentinel included, that MakeArrays gives styles and paragraphs.
    style.useCount = 2;
    paragraphs[0] = globals->defaultParagraph;
    paragraphs[0].parProcs.recordCreated(document, &paragraphs[0], kRecordCreatedNotice);
    paragraphs[0].useCount = 2;
}

// A new text has size 0, so a start of 2 lies beyond its one valid offset, and a search by offset
// stops before the sentinel. The run arrays keep it in their second record; the mark arrays start
// with nothing but the sentinel.
void PlaceSentinels(txeDocument* document)
{
    for (const txeMemory runs : {document->styleRuns, document->paragraphRuns})
        txeMemoryUse<txeRun>(runs).get()[1].runStart = kRunSentinelStart;
    for (const txeMemory marks : {document->firstMarks, document->secondMarks}) {
        txeMemoryUse<txeMarkRecord> first(marks);
        first->start = first->end = kRunSentinelStart;
    }
}

// The document's own record is among these, through self. The two run arrays get a priority of
// their own instead.
void SetNeverPurged(txeDocument* document)
{
    for (const txeMemory array :
         {document->visibleArea, document->selectionPoints, document->highlight, document->blocks, document->self})
        txeSetPurgePriority(array, kTxeNeverPurged, txeDiscardable::No);
    txeSetPurgePriority(document->styleRuns, kRunPriority, txeDiscardable::No);
    txeSetPurgePriority(document->paragraphRuns, kRunPriority, txeDiscardable::No);
}

// Raises on failure, leaving the caller to dispose what bears the tag.
txeMemory Create(txeGlobals* globals, txePlatformPort device, txeMemory visibleArea, txeMemory pageArea,
                 txeMemory exclusionArea, std::uint32_t attributes, txeMemoryTag tag)
{
    txeMemoryGlobals* memory = globals->memory;
    const txeMemory handle = txeAllocMemory(memory, sizeof(txeDocument), 1, 0, txeClearRecords::Yes);
    Document document(handle);
    document->globals = globals;
    document->formatVersion = kTxeFormatVersion;
    document->textEncoding = kTxeOwnEncoding;
    document->memoryTag = tag;
    // A caller's not-owned bit is dropped, as MakeDevice decides ownership from the device it is
    // given.
    document->attributes = WithFixedHeight(attributes & ~kTxeDeviceNotOwned);
    document->self = document->selfAgain = handle;
    document->horizontalScrollMask = document->verticalScrollMask = -1;
    document->layout.short3 = 1;
    document->lastSystemDirection = txeSystemDirection();
    document->backgroundColor = globals->defaultBackground;
    // The hooks have to be in the document before FillFirstRecords, which calls FontHook through
    // them.
    document->hooks = globals->defaultHooks;
    document->autoScrollDrawMode = kTxeDrawOffscreenClean;
    MakeDevice(document.get(), device);
    MakeArrays(document.get(), visibleArea, pageArea, exclusionArea);
    FillFirstRecords(document.get());
    PlaceSentinels(document.get());
    txeSetExtentFromPageArea(document.get());
    SetNeverPurged(document.get());
    // Closes the document's tag, so that what is allocated next for other purposes is not disposed
    // together with this document.
    txeNewMemoryTag(memory);
    document->layout.layoutFlags = kTxeNoLazyPlaceholders;
    return handle;
}

void DisposeOwnedDevice(txeDocument* document)
{
    // A device is left alone when it is the globals' or when the sharing flags say that it is
    // shared.
    if (!(document->attributes & kTxeDeviceNotOwned) && !(document->sharingFlags & kTxeSharesDevice))
        txeDisposeGraphicDevice(&document->device);
}

void NotifyRecordsDeleted(txeDocument* document)
{
    // With one of the four arrays absent there is nothing consistent to report, so no notice goes
    // out.
    if (!document->styles || !document->paragraphs || !document->styleRuns || !document->paragraphRuns)
        return;
    txeNotifyRecordsDeleted(document, kDocumentGoneNotice, kDocumentGoneNotice, document->styles,
                            document->paragraphs);
}

void LeaveDocumentList(txeDocument* document)
{
    const txeMemory list = document->globals->memory->documentList;
    if (list == kTxeNoMemory)
        return;
    const std::int32_t count = txeGetRecordCount(list);
    std::int32_t found = -1;
    {
        // The search has its own scope, which ends the use of the list before txeDeleteRecords
        // changes it. A document not in the list leaves it as it was.
        txeMemoryUse<txeMemory> entries(list);
        const auto at = std::find(entries.get(), entries.get() + count, document->self);
        if (at != entries.get() + count)
            found = static_cast<std::int32_t>(at - entries.get());
    }
    if (found >= 0)
        txeDeleteRecords(list, found, 1);
    document->textSourceReference = 0;
}

void MarkWholeText(txeDocument* document)
{
    txeInvalidateRange(document, 0, document->textSize);
}

// Compares just the fields that decide where pages break; a difference elsewhere in the layout
// record does not count.
bool PaginationDiffers(const txeLayoutRecord& a, const txeLayoutRecord& b)
{
    return a.layoutFlags != b.layoutFlags || a.orphanMinimum != b.orphanMinimum
        || a.widowMinimum != b.widowMinimum || a.pageGap != b.pageGap;
}

// Every block moves with the page area, whether laid out, still to be placed again or to be rebuilt: the lines kept
// keep their breaks, and the next block is laid out from the last line of the one before it.
void MoveBlocks(txeDocument* document, std::int32_t horizontal, std::int32_t vertical)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    for (std::int32_t index = 0; index < count; ++index) {
        txeTextBlock& block = blocks[index];
        txeOffsetRect(&block.bounds, horizontal, vertical);
        txeOffsetRect(&block.lastLineCopy.bounds, horizontal, vertical);
        // A block without line records has only its bounds and the copy of its last line to move.
        if (block.lineRecords == kTxeNoMemory)
            continue;
        const std::int32_t lineCount = txeGetRecordCount(block.lineRecords);
        txeMemoryUse<txeLineRecord> lines(block.lineRecords);
        for (std::int32_t line = 0; line < lineCount; ++line)
            txeOffsetRect(&lines[line].bounds, horizontal, vertical);
    }
    document->firstTextTop += vertical;
    document->lastBlockBottom += vertical;
}

// Looks at the first two points at most. Without a range the first point is the caret; with one,
// the points may stand in either order, so offsets 9 and 4 give 4.
std::int32_t SelectionStart(txeDocument* document)
{
    const std::int32_t count = std::min<std::int32_t>(txeGetRecordCount(document->selectionPoints), 2);
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    if (count == 0)
        return 0;
    if (document->selectionRangeCount == 0 || count < 2)
        return points[0].offset;
    return std::min(points[0].offset, points[1].offset);
}

} // namespace

// Returns kTxeNoMemory on failure, after everything under the tag has been disposed. The created
// event is sent just for a document that was completed, so its receivers do not meet a partial
// one.
txeMemory txeCreateDocument(txeGlobals* globals, txePlatformPort device, txeMemory visibleArea, txeMemory pageArea,
                            txeMemory exclusionArea, std::uint32_t attributes)
{
    txeMemoryGlobals* memory = globals->memory;
    txeMemory handle = kTxeNoMemory;
    const txeMemoryTag tag = txeNewMemoryTag(memory);
    txeTry(
        memory,
        [&] { handle = Create(globals, device, visibleArea, pageArea, exclusionArea, attributes, tag); },
        [&](txeErrorCode) {
            // Nothing of a half-made document is kept.
            txeForceDisposeByTag(memory, tag);
            txeNewMemoryTag(memory);
        });
    if (handle != kTxeNoMemory)
        globals->documentEvent(globals, handle, kTxeDocumentCreated);
    return handle;
}

txeMemory txeNewDocument(txeGlobals* globals)
{
    return txeCreateDocument(globals, kTxeGlobalsDevice, kTxeNoMemory, kTxeNoMemory, kTxeNoMemory, 0);
}

// Carries over the areas, both attribute words and the layout, but not the text or its styles. The
// copy starts with one new block, the globals' default hooks and the globals' device, whatever the
// source has.
txeMemory txeDuplicateDocument(txeMemory source)
{
    Document original(source);
    txeGlobals* globals = original->globals;
    txeMemoryGlobals* memory = globals->memory;
    const txeMemoryTag tag = txeNewMemoryTag(memory);
    txeMemory copy = kTxeNoMemory;
    txeTryOrRelease(
        memory,
        [&] {
            copy = Create(globals, kTxeGlobalsDevice, original->visibleArea, original->pageArea,
                          original->exclusionArea, original->attributes, tag);
            Document duplicate(copy);
            // For a moment both documents name the same layout arrays. Should a duplication below
            // fail, the cleanup goes by tag and not by these handles, so the source's arrays are
            // not disposed through the copy.
            duplicate->layout = original->layout;
            // The layout's arrays belong to one document each.
            memory->currentTag = tag;
            for (txeMemory& array : duplicate->layout.arrays31)
                array = array != kTxeNoMemory ? txeDuplicateMemory(array) : kTxeNoMemory;
            if (duplicate->layout.array33 != kTxeNoMemory)
                duplicate->layout.array33 = txeDuplicateMemory(duplicate->layout.array33);
            txeNewMemoryTag(memory);
            duplicate->attributes2 = original->attributes2;
        },
        [&] {
            txeForceDisposeByTag(memory, tag);
            txeNewMemoryTag(memory);
        });
    globals->documentEvent(globals, copy, kTxeDocumentCreated);
    return copy;
}

void txeDisposeDocument(txeMemory handle)
{
    txeGlobals* globals = nullptr;
    txeMemoryTag tag = 0;
    {
        // A local copy supplies the globals, so the record is not held in use while the event
        // runs. The event comes before any teardown, and its receivers still find the document
        // whole.
        txeDocument record;
        txeGetRecord(handle, 0, &record);
        globals = record.globals;
        globals->documentEvent(globals, handle, kTxeDocumentDisposing);
        Document document(handle);
        LeaveDocumentList(document.get());
        // Subdocuments are disposed as documents in their own right, with their own events and
        // tags, since this document's tag does not cover them.
        for (txeMemory& sub : document->subDocuments) {
            if (sub != kTxeNoMemory)
                txeDisposeDocument(sub);
            sub = kTxeNoMemory;
        }
        NotifyRecordsDeleted(document.get());
        // The link is taken out of the record before the linked document is disposed, so the
        // record does not name a document that is going away.
        const txeMemory linked = std::exchange(document->linkedDocument, kTxeNoMemory);
        if (linked != kTxeNoMemory)
            txeDisposeDocument(linked);
        DisposeOwnedDevice(document.get());
        tag = document->memoryTag;
    }
    // Outside the scope above because the document record bears this tag too: its use has to end
    // before it is disposed, and the tag is read from it beforehand.
    txeForceDisposeByTag(globals->memory, tag);
}

std::int32_t txeTextSize(txeMemory document)
{
    return Document(document)->textSize;
}

std::uint32_t txeGetAttributes(txeMemory document)
{
    return Document(document)->attributes;
}

std::uint32_t txeGetAttributes2(txeMemory document)
{
    return Document(document)->attributes2;
}

bool txeSetAttributes(std::uint32_t attributes, txeMemory handle)
{
    Document document(handle);
    const std::uint32_t old = document->attributes;
    // Device ownership is not the caller's to set, so that bit is carried over from the old
    // attributes.
    document->attributes = WithFixedHeight((attributes & ~kTxeDeviceNotOwned) | (old & kTxeDeviceNotOwned));
    if (document->attributes & kTxeOriginFixed)
        document->drawingOrigin = {};
    // Holds the bits that differ, including those fixed height brought in: 5 becoming 6 gives 3.
    // Fixed height turned on for wrapping text therefore also shows as a no-wrap change and marks
    // the text below.
    const std::uint32_t changed = old ^ document->attributes;
    if (changed & (kTxeNoWrap | kTxeHiddenText)) {
        MarkWholeText(document.get());
        ++document->changeCounter;
    }
    return changed != 0;
}

// Stores the word and reports a change, but marks no text; a caller that needs a new layout has to
// ask for it separately.
bool txeSetAttributes2(std::uint32_t attributes, txeMemory handle)
{
    Document document(handle);
    const bool changed = document->attributes2 != attributes;
    document->attributes2 = attributes;
    return changed;
}

void txeGetLayoutRecord(txeLayoutRecord* record, txeMemory document)
{
    *record = Document(document)->layout;
}

void txeSetLayoutRecord(const txeLayoutRecord* record, txeMemory handle, txeLayOutAgain layOutAgain, txeDrawMode)
{
    Document document(handle);
    // Compared before the assignment below replaces the old record, and with the flags as given,
    // before the placeholder bit is added to them.
    const bool differs = PaginationDiffers(document->layout, *record);
    if (differs)
        document->device.changeFlags |= kTxeDeviceLayoutChanged;
    // With No, a pagination change is noted in the device's flags alone, and the text keeps its
    // present lines.
    if (layOutAgain == txeLayOutAgain::Yes) {
        MarkWholeText(document.get());
        if (differs)
            document->attributes |= kTxePageGeometryChanged;
    }
    // The record's array handles are stored as they are, without the duplication that
    // txeDuplicateDocument makes.
    document->layout = *record;
    // Lazy placeholders are possible just with a fixed page area; otherwise the bit that rules
    // them out is forced on, whatever the caller passed.
    if (!(document->layout.layoutFlags & kTxePageAreaFixed))
        document->layout.layoutFlags |= kTxeNoLazyPlaceholders;
}

void txeGetDocInfo(txeGraphicDevice* device, txeMemory document)
{
    *device = Document(document)->device;
}

// The document takes over the given device: the not-owned bit is cleared, so it is disposed with
// the document, and the caller should not dispose it as well. A device owned until now is disposed
// first.
void txeSetDocInfo(const txeGraphicDevice* device, txeMemory handle)
{
    Document document(handle);
    if (!(document->attributes & kTxeDeviceNotOwned))
        txeDisposeGraphicDevice(&document->device);
    document->device = *device;
    document->attributes &= ~kTxeDeviceNotOwned;
    document->device.workingClipValue = document->device.clipValue;
    // The document's scale replaces the one that came with the device. The change flag follows the
    // assignment, which would otherwise have overwritten it.
    txeCopyScaleToDevice(document.get());
    document->device.changeFlags |= kTxeDeviceScaleChanged;
}

void txeGetDeviceOrigin(txePoint* origin, txeMemory document)
{
    *origin = Document(document)->device.origin;
}

void txeGetDocumentHooks(txeHookTable* hooks, txeMemory document)
{
    *hooks = Document(document)->hooks;
}

// Replaces the whole table. To change one hook, read the table with txeGetDocumentHooks, alter the
// slot and pass it back.
void txeSetDocumentHooks(const txeHookTable* hooks, txeMemory handle, txeLayOutAgain layOutAgain)
{
    Document document(handle);
    document->hooks = *hooks;
    if (layOutAgain == txeLayOutAgain::Yes)
        MarkWholeText(document.get());
}

// An area given as kTxeNoMemory stays unchanged; the others are copied into the document's own
// shapes, and the caller keeps its handles.
void txeSetAreas(txeMemory visibleArea, txeMemory pageArea, txeMemory exclusionArea, txeMemory handle)
{
    Document document(handle);
    if (visibleArea != kTxeNoMemory) {
        txeCopyMemory(visibleArea, document->visibleArea);
        txeRect bounds;
        txeShapeBounds(&bounds, document->visibleArea);
        document->visibleAreaOrigin = {bounds.top, bounds.left};
    }
    if (pageArea != kTxeNoMemory) {
        txeCopyMemory(pageArea, document->pageArea);
        document->device.changeFlags |= kTxeDeviceLayoutChanged;
    }
    if (exclusionArea != kTxeNoMemory) {
        txeCopyMemory(exclusionArea, document->exclusionArea);
        document->device.changeFlags |= kTxeDeviceExclusionChanged;
    }
    // The visible area alone does not affect where lines stand, so no text is marked for it.
    if (pageArea == kTxeNoMemory && exclusionArea == kTxeNoMemory)
        return;
    txeSetExtentFromPageArea(document.get());
    MarkWholeText(document.get());
    ++document->changeCounter;
}

void txeOffsetAreas(std::int32_t horizontal, std::int32_t vertical, std::uint32_t areas, txeMemory handle)
{
    if (horizontal == 0 && vertical == 0)
        return;
    Document document(handle);
    const bool page = areas & kTxeMovePageArea;
    const bool exclusion = areas & kTxeMoveExclusionArea;
    if (page) {
        txeOffsetShape(document->pageArea, horizontal, vertical);
        // Moved by hand because txeSetExtentFromPageArea, called below, takes over the top, left
        // and right but leaves the bottom.
        document->extent.bottom += vertical;
        document->device.changeFlags |= kTxeDeviceLayoutChanged;
    }
    if (areas & kTxeMoveVisibleArea) {
        txeOffsetShape(document->visibleArea, horizontal, vertical);
        document->device.changeFlags |= kTxeDeviceVisibleChanged;
    }
    if (exclusion) {
        txeOffsetShape(document->exclusionArea, horizontal, vertical);
        document->device.changeFlags |= kTxeDeviceExclusionChanged;
    }
    txeSetExtentFromPageArea(document.get());
    if (!page && !exclusion)
        return;
    // Lines can simply be shifted when their surroundings move with them: the page area together
    // with the exclusion area, or a page area with nothing excluded. If just one of them moves
    // past the other, the room beside the exclusion changes, and the text has to be laid out
    // again.
    if (page && (exclusion || txeShapeIsEmpty(document->exclusionArea)))
        MoveBlocks(document.get(), horizontal, vertical);
    else
        MarkWholeText(document.get());
}

// Gives back the factor as it was set, from scaleFactor, since the one inside scaling is 0 for an
// unscaled document.
void txeGetScale(txeScaling* scaling, txeMemory handle)
{
    Document document(handle);
    *scaling = {document->scaling.originV, document->scaling.originH, document->scaleFactor};
}

void txeSetScale(const txeScaling* scaling, txeDrawMode drawMode, txeMemory handle)
{
    Document document(handle);
    // Called while the old scale still stands in the document.
    txeInvalidatePoints(document.get(), drawMode != kTxeDrawNone);
    document->device.changeFlags |= kTxeDeviceScaleChanged;
    document->scaleFactor = scaling->factor;
    // The factor holds two 16-bit halves, and equal halves mean no scaling: 0x00010001 is stored
    // in scaling as 0, while 0x00020001 is kept.
    const bool unscaled = (scaling->factor >> 16 & 0xFFFF) == (scaling->factor & 0xFFFF);
    document->scaling = {scaling->originV, scaling->originH, unscaled ? 0 : scaling->factor};
    txeCopyScaleToDevice(document.get());
}

void txeGetBackgroundColor(txeColor* color, txeMemory document)
{
    *color = Document(document)->backgroundColor;
}

void txeSetBackgroundColor(const txeColor* color, txeMemory handle)
{
    Document document(handle);
    document->backgroundColor = *color;
    ++document->changeCounter;
}

std::int32_t txeClampOffset(txeDocument* document, std::int32_t offset)
{
    // Only -1 stands for the start of the selection. In a text of size 10, -5 becomes 0 and 12
    // becomes 10; the size itself is a valid offset, behind the last character.
    if (offset == -1)
        return SelectionStart(document);
    return std::clamp(offset, 0, document->textSize);
}

// The bottom is left as it is, so a caller that moves the page area has to adjust it itself, as
// txeOffsetAreas does.
void txeSetExtentFromPageArea(txeDocument* document)
{
    txeRect bounds;
    txeShapeBounds(&bounds, document->pageArea);
    document->extent.top = bounds.top;
    document->extent.left = bounds.left;
    document->extent.right = bounds.right;
}
