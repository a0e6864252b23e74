/*
 * Small operations over a whole document record, reached by its handle or by a record already in
 * use. The handle-based ones open their own use and end it before returning, except the walk along
 * the owner links, which leaves the root in use for its caller. The others go through the style
 * and paragraph tables in one pass, to tell each record it is deleted or to convert its measures
 * between resolutions.
 */
#include "text-engine/txeDocumentPasses.h"

#include "text-engine/txeDocument.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <vector>

txeDocument* txeRootDocument(txeMemory* handle)
{
    // A link back to a document already passed (only a damaged chain has one) ends the walk instead of looping.
    std::vector<txeMemory> passed;
    for (;;) {
        auto* document = static_cast<txeDocument*>(txeUseMemory(*handle));
        const txeMemory link = document->ownerLink;
        // A document is in use only while its link is read, so the walk holds one use at a time
        // and leaves just the root's behind.
        passed.push_back(*handle);
        if (link == kTxeNoMemory || std::find(passed.begin(), passed.end(), link) != passed.end())
            return document;
        txeUnuseMemory(*handle);
        *handle = link;
    }
}

std::int32_t txeNextItemNumber(txeMemory handle)
{
    // The local handle now names the root, so the use ended below is the root's. Numbers come from
    // one counter for the whole chain and do not repeat between its documents.
    txeDocument* root = txeRootDocument(&handle);
    const std::int32_t number = ++root->lastEmbeddedObject;
    txeUnuseMemory(handle);
    return number;
}

void txeGetAreaBounds(txeMemory handle, txeRect* pageBounds, txeRect* visibleBounds)
{
    txeMemoryUse<txeDocument> document(handle);
    if (pageBounds)
        txeShapeBounds(pageBounds, document->pageArea);
    if (visibleBounds)
        txeShapeBounds(visibleBounds, document->visibleArea);
}

txeMemoryTag txeDocumentTag(txeMemory handle)
{
    return txeMemoryUse<txeDocument>(handle)->memoryTag;
}

void txeNotifyRecordsDeleted(txeDocument* document, std::int32_t first, std::int32_t second, txeMemory styles,
                             txeMemory paragraphs)
{
    txeForEachFormatRecord(
        styles, paragraphs,
        [&](txeStyleRecord& style) { style.styleProcs.recordDeleted(document, &style, first); },
        [&](txeParRecord& paragraph) { paragraph.parProcs.recordDeleted(document, &paragraph, second); });
}

void txeRescaleDocument(txeDocument* document, std::int16_t oldResolution, std::int16_t newResolution,
                        bool pageArea)
{
    // A zero resolution gives no ratio to scale by.
    if (oldResolution == newResolution || oldResolution == 0 || newResolution == 0)
        return;
    if (pageArea)
        txeScaleShapeToDevice(document, document->pageArea, newResolution, oldResolution);
    txeScaleShapeToDevice(document, document->exclusionArea, newResolution, oldResolution);
    txeForEachFormatRecord(
        document->styles, document->paragraphs,
        [&](txeStyleRecord& style) { txeScaleStyle(document, &style, newResolution, oldResolution); },
        [&](txeParRecord& paragraph) { txeScaleParRecord(document, &paragraph, newResolution, oldResolution); });
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    for (std::int32_t index = 0; index < count; ++index)
        blocks[index].flags |= kTxeBlockTextChanged;
    // The extent derives from the page area, so it is set after any scaling of that.
    txeSetExtentFromPageArea(document);
}

std::int32_t txeCodeByteKind(std::int32_t fontCode)
{
    // The mask drops the low byte and the top four bits: 0x10000105 leaves 0x100, which gives 2.
    switch (fontCode & 0x0FFFFF00) {
    case 0x100:
        return 2;
    case 0x100000:
        return 3;
    default:
        return 1;
    }
}
