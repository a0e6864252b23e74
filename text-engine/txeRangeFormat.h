// Reading and changing the formatting of a range or of the selection: style, paragraph and font values under masks,
// indents, and the range lists these operations work over.
//
// A get returns values with a mask whose fields are all ones where the value is the same throughout the range; a set
// changes only the fields its mask selects, run by run. A range argument of null means the selection.
#pragma once

#include "text-engine/txeRecords.h"
#include "text-engine/txeRuns.h"

#include <vector>

// Tab base: the first page-area rectangle, whatever line the position is on.
inline constexpr std::int32_t kTxeFirstColumn = -1;

// Whether each range is widened to whole paragraphs (a caret then gives its paragraph).
enum class txeRangeWidening { AsGiven, WholeParagraphs };
// Whether a selection of words loses its trailing blanks.
enum class txeRangeTrim { Keep, TrailingBlanks };

// The ranges an operation changes, ordered and disjoint; empty when there is nothing to change.
std::vector<txeOffsetPair> txeRangeList(txeDocument* document, const txeOffsetPair* range, txeRangeWidening widening,
                                        txeRangeTrim trim);
// The same as a memory array of pairs that the caller disposes; none when there is nothing to change.
txeMemory txeBuildRangeList(txeMemory document, const txeOffsetPair* range, txeRangeWidening widening,
                            txeRangeTrim trim);

// What the mask of a get operation says: the fields that are the same throughout the range, or the fields in which
// every record equals the given values.
enum class txeInfoMask { SameThroughout, EqualToValues };

// Each returns the offset where the information was taken.
std::int32_t txeGetStyleInfo(txeMemory document, const txeOffsetPair* range, txeInfoMask maskKind,
                             txeStyleRecord* values, txeStyleRecord* mask);
std::int32_t txeGetParInfo(txeMemory document, const txeOffsetPair* range, txeInfoMask maskKind, txeParRecord* values,
                           txeParRecord* mask);
std::int32_t txeGetFontInfo(txeMemory document, const txeOffsetPair* range, txeInfoMask maskKind, txeFontRecord* values,
                            txeFontRecord* mask);

// The font index of the mask is never applied here (fonts go through txeSetFontInfo). With a caret the insertion
// style changes instead of the text.
void txeSetStyleInfo(txeMemory document, const txeOffsetPair* range, const txeStyleRecord* values,
                     const txeStyleRecord* mask, txeDrawMode drawMode);
void txeSetParInfo(txeMemory document, const txeOffsetPair* range, const txeParRecord* values,
                   const txeParRecord* mask, txeDrawMode drawMode);
void txeSetFontInfo(txeMemory document, const txeOffsetPair* range, const txeFontRecord* values,
                    const txeFontRecord* mask, txeDrawMode drawMode);
// Applies the font of the length-prefixed name (its first 63 bytes) as txeSetFontInfo does with only the name given.
void txeSetFontByName(txeMemory document, const std::uint8_t* name, const txeOffsetPair* range,
                      txeDrawMode drawMode);

// Left, right and first-line indents, in that order; a mask word of 0 leaves that indent alone.
struct txeIndents {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t first = 0;
    friend bool operator==(const txeIndents&, const txeIndents&) = default;
};
void txeSetIndents(txeMemory document, const txeOffsetPair* range, const txeIndents& indents,
                   const txeIndents& mask, txeDrawMode drawMode);
// The bounds are the left and right edges of the column holding the line of the first range's start.
void txeGetIndents(txeMemory document, const txeOffsetPair* range, txeIndents* indents, txeIndents* mask,
                   std::int32_t* leftBound, std::int32_t* rightBound);

// The page-area rectangle of the column holding the offset's line, placed on its page; tab base -1 takes the first
// rectangle, and a tab base of 0 or more shifts it right by that much.
void txeColumnBounds(txeDocument* document, std::int32_t offset, std::int32_t tabBase, txeRect* bounds);
void txeSetTabBase(txeMemory document, std::int32_t tabBase);

// The set operations with every field of the mask applied (the style's font index too).
void txeSetStyleFields(txeDocument* document, const txeOffsetPair* range, const txeStyleRecord* values,
                       const txeStyleRecord* mask, txeDrawMode drawMode);
void txeSetParFields(txeDocument* document, const txeOffsetPair* range, const txeParRecord* values,
                     const txeParRecord* mask, txeDrawMode drawMode);
// Record flags and use counts are the table's own, never a value to set: the mask without them.
template <class Record>
Record txeSettableMask(const Record& mask)
{
    Record settable = mask;
    settable.recordFlags = 0;
    settable.useCount = 0;
    return settable;
}

// Applies the records over the ranges with the per-run step of a style or paragraph set (the style's font index
// included); the range of runs that changed, empty when none did.
txeOffsetPair txeApplyStyle(txeDocument* document, const std::vector<txeOffsetPair>& ranges,
                            const txeStyleRecord* values, const txeStyleRecord* mask, txeDrawMode drawMode);
txeOffsetPair txeApplyPar(txeDocument* document, const std::vector<txeOffsetPair>& ranges,
                          const txeParRecord* values, const txeParRecord* mask, txeDrawMode drawMode);
// Hides a caret before a paragraph change is drawn.
void txeHideCaretForChange(txeDocument* document, txeDrawMode drawMode);

// Calls visit(run) for every run overlapping each range of the list, in order.
template <class Visit>
void txeVisitRuns(txeMemory runs, const std::vector<txeOffsetPair>& list, Visit& visit)
{
    for (const txeOffsetPair& range : list)
        txeForEachRun(
            runs, &visit, [](void* context, txeRun* run, std::int32_t) { (*static_cast<Visit*>(context))(*run); },
            range.start, range.end);
}
