/*
 * Reads and changes style, paragraph and font formatting over a range of offsets or over the
 * selection. A set turns its range argument into a sorted list with txeRangeList, then walks the
 * runs with txeApplyToRuns, where StyleStep or ParStep answers with the record index each run
 * should have; FinishAndDraw closes the change and redraws it. The gets follow the same range
 * rules but leave the walk to txeGatherInfo, which receives a callback that turns a run index into
 * a record. A style set that finds no range to change at a caret edits the insertion style
 * instead. Entry points that take a handle hold it through Document while they call the functions
 * that take a document pointer.
 */
#include "text-engine/txeRangeFormat.h"

#include "text-engine/internal/txeCaret.h"
#include "text-engine/internal/txeInfoGatherer.h"
#include "text-engine/internal/txePageFit.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <cstring>

namespace {

using Document = txeMemoryUse<txeDocument>;
// Tab base that takes the line's own column without shifting it.
constexpr std::int32_t kColumnOfLine = -2;

// Both selection points and caller ranges may arrive with the end first: {9, 4} becomes {4, 9}.
// Later steps such as trimming and clamping count on start not being greater than end.
txeOffsetPair Ordered(txeOffsetPair pair)
{
    if (pair.start > pair.end)
        std::swap(pair.start, pair.end);
    return pair;
}

// A range selected by whole words loses the blanks it took after its last word.
void TrimTrailingBlanks(txeDocument* document, txeOffsetPair* range)
{
    // Looks at the character before the end each time. For the text "one two  " and the range {4,
    // 9}, offsets 8 and 7 are blanks, so the end moves back to 7. A range of nothing but blanks
    // stops at its start and becomes empty, never reversed.
    while (range->end > range->start) {
        const std::uint32_t classes = txeCharClassAt(document->self, range->end - 1, kTxeTrailingBlankClasses);
        // A character that also has the control class ends the trimming even though it counts as
        // blank, so it stays in the range.
        if (!(classes & kTxeClassBlank) || (classes & kTxeClassControl))
            return;
        --range->end;
    }
}

std::vector<txeOffsetPair> SelectedRanges(txeDocument* document, bool trim)
{
    std::vector<txeOffsetPair> ranges;
    // The keep-as-is attribute of the document overrides the trimming the caller asked for.
    const bool trimming = trim && !(document->attributes2 & kTxeKeepAsIs);
    txeMemoryUse<txeSelectionPoint> points(document->selectionPoints);
    // The points lie in one flat array, two for each range: range 3 uses points 6 and 7.
    for (std::int32_t range = 0; range < document->selectionRangeCount; ++range) {
        const txeSelectionPoint& first = points[range * 2];
        const txeSelectionPoint& second = points[range * 2 + 1];
        txeOffsetPair pair = Ordered({first.offset, second.offset});
        // One flagged point is enough, whichever end of the selection it is. The pair must be
        // ordered by now, since trimming works on the greater offset.
        if (trimming && ((first.flags | second.flags) & kTxePointInUnits))
            TrimTrailingBlanks(document, &pair);
        ranges.push_back(pair);
    }
    return ranges;
}

// The hook takes a position as an empty pair and overwrites it with the bounds of the paragraph
// there, so the start and the last character are each looked up this way and the outer bounds are
// joined.
void WidenToParagraphs(txeDocument* document, txeOffsetPair* range)
{
    txeOffsetPair first{range->start, range->start};
    document->hooks.ParagraphBoundsHook(document, &first);
    // The end is exclusive, so the last character decides the last paragraph. With paragraphs {0,
    // 10} and {10, 20}, the range {3, 10} looks up 9 and does not pull in the second one. An empty
    // range uses its start.
    const std::int32_t lastCharacter = range->end > range->start ? range->end - 1 : range->start;
    // A range within one paragraph, as every paragraph get of a save is, needs no second search.
    txeOffsetPair last = first;
    // With a first paragraph {0, 10}, the range {3, 10} needs no second search, while {3, 11} has
    // its last character at 10 and searches again.
    if (lastCharacter != range->start && lastCharacter >= first.end) {
        last = {lastCharacter, lastCharacter};
        document->hooks.ParagraphBoundsHook(document, &last);
    }
    *range = {first.start, std::max(first.start, last.end)};
}

// A range that begins inside the one before it is cut to begin where that one ends, so that no run
// is stepped through twice: {0, 10} and {5, 15} become {0, 10} and {10, 15}. Two selections
// widened to the same paragraph {0, 10} leave {0, 10} and the empty {10, 10}, which stays in the
// list.
void MakeDisjoint(std::vector<txeOffsetPair>& list)
{
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    for (std::size_t index = 1; index < list.size(); ++index) {
        txeOffsetPair& range = list[index];
        range.start = std::min(std::max(range.start, list[index - 1].end), range.end);
    }
}

txeStyleRecord StyleRecord(txeDocument* document, std::uint16_t index)
{
    txeStyleRecord style;
    txeGetRecord(document->styles, index, &style);
    return style;
}

std::uint16_t RunStyleIndexAt(txeDocument* document, std::int32_t offset)
{
    // The index is copied out of the run before the use of the run memory is given up on the next
    // line; the run pointer must not be kept past that.
    const std::uint16_t index = txeStyleRunAt(document, offset, nullptr)->runIndex;
    txeUnuseMemory(document->styleRuns);
    return index;
}

// The style a get reads without a range list: the run at a given (empty) range, else the insertion style.
txeStyleRecord StyleWithoutList(txeDocument* document, const txeOffsetPair* range)
{
    return StyleRecord(document, range ? RunStyleIndexAt(document, range->start) : document->insertionStyle);
}

void ShowSecondNameAsName(txeFontRecord* font)
{
    // The terminated flag describes the name it came with, so when the second name takes the place
    // of the first, the flag is cleared and then set again from the second name's own flag.
    if (!(font->fontFlags & kTxeFontSecondName))
        return;
    std::memcpy(font->fontName, font->altFontName, kTxeFontNameBytes);
    font->fontFlags = static_cast<std::uint16_t>(font->fontFlags & ~kTxeFontNameTerminated);
    if (font->fontFlags & kTxeFontAltNameTerminated)
        font->fontFlags |= kTxeFontNameTerminated;
}

void AndMask(txeStyleRecord* mask, const txeStyleRecord& other)
{
    // Works on the raw bytes of the record, since mask fields are all ones or zero whatever their
    // type. A field stays selected where both masks select it.
    auto* bytes = reinterpret_cast<std::uint8_t*>(mask);
    const auto* with = reinterpret_cast<const std::uint8_t*>(&other);
    for (std::size_t at = 0; at < sizeof *mask; ++at)
        bytes[at] &= with[at];
}

// While a sheet is applied, a run with an embedded object keeps its size and the other fields that describe the
// object, and a run made from a sheet keeps the fields it changed locally.
txeStyleRecord SheetAwareMask(txeDocument* document, const txeStyleRecord& style, const txeStyleRecord& given)
{
    txeStyleRecord mask = given;
    if (!(document->attributes2 & kTxeApplyingSheet))
        return mask;
    if (style.refWords[kTxeEmbedReferenceWord] != 0) {
        txeStyleRecord kept;
        // Starting from a record initialized with 0 means that a field not copied below is left
        // unselected, so a new field in the record is protected on object runs until it is added
        // here.
        txeInitStyleInfo(&kept, 0);
        kept.fontIndex = mask.fontIndex;
        std::memcpy(kept.styleValues, mask.styleValues, sizeof kept.styleValues);
        kept.textColor = mask.textColor;
        kept.backColor = mask.backColor;
        kept.styleSheetId = mask.styleSheetId;
        kept.smallCapsIndex = mask.smallCapsIndex;
        kept.scaledValue1 = mask.scaledValue1;
        kept.scaledValue2 = mask.scaledValue2;
        kept.spaceExtra = mask.spaceExtra;
        kept.charExtra = mask.charExtra;
        return kept;
    }
    // A run made from a sheet carries the negated sheet number: an id of -3 looks up sheet 3. With
    // an id of 0 or more there are no local changes to protect, and the given mask stands.
    if (style.styleSheetId >= 0)
        return mask;
    const txeStyleRecord* sheet = txeFindStyleSheet(document, -style.styleSheetId, nullptr);
    if (!sheet)
        return mask;
    txeStyleRecord unchanged;
    txeInitStyleInfo(&unchanged, 0);
    // Marks the fields in which the run still equals its sheet. A field changed locally differs,
    // is not marked, and so drops out of the mask below. The sheet pointer refers to the style
    // table, so the use of that table ends after the comparison.
    txeCompareRecords(sheet, &style, &unchanged, kTxeStyleKind, txeMaskMarks::Equalities);
    txeUnuseMemory(document->styles);
    AndMask(&mask, unchanged);
    // All ones: the sheet id is always taken over, even if the comparison left it out, because the
    // run now belongs to the sheet being applied.
    mask.styleSheetId = -1;
    return mask;
}

// Called for each run in the range; the index it returns is the one the run is to have. The record
// is worked on as a copy and added to the table, because other runs may share the old index and
// must keep their look.
std::uint16_t StyleStep(txeChangeRecord* change, const txeRun* run, void*)
{
    txeDocument* document = change->document;
    txeStyleRecord old = StyleRecord(document, run->runIndex);
    const txeStyleRecord mask = SheetAwareMask(document, old, *change->styleMask);
    txeStyleRecord style = old;
    // Nothing in the run differs under the mask, so it keeps its index; no record is added and no
    // notice is sent.
    if (!txeCopyMaskedFields(&style, change->styleValues, &mask, sizeof style))
        return run->runIndex;
    // The callback belongs to the old record and gets a copy of it with its former values, before
    // the new record enters the table.
    old.styleProcs.recordChanged(document, &old, kTxeSetRecordNotice);
    return txeAddStyle(document, kTxeSetRecordNotice, &style);
}

// The paragraph counterpart of StyleStep, with the mask used exactly as given: the rules for
// sheets and embedded objects concern styles alone.
std::uint16_t ParStep(txeChangeRecord* change, const txeRun* run, void*)
{
    txeDocument* document = change->document;
    txeParRecord old;
    txeGetRecord(document->paragraphs, run->runIndex, &old);
    txeParRecord paragraph = old;
    if (!txeCopyMaskedFields(&paragraph, change->parValues, change->parMask, sizeof paragraph))
        return run->runIndex;
    old.parProcs.recordChanged(document, &old, kTxeSetRecordNotice);
    return txeAddPar(document, kTxeSetRecordNotice, &paragraph);
}

txeOffsetPair FinishAndDraw(txeDocument* document, txeChangeRecord* change, txeDrawMode drawMode)
{
    txeFinishChange(document, change, kTxeNoMemory, txeMarkForLayout::Yes);
    // No run got another index, so there is nothing to redraw and the caller gets an empty pair.
    if (change->changedRuns == 0)
        return {};
    if (drawMode != kTxeDrawNone)
        txeRedrawChange(document, change->leastStart, change->greatestEnd, drawMode);
    return {change->leastStart, change->greatestEnd};
}

// With a caret the style applies to what is typed next; in an empty text it is also the style of the one run.
void SetInsertionStyleFields(txeDocument* document, const txeStyleRecord* values, const txeStyleRecord* mask,
                             txeDrawMode drawMode)
{
    txeStyleRecord style = StyleRecord(document, document->insertionStyle);
    txeCopyMaskedFields(&style, values, mask, sizeof style);
    // The refresh callback may adjust the copy, so it must run before the record is added to the
    // table.
    if (style.styleProcs.insertionRefresh)
        style.styleProcs.insertionRefresh(document, &style);
    const std::uint16_t index = txeAddStyle(document, kTxeSetRecordNotice, &style);
    document->insertionStyle = index;
    // An empty text still has one run, which has to agree with the insertion style. A style that
    // carries an embedded object or cluster extra is kept off that run.
    if (document->textSize == 0 && style.refWords[kTxeEmbedReferenceWord] == 0 && style.clusterExtra == 0) {
        txeChangeRecord change;
        change.document = document;
        change.records = document->styles;
        txeMemoryUse<txeRun> runs(document->styleRuns);
        // Must come before the assignment below, since it reads the index the run is giving up in
        // order to move one use from the old record to the new one.
        txeMoveRecordUse(&change, runs[0].runIndex, index);
        runs[0].runIndex = index;
        txeMemoryUse<txeTextBlock>(document->blocks)[0].flags |= kTxeBlockTextChanged;
        txeInvalidateRange(document, 0, 0);
    }
    // Runs after the insertion style and the run point at the new record, so a style they gave up
    // can be dropped if nothing else uses it. The run memory taken in the block above has been
    // released by then.
    txeCleanUp(document, txeRecordTables::Styles);
    // With text present, a new insertion style changes nothing already on the page, so a redraw is
    // needed in an empty text alone.
    if (document->textSize == 0 && drawMode != kTxeDrawNone)
        txeRedrawChange(document, 0, -1, drawMode);
}

} // namespace

void txeSetStyleFields(txeDocument* document, const txeOffsetPair* range, const txeStyleRecord* values,
                       const txeStyleRecord* mask, txeDrawMode drawMode)
{
    const std::vector<txeOffsetPair> list =
        txeRangeList(document, range, txeRangeWidening::AsGiven, txeRangeTrim::TrailingBlanks);
    // The test is on the list, not on its lengths: an empty range passed in while text is selected
    // gives a list with one empty pair and does not touch the insertion style.
    if (!list.empty()) {
        // Typing follows the text it continues unless a style set at the caret is pending.
        const bool followsText = document->insertionStyle == txeStyleIndexAtCaret(document);
        txeApplyStyle(document, list, values, mask, drawMode);
        // The comparison was made before the set, because afterwards the runs at the caret may
        // have new indexes and a pending style could no longer be told from a followed one.
        if (followsText) {
            txeUpdateInsertionStyle(document);
            // The runs are merged already; only the insertion style left behind may go.
            const txeOffsetPair none{};
            txeCleanUp(document, txeRecordTables::Styles, &none);
        }
        return;
    }
    // An empty range away from the caret has neither text to change nor any claim on the insertion
    // style, so the call does nothing.
    if (range && range->start != txeClampOffset(document, -1))
        return;
    SetInsertionStyleFields(document, values, mask, drawMode);
}

void txeSetParFields(txeDocument* document, const txeOffsetPair* range, const txeParRecord* values,
                     const txeParRecord* mask, txeDrawMode drawMode)
{
    // The caret is taken off the screen while the old layout still matches it. The range list
    // below always has an entry, because whole paragraphs turn a caret into its paragraph.
    txeHideCaretForChange(document, drawMode);
    txeApplyPar(document, txeRangeList(document, range, txeRangeWidening::WholeParagraphs, txeRangeTrim::Keep), values,
                mask, drawMode);
}

namespace {

std::int32_t LineShapeIndex(txeDocument* document, std::int32_t offset)
{
    std::int32_t blockIndex = 0;
    // The block is copied, so it can still be read after the use of the block memory is given up
    // on the next line.
    const txeTextBlock block = *txeFindBlock(document, offset, &blockIndex, txeLoadText::No);
    txeUnuseMemory(document->blocks);
    // Without valid line records the line of the offset is unknown, and the first shape is the
    // fallback.
    if (block.lineRecords == kTxeNoMemory || !(block.flags & kTxeBlockLinesValid))
        return 0;
    const std::int32_t first = txeVisualLineRecords(block, offset).start;
    txeLineRecord line;
    txeGetRecord(block.lineRecords, first, &line);
    return static_cast<std::int32_t>(line.shapeIndex);
}

} // namespace

std::vector<txeOffsetPair> txeRangeList(txeDocument* document, const txeOffsetPair* range, txeRangeWidening widening,
                                        txeRangeTrim trim)
{
    const bool paragraphs = widening == txeRangeWidening::WholeParagraphs;
    const bool caret = document->selectionRangeCount == 0;
    std::vector<txeOffsetPair> list;
    if (range) {
        // An empty range at a caret means there is no text to change; the empty list tells style
        // callers to turn to the insertion style. For paragraphs the same range still stands for
        // the paragraph around it.
        if (range->start == range->end && !paragraphs && caret)
            return {};
        const txeOffsetPair ordered = Ordered(*range);
        // Ordering comes first, then each end is clamped by itself: in a text of 100, {900, -5}
        // becomes {-5, 900} and then {0, 100}.
        list.push_back({std::clamp(ordered.start, 0, document->textSize),
                        std::clamp(ordered.end, 0, document->textSize)});
    } else if (!caret) {
        list = SelectedRanges(document, trim == txeRangeTrim::TrailingBlanks);
    }
    if (paragraphs) {
        // Reached with a null range and a caret: the caret offset becomes an empty pair, which the
        // widening below turns into its paragraph.
        if (list.empty()) {
            const std::int32_t at = txeClampOffset(document, -1);
            list.push_back({at, at});
        }
        for (txeOffsetPair& entry : list)
            WidenToParagraphs(document, &entry);
    }
    // Has to follow the widening, which can make separate ranges overlap when they touch the same
    // paragraph.
    MakeDisjoint(list);
    return list;
}

txeMemory txeBuildRangeList(txeMemory handle, const txeOffsetPair* range, txeRangeWidening widening,
                            txeRangeTrim trim)
{
    Document document(handle);
    const std::vector<txeOffsetPair> list = txeRangeList(document.get(), range, widening, trim);
    if (list.empty())
        return kTxeNoMemory;
    return txeNewMemoryFromBuffer(document->globals->memory, list.data(), sizeof(txeOffsetPair),
                                  static_cast<std::int32_t>(list.size()));
}

std::int32_t txeGetStyleInfo(txeMemory handle, const txeOffsetPair* range, txeInfoMask maskKind, txeStyleRecord* values,
                             txeStyleRecord* mask)
{
    Document document(handle);
    auto ofRun = [&](std::uint16_t index) { return StyleRecord(document.get(), index); };
    // Used when the range list comes out empty, where there is no run to visit.
    auto withoutList = [&] { return StyleWithoutList(document.get(), range); };
    return txeGatherInfo(document.get(), range, maskKind, values, mask, txeRangeWidening::AsGiven,
                         txeRangeTrim::TrailingBlanks, document->styleRuns, ofRun, withoutList);
}

std::int32_t txeGetParInfo(txeMemory handle, const txeOffsetPair* range, txeInfoMask maskKind, txeParRecord* values,
                           txeParRecord* mask)
{
    Document document(handle);
    auto ofRun = [&](std::uint16_t index) {
        txeParRecord paragraph;
        txeGetRecord(document->paragraphs, index, &paragraph);
        return paragraph;
    };
    // No fallback for an empty list is passed, as widening to whole paragraphs always yields at
    // least one range.
    return txeGatherInfo(document.get(), range, maskKind, values, mask, txeRangeWidening::WholeParagraphs,
                         txeRangeTrim::Keep, document->paragraphRuns, ofRun);
}

std::int32_t txeGetFontInfo(txeMemory handle, const txeOffsetPair* range, txeInfoMask maskKind, txeFontRecord* values,
                            txeFontRecord* mask)
{
    Document document(handle);
    // Fonts have no runs of their own: the style run gives a style record, and that record leads
    // to the font.
    auto ofRun = [&](std::uint16_t index) {
        return txeFontOfStyle(document.get(), StyleRecord(document.get(), index));
    };
    auto withoutList = [&] { return ofRun(document->insertionStyle); };
    const std::int32_t offset = txeGatherInfo(document.get(), range, maskKind, values, mask, txeRangeWidening::AsGiven,
                                              txeRangeTrim::TrailingBlanks, document->styleRuns, ofRun, withoutList);
    // Done after the gathering, so the records were compared with their names as stored and the
    // swap affects just the values handed back.
    ShowSecondNameAsName(values);
    return offset;
}

void txeSetStyleInfo(txeMemory handle, const txeOffsetPair* range, const txeStyleRecord* values,
                     const txeStyleRecord* mask, txeDrawMode drawMode)
{
    Document document(handle);
    // Works on a copy, since the caller's mask is const and two kinds of field must be taken out
    // of it: the table's own bookkeeping and the font index.
    txeStyleRecord withoutFont = txeSettableMask(*mask);
    withoutFont.fontIndex = 0;
    txeSetStyleFields(document.get(), range, values, &withoutFont, drawMode);
}

void txeSetParInfo(txeMemory handle, const txeOffsetPair* range, const txeParRecord* values,
                   const txeParRecord* mask, txeDrawMode drawMode)
{
    Document document(handle);
    const txeParRecord settable = txeSettableMask(*mask);
    txeSetParFields(document.get(), range, values, &settable, drawMode);
}

void txeSetFontInfo(txeMemory handle, const txeOffsetPair* range, const txeFontRecord* values,
                    const txeFontRecord* givenMask, txeDrawMode drawMode)
{
    Document document(handle);
    txeFontRecord font;
    // The first font of the table supplies the fields the mask does not select, so the record
    // added below is complete.
    txeGetRecord(document->fonts, 0, &font);
    txeFontRecord mask = *givenMask;
    // The length byte of the mask stands for the whole name. Widening it to all bytes prevents a
    // mix of the new name with leftovers of the old; without it, the name of the base font is
    // cleared instead.
    if (mask.fontName[0] != 0)
        std::memset(mask.fontName, 0xFF, kTxeFontNameBytes);
    else
        std::memset(font.fontName, 0, kTxeFontNameBytes);
    if (mask.altFontName[0] == 0) {
        std::memset(font.altFontName, 0, kTxeFontNameBytes);
        std::memset(mask.altFontName, 0xFF, kTxeFontNameBytes);
    }
    txeCopyMaskedFields(&font, values, &mask, sizeof font);
    const std::int32_t fontIndex = txeAddFont(document.get(), &font);
    // A negative index means the font could not be added; the text keeps its fonts.
    if (fontIndex < 0)
        return;
    txeStyleRecord style;
    txeInitStyleInfo(&style, 0);
    style.fontIndex = static_cast<std::int16_t>(fontIndex);
    txeStyleRecord styleMask;
    txeInitStyleInfo(&styleMask, 0);
    // All ones, and the single field selected. The call below goes to txeSetStyleFields directly
    // because txeSetStyleInfo would clear the font index from the mask.
    styleMask.fontIndex = -1;
    txeSetStyleFields(document.get(), range, &style, &styleMask, drawMode);
}

void txeSetFontByName(txeMemory document, const std::uint8_t* name, const txeOffsetPair* range,
                      txeDrawMode drawMode)
{
    txeFontRecord values{};
    // The first byte of the field holds the length, which leaves 63 bytes for the name: a length
    // of 80 is cut to 63, and that shortened length is what gets stored.
    const std::uint8_t length = std::min<std::uint8_t>(name[0], kTxeFontNameBytes - 1);
    values.fontName[0] = length;
    std::memcpy(values.fontName + 1, name + 1, length);
    txeFontRecord mask{};
    // One nonzero length byte is enough, as txeSetFontInfo extends it over the whole name.
    mask.fontName[0] = 0xFF;
    txeSetFontInfo(document, range, &values, &mask, drawMode);
}

void txeSetIndents(txeMemory handle, const txeOffsetPair* range, const txeIndents& indents, const txeIndents& mask,
                   txeDrawMode drawMode)
{
    txeParRecord values;
    // Both records start from 0, so every paragraph field other than the three indents stays
    // unselected. A mask of {-1, 0, 0} changes the left indent and nothing else.
    txeInitParInfo(&values, 0);
    txeParRecord parMask;
    txeInitParInfo(&parMask, 0);
    values.leftIndent = indents.left;
    values.rightIndent = indents.right;
    values.firstIndent = indents.first;
    parMask.leftIndent = mask.left;
    parMask.rightIndent = mask.right;
    parMask.firstIndent = mask.first;
    txeSetParInfo(handle, range, &values, &parMask, drawMode);
}

void txeGetIndents(txeMemory handle, const txeOffsetPair* range, txeIndents* indents, txeIndents* mask,
                   std::int32_t* leftBound, std::int32_t* rightBound)
{
    txeParRecord values;
    txeParRecord parMask;
    txeGetParInfo(handle, range, txeInfoMask::SameThroughout, &values, &parMask);
    *indents = {values.leftIndent, values.rightIndent, values.firstIndent};
    if (mask)
        *mask = {parMask.leftIndent, parMask.rightIndent, parMask.firstIndent};
    // The column lookup is skipped when neither edge is wanted; either pointer may be null by
    // itself.
    if (!leftBound && !rightBound)
        return;
    Document document(handle);
    std::int32_t least = 0;
    std::int32_t greatest = 0;
    txeSelectionBounds(handle, &least, &greatest);
    txeRect column;
    // The range may be reversed, so the lesser offset counts: {9, 4} asks for the column at 4.
    // Without a range it is the start of the selection.
    txeColumnBounds(document.get(), range ? std::min(range->start, range->end) : least, kColumnOfLine, &column);
    if (leftBound)
        *leftBound = column.left;
    if (rightBound)
        *rightBound = column.right;
}

void txeColumnBounds(txeDocument* document, std::int32_t offset, std::int32_t tabBase, txeRect* bounds)
{
    // Three cases: -1 takes the first rectangle, -2 takes the rectangle of the line unshifted, and
    // 0 or more takes the line's rectangle and shifts it. Both edges move together, so the width
    // holds: edges 100 and 300 with a base of 20 become 120 and 320.
    const std::int32_t rectIndex = tabBase == kTxeFirstColumn ? 0 : LineShapeIndex(document, offset);
    txeShapeRectAt(document, rectIndex, nullptr, bounds);
    if (tabBase >= 0) {
        bounds->left += tabBase;
        bounds->right += tabBase;
    }
}

void txeSetTabBase(txeMemory handle, std::int32_t tabBase)
{
    // Stores the value and does no more; no layout or redraw is started from here.
    Document(handle)->tabBase = tabBase;
}

txeOffsetPair txeApplyStyle(txeDocument* document, const std::vector<txeOffsetPair>& ranges,
                            const txeStyleRecord* values, const txeStyleRecord* mask, txeDrawMode drawMode)
{
    // One change record serves all the ranges, so clean-up and redraw happen once, over the span
    // from the least changed start to the greatest changed end. It borrows the values and mask,
    // which must outlive the call.
    txeChangeRecord change;
    change.document = document;
    change.styleValues = values;
    change.styleMask = mask;
    for (const txeOffsetPair& range : ranges)
        txeApplyToRuns(document->styleRuns, &change, StyleStep, nullptr, range.start, range.end);
    return FinishAndDraw(document, &change, drawMode);
}

txeOffsetPair txeApplyPar(txeDocument* document, const std::vector<txeOffsetPair>& ranges,
                          const txeParRecord* values, const txeParRecord* mask, txeDrawMode drawMode)
{
    txeChangeRecord change;
    change.document = document;
    change.parValues = values;
    change.parMask = mask;
    // Ranges are expected to cover whole paragraphs already, as txeSetParFields passes them;
    // nothing is widened here.
    for (const txeOffsetPair& range : ranges)
        txeApplyToRuns(document->paragraphRuns, &change, ParStep, nullptr, range.start, range.end);
    return FinishAndDraw(document, &change, drawMode);
}

void txeHideCaretForChange(txeDocument* document, txeDrawMode drawMode)
{
    // There is something to hide when drawing is wanted, no range is selected, and the caret is
    // both enabled and showing at the moment. Otherwise the call leaves the screen alone.
    if (drawMode == kTxeDrawNone || document->selectionRangeCount > 0 || (document->attributes & kTxeCaretOff) ||
        !(document->attributes & kTxeCaretVisible))
        return;
    txeBeginDraw(document, nullptr);
    txeDrawCaret(document, kTxeCaretHide);
    txeEndDraw(document, nullptr);
}
