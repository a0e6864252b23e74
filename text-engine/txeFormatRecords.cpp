/*
 * Keeps the style, paragraph and font tables free of duplicates and provides the masked compare
 * and copy on their records. Tables of field groups describe each record's layout, and the
 * comparing, masking and matching code walks those groups instead of whole structs. Adding a style
 * or paragraph first brings it into the form it would be stored in, then searches the table, and
 * appends only when no equal record exists. Sheets keep a positive id while other records carry it
 * negated, which lets a lookup by positive id find the sheet itself. Table searches that return a
 * pointer leave the table in use for the caller to release.
 */
#include "text-engine/txeFormatRecords.h"

#include "Core/Common/base/OBException.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeMemory.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>

namespace {

// A run of equal-width fields inside a record.
struct FieldGroup {
    // Byte offset from the start of the record; count and width then give the extent, so 51 fields
    // of 2 bytes cover 102 bytes.
    std::size_t offset;
    std::size_t count;
    std::size_t width;
    std::size_t Bytes() const { return count * width; }
};

constexpr std::size_t kPointer = sizeof(void*);

// The compared groups of each kind, in order, then the stored-only tail (record flags and use count).
constexpr FieldGroup kStyleCompared[] = {
    {offsetof(txeStyleRecord, fontIndex), 51, 2},
    {offsetof(txeStyleRecord, styleFlags), 28, 4},
    {offsetof(txeStyleRecord, styleProcs), 17, kPointer},
};
// Adds record flags and use count, which copying and matching by mask must reach but equality must
// ignore.
constexpr FieldGroup kStyleAll[] = {
    kStyleCompared[0], kStyleCompared[1], kStyleCompared[2], {offsetof(txeStyleRecord, recordFlags), 2, 4}};
constexpr FieldGroup kParCompared[] = {
    {offsetof(txeParRecord, alignment), 8, 2},
    {offsetof(txeParRecord, tabs), 156, 4},
    {offsetof(txeParRecord, parProcs), 6, kPointer},
};
constexpr FieldGroup kParAll[] = {
    kParCompared[0], kParCompared[1], kParCompared[2], {offsetof(txeParRecord, recordFlags), 2, 4}};
// Each name is one field of full width, so a mask marks a name as a whole.
constexpr FieldGroup kFontNames[] = {
    {offsetof(txeFontRecord, fontName), 1, kTxeFontNameBytes},
    {offsetof(txeFontRecord, altFontName), 1, kTxeFontNameBytes},
};
constexpr FieldGroup kFontFields[] = {
    {offsetof(txeFontRecord, fontFlags), 6, 2},
    {offsetof(txeFontRecord, fontCode), 11, 4},
};
constexpr FieldGroup kFontAll[] = {kFontNames[0], kFontNames[1], kFontFields[0], kFontFields[1]};

// The counts above are written by hand; these checks stop the build when a group no longer ends at
// its expected last field.
static_assert(offsetof(txeStyleRecord, backColor) + sizeof(txeColor) == 51 * 2);
static_assert(offsetof(txeStyleRecord, styleAux15) + 4 == offsetof(txeStyleRecord, styleFlags) + 28 * 4);
static_assert(offsetof(txeParRecord, parAux18) + 4 == offsetof(txeParRecord, tabs) + 156 * 4);
static_assert(offsetof(txeFontRecord, fontAux3) + 4 == offsetof(txeFontRecord, fontCode) + 11 * 4);
// Bits of the record flags that survive storing: 0x1021 becomes 0x1000.
constexpr std::uint32_t kKeptRecordFlags = 0xF000;
constexpr int kSmallCapsPercent = 75;
constexpr int kFirstSmallCapsClearedValue = 15;
// The top four bits are left out of the test, so they may hold anything in a byte code.
constexpr std::uint32_t kByteCodeBits = 0x0FFFFF00;

const std::uint8_t* Bytes(const void* record)
{
    return static_cast<const std::uint8_t*>(record);
}

std::uint8_t* Bytes(void* record)
{
    return static_cast<std::uint8_t*>(record);
}

// The groups of a record of that many bytes; any other length is one group of 16-bit halves.
std::span<const FieldGroup> GroupsForLength(std::int32_t length, FieldGroup& plain)
{
    // The length alone selects the layout, so a buffer that happens to have a record's size is
    // treated as that record. The plain group belongs to the caller because the returned span
    // points at it.
    if (length == sizeof(txeStyleRecord))
        return kStyleAll;
    if (length == sizeof(txeParRecord))
        return kParAll;
    if (length == sizeof(txeFontRecord))
        return kFontAll;
    // An odd length is rounded down: 7 bytes give 3 halves, and the last byte is not visited.
    plain = {0, static_cast<std::size_t>(length / 2), 2};
    return {&plain, 1};
}

// Calls visit(offset) for every 16-bit half of the groups that lies inside the length.
template <class Visit>
void ForEachHalf(std::int32_t length, Visit&& visit)
{
    FieldGroup plain{};
    for (const FieldGroup& group : GroupsForLength(length, plain)) {
        for (std::size_t at = group.offset; at < group.offset + group.Bytes(); at += 2) {
            if (at + 2 <= static_cast<std::size_t>(length))
                visit(at);
        }
    }
}

// Copying the bytes out avoids any alignment demand on the record's address.
std::uint16_t Half(const void* record, std::size_t offset)
{
    std::uint16_t half;
    std::memcpy(&half, Bytes(record) + offset, sizeof half);
    return half;
}

// Bytes between the groups, such as padding, take no part, so two records with equal fields match
// whatever those bytes hold.
bool GroupsEqual(const void* a, const void* b, std::span<const FieldGroup> groups)
{
    for (const FieldGroup& group : groups) {
        if (std::memcmp(Bytes(a) + group.offset, Bytes(b) + group.offset, group.Bytes()) != 0)
            return false;
    }
    return true;
}

// Touches the mask in one direction only: it either fills equal fields with ones or clears
// differing ones, and leaves the rest as found. Results can thus build up: start with a mask of
// all ones, clear against several records in turn, and what remains set is common to them all.
void CompareGroups(const void* a, const void* b, void* mask, std::span<const FieldGroup> groups, bool setEqual)
{
    for (const FieldGroup& group : groups) {
        for (std::size_t field = 0; field < group.count; ++field) {
            const std::size_t at = group.offset + field * group.width;
            const bool equal = std::memcmp(Bytes(a) + at, Bytes(b) + at, group.width) == 0;
            if (equal && setEqual)
                std::memset(Bytes(mask) + at, 0xFF, group.width);
            else if (!equal && !setEqual)
                std::memset(Bytes(mask) + at, 0, group.width);
        }
    }
}

// Same marking rule as CompareGroups, but names are compared by their characters, since bytes
// behind the end of a name may differ.
void CompareFontNames(const txeFontRecord& a, const txeFontRecord& b, txeFontRecord& mask, bool setEqual)
{
    std::uint8_t* names[] = {mask.fontName, mask.altFontName};
    for (int which = 0; which < 2; ++which) {
        const bool equal = txeSameFontName(a, b, which);
        if (equal && setEqual)
            std::memset(names[which], 0xFF, kTxeFontNameBytes);
        else if (!equal && !setEqual)
            std::memset(names[which], 0, kTxeFontNameBytes);
    }
}

// A name's characters, whichever form it is kept in.
std::span<const std::uint8_t> NameCharacters(const std::uint8_t* name, bool zeroTerminated)
{
    // Both forms are bounded by the field: a missing terminator ends at the field size, and a
    // length byte that is too large is cut to the room behind it.
    if (zeroTerminated)
        return {name, static_cast<std::size_t>(strnlen(reinterpret_cast<const char*>(name), kTxeFontNameBytes))};
    return {name + 1, std::min<std::size_t>(name[0], kTxeFontNameBytes - 1)};
}

// Each name has its own form flag, so one record can mix the two forms.
std::span<const std::uint8_t> FontName(const txeFontRecord& font, int which)
{
    return which == 0 ? NameCharacters(font.fontName, font.fontFlags & kTxeFontNameTerminated)
                      : NameCharacters(font.altFontName, font.fontFlags & kTxeFontAltNameTerminated);
}

// Zero and negative ids stay as they are, so applying this twice gives the same result as once.
void NegateSheetId(std::int32_t& sheetId)
{
    if (sheetId > 0)
        sheetId = -sheetId;
}

// Works on a copy, giving the id the record would have in the table; otherwise a positive id would
// never match its stored, negated twin.
template <class Record>
Record NormalisedForStore(const Record& record, std::int32_t Record::*sheetId)
{
    Record normal = record;
    if (!(normal.recordFlags & kTxeStoreAsSheet))
        NegateSheetId(normal.*sheetId);
    return normal;
}

// Takes a zero-based start but returns a one-based position, with 0 for no match. A match at index
// 4 returns 5, which can be passed back as the start to look for the next one.
template <class Record>
std::int32_t FindEqual(txeMemory table, const Record& record, std::int32_t first)
{
    const std::int32_t count = txeGetRecordCount(table);
    txeMemoryUse<Record> records(table);
    for (std::int32_t index = std::max(first, 0); index < count; ++index) {
        if (txeRecordsEqual(records[index], record))
            return index + 1;
    }
    return 0;
}

// Finishes a stored copy: sheets keep their id and an extra use, other records carry the negated id.
template <class Record>
void SettleStored(Record& stored, std::int32_t Record::*sheetId)
{
    // The sheet flag has to be read before the mask below reduces the record flags.
    if (stored.recordFlags & kTxeStoreAsSheet)
        stored.useCount = 1;
    else
        NegateSheetId(stored.*sheetId);
    stored.recordFlags &= kKeptRecordFlags;
}

// The left indent is settled first because the first-line limit depends on it: left 100 with first
// -150 becomes -100, so the first line never starts left of zero.
void ClampIndents(txeParRecord& paragraph)
{
    paragraph.leftIndent = std::max(paragraph.leftIndent, 0);
    paragraph.rightIndent = std::max(paragraph.rightIndent, 0);
    if (paragraph.leftIndent + paragraph.firstIndent < 0)
        paragraph.firstIndent = -paragraph.leftIndent;
}

// Builds the reduced style used for small caps. The flag and use count are cleared, so it is
// stored as an ordinary record and not as a sheet.
txeStyleRecord SmallCapsOf(const txeStyleRecord& style)
{
    txeStyleRecord derived = style;
    // A value of -1 selects the default percentage; other values are the percentage itself.
    const int percent = style.styleValues[kTxeSmallCapsValue] == -1 ? kSmallCapsPercent
                                                                     : style.styleValues[kTxeSmallCapsValue];
    // The range includes the small caps value, so the derived style does not ask for small caps
    // again.
    for (int value = kFirstSmallCapsClearedValue; value <= kTxeSmallCapsValue; ++value)
        derived.styleValues[value] = 0;
    // The size has its whole points in the upper 16 bits. Fractions are dropped before and after
    // scaling: 12 points at 75 percent give 9, and 10 points give 7.
    derived.pointSize = ((style.pointSize >> 16) * percent / 100) << 16;
    derived.useCount = 0;
    derived.recordFlags = 0;
    derived.styleSheetId = 0;
    return derived;
}

// A hit returns a pointer into the table and leaves the table in use, so the caller must release
// it. A miss releases it here, and id 0 returns before it is taken.
template <class Record>
Record* FindSheet(txeMemory table, std::int32_t Record::*sheetId, std::int32_t id, std::uint16_t* index)
{
    if (id == 0)
        return nullptr;
    const std::int32_t count = txeGetRecordCount(table);
    auto* records = static_cast<Record*>(txeUseMemory(table));
    for (std::int32_t at = 0; at < count; ++at) {
        if (records[at].*sheetId == id) {
            if (index)
                *index = static_cast<std::uint16_t>(at);
            return &records[at];
        }
    }
    txeUnuseMemory(table);
    return nullptr;
}

// Zero in the sheet means the sheet says nothing about that field, so a sheet cannot force a value
// to zero or a colour to its default.
void MergeSheet(txeStyleRecord& result, const txeStyleRecord& sheet)
{
    if (sheet.fontIndex != 0)
        result.fontIndex = sheet.fontIndex;
    for (int value = 0; value < 32; ++value) {
        const std::int16_t given = sheet.styleValues[value];
        if (value == kTxeSheetValue || given == 0)
            continue;
        // A sheet value of -1 inverts what the style has: 0 becomes -1 and -1 becomes 0, so an
        // on/off attribute is toggled instead of set.
        result.styleValues[value] = given == -1 ? static_cast<std::int16_t>(~result.styleValues[value]) : given;
    }
    for (std::int32_t txeStyleRecord::*field :
         {&txeStyleRecord::pointSize, &txeStyleRecord::styleAux9, &txeStyleRecord::scaledValue1,
          &txeStyleRecord::scaledValue2, &txeStyleRecord::spaceExtra, &txeStyleRecord::charExtra}) {
        if (sheet.*field != 0)
            result.*field = sheet.*field;
    }
    if (sheet.textColor != txeColor{})
        result.textColor = sheet.textColor;
    if (sheet.backColor != txeColor{})
        result.backColor = sheet.backColor;
}

} // namespace

// Fills the record byte by byte, so 0 gives an empty record or mask and 0xFF a mask that selects
// everything.
void txeInitStyleInfo(txeStyleRecord* style, std::uint8_t value)
{
    std::memset(static_cast<void*>(style), value, sizeof *style);
}

void txeInitParInfo(txeParRecord* paragraph, std::uint8_t value)
{
    std::memset(static_cast<void*>(paragraph), value, sizeof *paragraph);
}

// Record flags and use count are not compared, so a stored record still equals a fresh one that
// has not been counted yet.
bool txeRecordsEqual(const txeStyleRecord& a, const txeStyleRecord& b)
{
    return GroupsEqual(&a, &b, kStyleCompared);
}

bool txeRecordsEqual(const txeParRecord& a, const txeParRecord& b)
{
    return GroupsEqual(&a, &b, kParCompared);
}

void txeCompareRecords(const void* oldRecord, const void* newRecord, void* mask, std::int16_t kind,
                       txeMaskMarks setEqual)
{
    switch (kind) {
    case kTxeStyleKind:
        CompareGroups(oldRecord, newRecord, mask, kStyleCompared, setEqual == txeMaskMarks::Equalities);
        return;
    case kTxeParKind:
        CompareGroups(oldRecord, newRecord, mask, kParCompared, setEqual == txeMaskMarks::Equalities);
        return;
    case kTxeFontKind:
        CompareFontNames(*static_cast<const txeFontRecord*>(oldRecord),
                         *static_cast<const txeFontRecord*>(newRecord), *static_cast<txeFontRecord*>(mask),
                         setEqual == txeMaskMarks::Equalities);
        CompareGroups(oldRecord, newRecord, mask, kFontFields, setEqual == txeMaskMarks::Equalities);
        return;
    default:
        // A negative kind gives a byte length for plain 4-byte words: -12 compares three words,
        // and -10 compares two and ignores the last two bytes. Other unknown kinds leave the mask
        // alone.
        if (kind < 0) {
            const FieldGroup words{0, static_cast<std::size_t>(-kind) / 4, 4};
            CompareGroups(oldRecord, newRecord, mask, {&words, 1}, setEqual == txeMaskMarks::Equalities);
        }
    }
}

// A half is copied whole as soon as its mask half is nonzero; the mask's single bits do not
// matter. The old value is compared before it is overwritten, so the result tells whether the
// destination really changed.
bool txeCopyMaskedFields(void* destination, const void* source, const void* mask, std::int32_t length)
{
    bool changed = false;
    ForEachHalf(length, [&](std::size_t at) {
        if (Half(mask, at) == 0)
            return;
        const std::uint16_t value = Half(source, at);
        changed = changed || Half(destination, at) != value;
        std::memcpy(Bytes(destination) + at, &value, sizeof value);
    });
    return changed;
}

// Answers one of two questions: with values, whether all selected halves equal them; without,
// whether any selected half is nonzero. If the mask selects nothing, the first gives true and the
// second false.
bool txeMatchMasked(const void* record, const void* values, const void* mask, const void* andMask,
                    std::int32_t length)
{
    bool allEqual = true;
    bool anySet = false;
    ForEachHalf(length, [&](std::size_t at) {
        if (mask && Half(mask, at) == 0)
            return;
        std::uint16_t half = Half(record, at);
        // Only the record's side is reduced, so a value with bits outside the andMask cannot
        // match.
        if (andMask)
            half &= Half(andMask, at);
        if (values)
            allEqual = allEqual && half == Half(values, at);
        else
            anySet = anySet || half != 0;
    });
    return values ? allEqual : anySet;
}

bool txeSameFontName(const txeFontRecord& a, const txeFontRecord& b, int which)
{
    const auto first = FontName(a, which);
    const auto second = FontName(b, which);
    return std::equal(first.begin(), first.end(), second.begin(), second.end());
}

// True when bits 8 to 27 are clear: 0xFF passes and 0x100 does not.
bool txeIsByteCode(std::int32_t value)
{
    return (static_cast<std::uint32_t>(value) & kByteCodeBits) == 0;
}

// Searches with a normalised copy and leaves the caller's record unchanged. The result is
// one-based, as in FindEqual, so callers subtract 1.
std::int32_t txeFindEqualRecord(txeMemory table, const void* record, std::int32_t first, std::int16_t kind)
{
    if (kind == kTxeStyleKind)
        return FindEqual(table, NormalisedForStore(*static_cast<const txeStyleRecord*>(record),
                                                   &txeStyleRecord::styleSheetId),
                         first);
    OB_ASSERT(kind == kTxeParKind, "text-engine/txeFormatRecords");
    return FindEqual(table,
                     NormalisedForStore(*static_cast<const txeParRecord*>(record), &txeParRecord::parStyleSheetId),
                     first);
}

txeFontRecord txeFontOfStyle(txeDocument* document, const txeStyleRecord& style)
{
    txeFontRecord font;
    // A negative index, such as the -1 of a style without a font, falls back to the first font.
    txeGetRecord(document->fonts, std::max<std::int32_t>(style.fontIndex, 0), &font);
    return font;
}

void txeMeasureStyle(txeDocument* document, txeStyleRecord* style)
{
    if (!style->styleProcs.measure)
        return;
    txeFontRecord font = txeFontOfStyle(document, *style);
    style->styleProcs.measure(document, style, &font);
}

// Appends without searching, so callers look for an equal record first. The style must already
// carry its procedures, because recordCreated is called without a check.
std::uint16_t txeAppendStyle(txeDocument* document, std::int32_t notice, const txeStyleRecord* style)
{
    const txeMemory table = document->styles;
    txeMemoryUse<txeStyleRecord> records(table);
    const std::int32_t index = txeGetRecordCount(table);
    auto* stored = static_cast<txeStyleRecord*>(txeAppendRecords(table, 1, txeClearRecords::No));
    *stored = *style;
    stored->useCount = 0;
    // Called on the stored copy before SettleStored, so the procedure still sees the full record
    // flags.
    stored->styleProcs.recordCreated(document, stored, notice);
    SettleStored(*stored, &txeStyleRecord::styleSheetId);
    return static_cast<std::uint16_t>(index);
}

std::uint16_t txeAddScaledStyle(txeDocument* document, std::int32_t notice, const txeStyleRecord* style)
{
    txeStyleRecord derived = SmallCapsOf(*style);
    // Measuring comes before the search because it can alter the style, and the table holds styles
    // that were measured.
    txeMeasureStyle(document, &derived);
    const std::int32_t found = txeFindEqualRecord(document->styles, &derived, 0, kTxeStyleKind);
    return found ? static_cast<std::uint16_t>(found - 1) : txeAppendStyle(document, notice, &derived);
}

// Works on the caller's record directly: procedures, measurements, sheet id and small caps index
// may all have changed on return, even when an existing style is found.
std::uint16_t txeAddStyle(txeDocument* document, std::int32_t notice, txeStyleRecord* style)
{
    // A missing measure procedure replaces the whole set of procedures, not just that one.
    if (!style->styleProcs.measure)
        style->styleProcs = document->globals->defaultStyleProcs;
    txeMeasureStyle(document, style);
    if (!(style->recordFlags & kTxeStoreAsSheet))
        NegateSheetId(style->styleSheetId);
    // The derived index is settled before the search: a stale one copied from another record would otherwise make
    // an equal record look different and be stored twice.
    const bool smallCaps = style->styleValues[kTxeSmallCapsValue] != 0;
    style->smallCapsIndex = smallCaps ? txeAddScaledStyle(document, notice, style) : 0;
    if (const std::int32_t found = txeFindEqualRecord(document->styles, style, 0, kTxeStyleKind))
        return static_cast<std::uint16_t>(found - 1);
    // Reached only when the sheet is really new, so finding an existing sheet does not count the
    // derived style again. The temporary use of the table ends with the statement, before the
    // append.
    if (smallCaps && (style->recordFlags & kTxeStoreAsSheet))
        ++txeMemoryUse<txeStyleRecord>(document->styles)[style->smallCapsIndex].useCount;
    return txeAppendStyle(document, notice, style);
}

// The caller's sheet id may be negated, but its indents stay as given; clamping happens on the
// search copy and on the stored record.
std::uint16_t txeAddPar(txeDocument* document, std::int32_t notice, txeParRecord* paragraph)
{
    if (!(paragraph->recordFlags & kTxeStoreAsSheet))
        NegateSheetId(paragraph->parStyleSheetId);
    // Searching with the indents as they would be stored keeps a record that needed clamping from being stored
    // twice.
    txeParRecord clamped = *paragraph;
    ClampIndents(clamped);
    if (const std::int32_t found = txeFindEqualRecord(document->paragraphs, &clamped, 0, kTxeParKind))
        return static_cast<std::uint16_t>(found - 1);
    const txeMemory table = document->paragraphs;
    txeMemoryUse<txeParRecord> records(table);
    const std::int32_t index = txeGetRecordCount(table);
    auto* stored = static_cast<txeParRecord*>(txeAppendRecords(table, 1, txeClearRecords::No));
    *stored = *paragraph;
    stored->useCount = 0;
    ClampIndents(*stored);
    stored->parProcs.recordCreated(document, stored, notice);
    SettleStored(*stored, &txeParRecord::parStyleSheetId);
    return static_cast<std::uint16_t>(index);
}

// The hook runs first, so both the empty test and the search use the names it leaves behind.
std::int32_t txeAddFont(txeDocument* document, txeFontRecord* font)
{
    if (document->hooks.FontHook)
        document->hooks.FontHook(document, font);
    // A first byte of 0 means an empty name in either form, as a terminator or as a length. With
    // both names empty nothing is stored.
    if (font->fontName[0] == 0 && font->altFontName[0] == 0)
        return -1;
    const txeMemory table = document->fonts;
    const std::int32_t count = txeGetRecordCount(table);
    txeMemoryUse<txeFontRecord> fonts(table);
    for (std::int32_t index = 0; index < count; ++index) {
        // Only the two names decide; a font with equal names but other flags or codes gets the
        // existing index, and its own fields are dropped.
        if (txeSameFontName(fonts[index], *font, kTxeFontNameIndex) &&
            txeSameFontName(fonts[index], *font, kTxeAltFontNameIndex))
            return index;
    }
    *static_cast<txeFontRecord*>(txeAppendRecords(table, 1, txeClearRecords::No)) = *font;
    // The count taken before the append is the index of the new font.
    return count;
}

// When the result is not null, the caller must release the styles table after its last use of the
// pointer.
txeStyleRecord* txeFindStyleSheet(txeDocument* document, std::int32_t sheetId, std::uint16_t* index)
{
    return FindSheet(document->styles, &txeStyleRecord::styleSheetId, sheetId, index);
}

// The same duty applies to the paragraphs table.
txeParRecord* txeFindParStyleSheet(txeDocument* document, std::int32_t sheetId, std::uint16_t* index)
{
    return FindSheet(document->paragraphs, &txeParRecord::parStyleSheetId, sheetId, index);
}

void txeResolveStyle(txeDocument* document, const txeStyleRecord* style, txeStyleRecord* result,
                     txeFontRecord* font, std::int32_t sheetId)
{
    *result = *style;
    // An explicit sheet id takes precedence over the one in the style; if both are 0, nothing is
    // merged.
    const std::int32_t id = sheetId != 0 ? sheetId : style->styleValues[kTxeSheetValue];
    if (const txeStyleRecord* sheet = txeFindStyleSheet(document, id, nullptr)) {
        MergeSheet(*result, *sheet);
        txeUnuseMemory(document->styles);
    }
    // Cleared so that resolving the result again does not merge the sheet twice, which would undo
    // its toggled values.
    result->styleValues[kTxeSheetValue] = 0;
    result->smallCapsIndex = 0;
    if (result->fontIndex == -1)
        result->fontIndex = 0;
    txeFontRecord resolvedFont = txeFontOfStyle(document, *result);
    // Measured only after the merge, because size and font may have come from the sheet.
    if (result->styleProcs.measure)
        result->styleProcs.measure(document, result, &resolvedFont);
    // Copied last, so the caller receives the font as the measure procedure left it.
    if (font)
        *font = resolvedFont;
}

// Computes the factor once and scales four fields in place; the point size is not among them.
void txeScaleStyle(txeDocument*, txeStyleRecord* style, std::int16_t numerator, std::int16_t denominator)
{
    const std::int32_t factor = txeResolutionFactor(numerator, denominator);
    for (std::int32_t* value : {&style->scaledValue1, &style->scaledValue2, &style->scaledWidth,
                                &style->faceExtraWidth})
        txeScaleValue(factor, 0, value);
}
