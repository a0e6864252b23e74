/*
 * Keeps style sheets inside the ordinary record tables: a positive id marks the sheet itself, the
 * negated id a record made from it. The templates serve styles and paragraphs alike, with
 * SheetKind naming the table, the id field and the adding call. A change overwrites the sheet in
 * place, carries the new fields into the records with the negated id, cleans up the table and then
 * invalidates the text from the first to the last run using it. Applying looks the sheet up and
 * hands it with a wide mask to the step that sets fields over a range.
 */
#include "text-engine/txeStyleSheets.h"

#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using Document = txeMemoryUse<txeDocument>;

// Masks the low 16 bits of an id. The matching search passes over a sheet where they are all zero,
// such as id 0x10000.
constexpr std::int32_t kSheetIdLowHalf = 0xFFFF;

// What differs between the two kinds of sheets.
template <class Record>
struct SheetKind;

template <>
struct SheetKind<txeStyleRecord> {
    static constexpr std::int32_t txeStyleRecord::*id = &txeStyleRecord::styleSheetId;
    static constexpr std::int16_t kind = kTxeStyleKind;
    static txeMemory Table(const txeDocument* document) { return document->styles; }
    static txeMemory Runs(const txeDocument* document) { return document->styleRuns; }
    static std::uint16_t Add(txeDocument* document, std::int32_t notice, txeStyleRecord* record)
    {
        return txeAddStyle(document, notice, record);
    }
};

template <>
struct SheetKind<txeParRecord> {
    static constexpr std::int32_t txeParRecord::*id = &txeParRecord::parStyleSheetId;
    static constexpr std::int16_t kind = kTxeParKind;
    static txeMemory Table(const txeDocument* document) { return document->paragraphs; }
    static txeMemory Runs(const txeDocument* document) { return document->paragraphRuns; }
    static std::uint16_t Add(txeDocument* document, std::int32_t notice, txeParRecord* record)
    {
        return txeAddPar(document, notice, record);
    }
};

// Counts only positive ids, so records made from a sheet do not count as sheets. With ids 1, 4 and
// -4 in the table the result is 2 and the greatest id 4; without sheets both are 0. The greatest
// id may be asked for or left out with null.
template <class Record>
std::int32_t CountSheets(txeDocument* document, std::int32_t* greatestId)
{
    const txeMemory table = SheetKind<Record>::Table(document);
    const std::int32_t count = txeGetRecordCount(table);
    txeMemoryUse<Record> records(table);
    std::int32_t sheets = 0;
    std::int32_t greatest = 0;
    for (std::int32_t index = 0; index < count; ++index) {
        const std::int32_t id = records[index].*SheetKind<Record>::id;
        if (id > 0) {
            ++sheets;
            greatest = std::max(greatest, id);
        }
    }
    if (greatestId)
        *greatestId = greatest;
    return sheets;
}

// The index of the sheet with that id, or -1.
template <class Record>
std::int32_t SheetIndex(txeDocument* document, std::int32_t id)
{
    // Ids of 0 and below are refused before the search: a negative one would otherwise find a
    // record made from a sheet, and 0 a record that belongs to none.
    if (id <= 0)
        return -1;
    const txeMemory table = SheetKind<Record>::Table(document);
    const std::int32_t count = txeGetRecordCount(table);
    txeMemoryUse<Record> records(table);
    for (std::int32_t index = 0; index < count; ++index) {
        if (records[index].*SheetKind<Record>::id == id)
            return index;
    }
    return -1;
}

// Copies the sheet out, so the caller holds no pointer into the table. When the id is unknown the
// output record is left untouched.
template <class Record>
std::int32_t GetSheet(txeMemory handle, std::int32_t id, Record* sheet)
{
    Document document(handle);
    const std::int32_t index = SheetIndex<Record>(document.get(), id);
    if (index < 0)
        return 0;
    txeGetRecord(SheetKind<Record>::Table(document.get()), index, sheet);
    return 1;
}

// Takes the sheet by value because its flags and id are overwritten before it is stored. The
// caller gets the id and not the table index that the adding call returns, since every later
// lookup goes by id.
template <class Record>
std::int32_t NewSheet(txeDocument* document, Record sheet)
{
    std::int32_t greatest = 0;
    CountSheets<Record>(document, &greatest);
    // One past the greatest id and not the number of sheets plus one: with ids 1 and 4 left, the
    // new sheet gets 5, while counting would give 3 and could in time meet an id in use.
    const std::int32_t id = greatest + 1;
    // The flag and the id must be in the record before it is added, as the adding call is given
    // the finished sheet.
    sheet.recordFlags |= kTxeStoreAsSheet;
    sheet.*SheetKind<Record>::id = id;
    SheetKind<Record>::Add(document, kTxeNewSheetNotice, &sheet);
    ++document->changeCounter;
    return id;
}

// The definition's own fields (all before the record flags) with the stored sheet's flags, uses and id.
template <class Record>
Record Redefined(const Record& stored, const Record& definition)
{
    // The caller's definition may carry any id, flags or use count, for instance when it was
    // copied from another record. Those three describe the stored entry, which stays at its index,
    // and so they come from there.
    Record sheet = definition;
    sheet.recordFlags = stored.recordFlags;
    sheet.useCount = stored.useCount;
    sheet.*SheetKind<Record>::id = stored.*SheetKind<Record>::id;
    return sheet;
}

// A record made from the sheet takes the new definition in the fields where it still equals the old one.
template <class Record>
void FollowSheet(Record* record, const Record& oldSheet, const Record& newSheet)
{
    // The mask starts as zero bytes, and the comparison then marks the fields in which the record
    // equals the old sheet. If the sheet goes from size 12 to 14, a record still at 12 becomes 14,
    // while one set locally to 18 stays at 18.
    Record unchanged;
    std::memset(static_cast<void*>(&unchanged), 0, sizeof unchanged);
    txeCompareRecords(&oldSheet, record, &unchanged, SheetKind<Record>::kind, txeMaskMarks::Equalities);
    // The record's own bookkeeping is taken out of the mask, even where it happens to equal the
    // sheet's. Copying the id would turn the record into a second sheet, and copying the use count
    // would lose its own uses.
    unchanged.*SheetKind<Record>::id = 0;
    unchanged.recordFlags = 0;
    unchanged.useCount = 0;
    txeCopyMaskedFields(record, &newSheet, &unchanged, sizeof *record);
}

// Small capitals are derived from the style: when that changes, the style's uses move to the new derived record.
void RederiveSmallCaps(txeDocument* document, txeStyleRecord* style, const txeStyleRecord& before)
{
    if (style->styleValues[kTxeSmallCapsValue] == 0)
        return;
    // Called after the style has its new fields and measures, because the derived record is made
    // from them.
    const std::uint16_t derived = txeAddScaledStyle(document, kTxeSetRecordNotice, style);
    const bool hadSmallCaps = before.styleValues[kTxeSmallCapsValue] != 0;
    if (hadSmallCaps && derived == before.smallCapsIndex)
        return;
    // Opened only after the derived style was added, since adding can grow the table and move its
    // records.
    txeMemoryUse<txeStyleRecord> styles(document->styles);
    if (hadSmallCaps)
        styles[before.smallCapsIndex].useCount -= style->useCount;
    // Each use of the style is also a use of its derived record. With 3 uses and a move from
    // derived record 7 to 9, record 7 loses 3 and record 9 gains 3; a style that had no small
    // capitals before has only the gain.
    styles[derived].useCount += style->useCount;
    style->smallCapsIndex = derived;
}

// Rewrites each record that carries the negated id, in its own place, so runs that refer to it by
// index need no change. It needs the sheet as it was before the change to tell local changes from
// inherited values.
template <class Record>
void UpdateMadeFrom(txeDocument* document, std::int32_t id, const Record& oldSheet, const Record& newSheet)
{
    const txeMemory table = SheetKind<Record>::Table(document);
    // The count is read again on each pass, because deriving small capitals can add styles to the
    // table being walked.
    for (std::int32_t index = 0; index < txeGetRecordCount(table); ++index) {
        Record record;
        txeGetRecord(table, index, &record);
        if (record.*SheetKind<Record>::id != -id)
            continue;
        if constexpr (std::is_same_v<Record, txeStyleRecord>) {
            // A style that carries an embedded object does not follow the sheet and keeps all its
            // fields.
            if (record.refWords[kTxeEmbedReferenceWord] != 0)
                continue;
            const txeStyleRecord before = record;
            FollowSheet(&record, oldSheet, newSheet);
            // Measured before small capitals are derived: the new fields may bring another font or
            // size, and the derived record must start from the new measures.
            txeMeasureStyle(document, &record);
            RederiveSmallCaps(document, &record, before);
        } else {
            FollowSheet(&record, oldSheet, newSheet);
        }
        // The work is done on a copy and the table opened just for the write, so no pointer into
        // it is held while styles are being added.
        txeMemoryUse<Record> records(table);
        records[index] = record;
    }
}

// Redefines one sheet; an unknown id changes nothing. A font index below 0 leaves the font of the
// definition, and for paragraphs the index is not looked at.
template <class Record>
void ChangeSheet(txeDocument* document, std::int32_t id, const Record& definition, std::int32_t fontIndex,
                 txeDrawMode drawMode)
{
    const std::int32_t index = SheetIndex<Record>(document, id);
    if (index < 0)
        return;
    const txeMemory table = SheetKind<Record>::Table(document);
    // Kept as it was, since the records made from the sheet are compared with it after the table
    // already holds the new one.
    Record oldSheet;
    txeGetRecord(table, index, &oldSheet);
    Record sheet = Redefined(oldSheet, definition);
    if constexpr (std::is_same_v<Record, txeStyleRecord>) {
        if (fontIndex >= 0)
            sheet.fontIndex = static_cast<std::int16_t>(fontIndex);
        txeMeasureStyle(document, &sheet);
    }
    {
        // The inner scope ends this use of the table before the records made from the sheet are
        // updated, which can add styles.
        txeMemoryUse<Record> records(table);
        records[index] = sheet;
    }
    UpdateMadeFrom(document, id, oldSheet, sheet);
    // Cleaning up comes after the last use of the index found above and before the runs are
    // searched, so the range is taken from the tables in their final state.
    txeCleanUp(document,
               std::is_same_v<Record, txeStyleRecord> ? txeRecordTables::Styles : txeRecordTables::Paragraphs);
    ++document->changeCounter;
    txeOffsetPair range;
    // A sheet that no run uses changes no text, so there is nothing to lay out or redraw.
    if (!txeStyleSheetRange(document, std::is_same_v<Record, txeParRecord>, id, &range))
        return;
    // The layout is marked as out of date in every draw mode; the mode only decides whether the
    // redraw follows at once.
    txeInvalidateRange(document, range.start, range.end);
    if (drawMode != kTxeDrawNone)
        txeRedrawChange(document, 0, -1, drawMode);
}

// Applying a sheet sets every field, while the set step keeps what a run must keep.
class ApplyingSheet {
public:
    explicit ApplyingSheet(txeDocument* document) : mDocument(document), mWas(document->attributes2)
    {
        document->attributes2 |= kTxeApplyingSheet;
    }
    ~ApplyingSheet()
    {
        // Puts back this one bit as it was and leaves changes to the other attributes made in the
        // meantime. If the bit was already set on entry, it stays set, so nested uses do not end
        // the outer one.
        mDocument->attributes2 = (mDocument->attributes2 & ~kTxeApplyingSheet) | (mWas & kTxeApplyingSheet);
    }
    ApplyingSheet(const ApplyingSheet&) = delete;
    ApplyingSheet& operator=(const ApplyingSheet&) = delete;

private:
    txeDocument* mDocument;
    std::uint32_t mWas;
};

// Begins with every bit set and lets txeSettableMask narrow it, the same filter that a caller's
// mask passes through in txeFindMatchingStyleSheet.
template <class Record>
Record AllFields()
{
    Record mask;
    std::memset(static_cast<void*>(&mask), 0xFF, sizeof mask);
    return txeSettableMask(mask);
}

} // namespace

std::int32_t txeGetStyleSheet(txeMemory document, std::int32_t id, txeStyleRecord* sheet)
{
    return GetSheet(document, id, sheet);
}

std::int32_t txeGetParStyleSheet(txeMemory document, std::int32_t id, txeParRecord* sheet)
{
    return GetSheet(document, id, sheet);
}

std::int32_t txeCountStyleSheets(txeMemory handle, std::int32_t* greatestId)
{
    return CountSheets<txeStyleRecord>(Document(handle).get(), greatestId);
}

std::int32_t txeCountParStyleSheets(txeMemory handle, std::int32_t* greatestId)
{
    return CountSheets<txeParRecord>(Document(handle).get(), greatestId);
}

std::int32_t txeNewStyleSheet(txeMemory handle, const txeStyleRecord* style, txeFontRecord* font)
{
    Document document(handle);
    txeStyleRecord sheet = *style;
    if (font) {
        // A negative index means that no font was stored, and the sheet then keeps the font index
        // of the given style.
        const std::int32_t fontIndex = txeAddFont(document.get(), font);
        if (fontIndex >= 0)
            sheet.fontIndex = static_cast<std::int16_t>(fontIndex);
    }
    return NewSheet(document.get(), sheet);
}

std::int32_t txeNewParStyleSheet(txeMemory handle, const txeParRecord* paragraph)
{
    Document document(handle);
    return NewSheet(document.get(), *paragraph);
}

void txeChangeStyleSheet(txeMemory handle, std::int32_t id, const txeStyleRecord* definition, txeFontRecord* font,
                         txeDrawMode drawMode)
{
    Document document(handle);
    const std::int32_t fontIndex = font ? txeAddFont(document.get(), font) : -1;
    ChangeSheet(document.get(), id, *definition, fontIndex, drawMode);
}

void txeChangeParStyleSheet(txeMemory handle, std::int32_t id, const txeParRecord* definition,
                            txeDrawMode drawMode)
{
    Document document(handle);
    ChangeSheet(document.get(), id, *definition, -1, drawMode);
}

void txeApplyStyleSheet(txeMemory handle, const txeOffsetPair* range, std::int32_t id, txeDrawMode drawMode)
{
    Document document(handle);
    txeStyleRecord sheet;
    if (!GetSheet(handle, id, &sheet))
        return;
    const txeStyleRecord mask = AllFields<txeStyleRecord>();
    // Declared after the lookup, so an unknown id returns without touching the attribute. It is
    // destroyed before the document use ends, while the record it writes to is still held.
    ApplyingSheet applying(document.get());
    txeSetStyleFields(document.get(), range, &sheet, &mask, drawMode);
}

void txeApplyParStyleSheet(txeMemory handle, const txeOffsetPair* range, std::int32_t id, txeDrawMode drawMode)
{
    Document document(handle);
    txeParRecord sheet;
    if (!GetSheet(handle, id, &sheet))
        return;
    const txeParRecord mask = AllFields<txeParRecord>();
    ApplyingSheet applying(document.get());
    txeSetParFields(document.get(), range, &sheet, &mask, drawMode);
}

std::int32_t txeGetParStyleSheetAt(txeMemory document, const txeOffsetPair* range, std::int32_t* id)
{
    txeParRecord values;
    txeParRecord mask;
    // The mask tells which values are the same throughout the range, so its id field is the
    // answer. The sign is dropped because a paragraph made from a sheet holds the negated id.
    txeGetParInfo(document, range, txeInfoMask::SameThroughout, &values, &mask);
    *id = std::abs(values.parStyleSheetId);
    return mask.parStyleSheetId != 0 ? 1 : 0;
}

std::int32_t txeFindMatchingStyleSheet(txeMemory handle, const txeStyleRecord* values, const txeStyleRecord* given)
{
    Document document(handle);
    txeStyleRecord mask = given ? txeSettableMask(*given) : AllFields<txeStyleRecord>();
    // Measures, the sheet id and the reference words are left out even when the caller's mask
    // includes them, as two styles that look alike can differ there.
    mask.ascent = mask.descent = mask.leading = 0;
    mask.styleSheetId = 0;
    mask.faceBits = mask.styleAux8 = 0;
    std::fill(mask.refWords, mask.refWords + 3, 0u);
    const std::int32_t count = txeGetRecordCount(document->styles);
    txeMemoryUse<txeStyleRecord> styles(document->styles);
    for (std::int32_t index = 0; index < count; ++index) {
        const txeStyleRecord& style = styles[index];
        // Only sheets are candidates, not the records made from them. The lowest table index wins
        // when several match.
        if (style.styleSheetId > 0 && (style.styleSheetId & kSheetIdLowHalf) != 0 &&
            txeMatchMasked(&style, values, &mask, nullptr, sizeof style))
            return style.styleSheetId;
    }
    return 0;
}

// Gives one enclosing range and not a list: runs 0 to 10 and 25 to 40 made from the sheet give 0
// to 40, with the unrelated text between them included.
bool txeStyleSheetRange(txeDocument* document, bool paragraphs, std::int32_t id, txeOffsetPair* range)
{
    const txeMemory runs = paragraphs ? document->paragraphRuns : document->styleRuns;
    const std::int32_t count = txeGetRecordCount(runs);
    bool found = false;
    *range = {};
    // A run ends where the next one starts, so the last record only serves as an end and is not
    // examined itself.
    for (std::int32_t index = 0; index + 1 < count; ++index) {
        txeRun run;
        txeRun next;
        txeGetRecord(runs, index, &run);
        txeGetRecord(runs, index + 1, &next);
        std::int32_t sheetId = 0;
        if (paragraphs) {
            txeParRecord paragraph;
            txeGetRecord(document->paragraphs, run.runIndex, &paragraph);
            sheetId = paragraph.parStyleSheetId;
        } else {
            txeStyleRecord style;
            txeGetRecord(document->styles, run.runIndex, &style);
            sheetId = style.styleSheetId;
        }
        // The absolute value takes in runs that refer to the sheet record itself as well as to
        // records made from it.
        if (std::abs(sheetId) != id)
            continue;
        const txeOffsetPair covered{run.runStart, std::min(next.runStart, document->textSize)};
        *range = found ? txeOffsetPair{std::min(range->start, covered.start), std::max(range->end, covered.end)}
                       : covered;
        found = true;
    }
    return found;
}
