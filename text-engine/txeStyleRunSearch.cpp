/*
 * Searches a document's styles, either for runs whose masked fields match given values or for an
 * embedded object that a style refers to. A run holds its start and the index of a style record,
 * so run searches look up the record behind each run. Counting the objects and fetching the nth
 * one both build the same list through EmbedRuns, so the count is also the highest n that can be
 * fetched. When the range list is empty, both turn to the insertion style instead.
 */
#include "text-engine/txeStyleRunSearch.h"

#include "text-engine/txeDocument.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeRuns.h"

#include <algorithm>
#include <vector>

namespace {

using Document = txeMemoryUse<txeDocument>;

std::uint32_t EmbedRef(const txeStyleRecord& style)
{
    return style.refWords[kTxeEmbedReferenceWord];
}

bool EqualObjects(const txeEmbedObject& a, const txeEmbedObject& b)
{
    const std::int32_t kind = txeEmbedKind(a);
    const bool text = kind == 11 || kind == 13;
    // Width and height are left out of the comparison for kinds 11 and 13, so two such objects can
    // be equal at different sizes.
    return kind == txeEmbedKind(b) && a.applicationReference == b.applicationReference &&
           a.userWord == b.userWord && (text || (a.width == b.width && a.height == b.height)) &&
           std::equal(a.inlineData, a.inlineData + kTxeInlineDataBytes, b.inlineData);
}

struct EmbedRun {
    std::int32_t start;
    std::uint16_t index;
};

// The runs of the ranges, in order, whose style carries an object.
std::vector<EmbedRun> EmbedRuns(txeDocument* document, const std::vector<txeOffsetPair>& list)
{
    std::vector<EmbedRun> found;
    // Each run's style is read where it stands: a copy of the record for every run costs a long text dearly.
    const txeMemoryUse<txeStyleRecord> styles(document->styles);
    auto visit = [&](const txeRun& run) {
        if (EmbedRef(styles[run.runIndex]) != 0)
            found.push_back({run.runStart, run.runIndex});
    };
    txeVisitRuns(document->styleRuns, list, visit);
    return found;
}

} // namespace

std::int32_t txeFindStyleRun(txeMemory handle, std::int32_t* offset, std::int32_t* runEnd,
                             const txeStyleRecord* values, const txeStyleRecord* givenMask,
                             const txeStyleRecord* andMask)
{
    Document document(handle);
    if (*offset >= document->textSize)
        return 0;
    // The caller's mask is passed through txeSettableMask first, and only the mask that comes back
    // decides which fields are compared.
    const txeStyleRecord mask = txeSettableMask(*givenMask);
    const auto matches = [&](const txeRun& run) {
        txeStyleRecord style;
        txeGetRecord(document->styles, run.runIndex, &style);
        return txeMatchMasked(&style, values, &mask, andMask, sizeof style);
    };
    std::int32_t entry = 0;
    txeFindRun(document->styleRuns, std::max(*offset, 0), &entry);
    // Only the entry number is needed, so the use left open by the search is ended at once.
    txeUnuseMemory(document->styleRuns);
    // The last record is a sentinel: its start closes the last real run, and it is not itself
    // tested for a match.
    const std::int32_t sentinel = txeGetRecordCount(document->styleRuns) - 1;
    // The copy includes the sentinel, because the end of the stretch may be read from it below.
    std::vector<txeRun> runs(static_cast<std::size_t>(sentinel + 1));
    {
        txeMemoryUse<txeRun> entries(document->styleRuns);
        std::copy(entries.get(), entries.get() + sentinel + 1, runs.begin());
    }
    while (entry < sentinel && !matches(runs[static_cast<std::size_t>(entry)]))
        ++entry;
    if (entry >= sentinel)
        return 0;
    *offset = std::max(*offset, runs[static_cast<std::size_t>(entry)].runStart);
    // Matching neighbours count as one stretch. With runs at 0, 10 and 20, the first two matching,
    // and a given offset of 5, the offset stays 5 and the end becomes 20.
    std::int32_t last = entry + 1;
    while (last < sentinel && matches(runs[static_cast<std::size_t>(last)]))
        ++last;
    if (runEnd)
        *runEnd = std::min(runs[static_cast<std::size_t>(last)].runStart, document->textSize);
    return 1;
}

std::uint32_t txeStyleFlagsAt(txeMemory handle, std::int32_t offset, txeOffsetPair* runBounds)
{
    Document document(handle);
    const std::int32_t at = txeClampOffset(document.get(), offset);
    std::int32_t entry = 0;
    const txeRun* run = txeStyleRunAt(document.get(), at, &entry);
    // Both records are copied out before the use ends, as run points into the block. Reading
    // run[1] is possible even for the last run because the sentinel follows it.
    const txeRun found = run[0];
    const txeRun next = run[1];
    txeUnuseMemory(document->styleRuns);
    if (runBounds)
        *runBounds = {found.runStart, std::min(next.runStart, document->textSize)};
    txeStyleRecord style;
    txeGetRecord(document->styles, found.runIndex, &style);
    return style.styleFlags;
}

std::int32_t txeCountEmbedRuns(txeMemory handle, const txeOffsetPair* range)
{
    Document document(handle);
    const std::vector<txeOffsetPair> list =
        txeRangeList(document.get(), range, txeRangeWidening::AsGiven, txeRangeTrim::Keep);
    // An empty list means there are no runs to look at, so the insertion style counts as one
    // object or none.
    if (!list.empty())
        return static_cast<std::int32_t>(EmbedRuns(document.get(), list).size());
    txeStyleRecord insertion;
    txeGetRecord(document->styles, document->insertionStyle, &insertion);
    return EmbedRef(insertion) != 0 ? 1 : 0;
}

std::uint32_t txeFindNthEmbedRun(txeMemory handle, const txeOffsetPair* range, std::int32_t n,
                                 std::int32_t* offset, txeStyleRecord* style)
{
    Document document(handle);
    const std::vector<txeOffsetPair> list =
        txeRangeList(document.get(), range, txeRangeWidening::AsGiven, txeRangeTrim::Keep);
    txeStyleRecord found;
    if (list.empty()) {
        txeGetRecord(document->styles, document->insertionStyle, &found);
        // The insertion style can offer one object at most, so only n = 1 can succeed here.
        if (n != 1 || EmbedRef(found) == 0)
            return 0;
        *offset = txeClampOffset(document.get(), -1);
    } else {
        const std::vector<EmbedRun> runs = EmbedRuns(document.get(), list);
        // n counts from 1. Out of range, the function returns before it has written the offset or
        // the style.
        if (n < 1 || n > static_cast<std::int32_t>(runs.size()))
            return 0;
        const EmbedRun& run = runs[static_cast<std::size_t>(n - 1)];
        txeGetRecord(document->styles, run.index, &found);
        *offset = run.start;
    }
    if (style)
        *style = found;
    return EmbedRef(found);
}

// Looks through the style table, not the runs, for a record that refers to an equal object. The
// style is input and output: its sheet value must be set beforehand and limits the search, and a
// match overwrites the whole record. With no match it stays as it was.
std::uint32_t txeFindEmbedStyle(txeMemory handle, const txeEmbedObject& object, txeStyleRecord* style)
{
    Document document(handle);
    const std::int32_t count = txeGetRecordCount(document->styles);
    for (std::int32_t index = 0; index < count; ++index) {
        txeStyleRecord stored;
        txeGetRecord(document->styles, index, &stored);
        const txeMemory reference = EmbedRef(stored);
        if (reference == kTxeNoMemory || stored.styleValues[kTxeSheetValue] != style->styleValues[kTxeSheetValue])
            continue;
        // Compares the contents of the objects, not their references, so an equal object is found
        // even under another reference. The temporary use lasts until the comparison is done.
        if (EqualObjects(txeMemoryUse<txeEmbedObject>(reference)[0], object)) {
            *style = stored;
            return reference;
        }
    }
    return 0;
}
