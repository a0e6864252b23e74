// The shared style, paragraph and font tables of a document: find-or-add without duplicates, masks, style sheets.
//
// Invariant: no table holds two equal records, so equal formatting always has the same index. Equality goes field
// by field and never reads the padding between fields.
#pragma once

#include "text-engine/txeMemory.h"
#include "text-engine/txeRecords.h"

// Record kinds of the comparison; a negative kind compares that many bytes as 32-bit words.
inline constexpr std::int16_t kTxeStyleKind = 0;
inline constexpr std::int16_t kTxeParKind = 1;
inline constexpr std::int16_t kTxeFontKind = 2;

// Record flag of a record being stored: store it as a style sheet.
inline constexpr std::uint32_t kTxeStoreAsSheet = 0x2;

// Notice codes handed to the record procedures.
inline constexpr std::int32_t kTxeInsertionStyleNotice = 7;
inline constexpr std::int32_t kTxeNewSheetNotice = 8;
inline constexpr std::int32_t kTxeSetRecordNotice = 9;
inline constexpr std::int32_t kTxeRecordDeletedNotice = 10;

// Style values the engine reads.
inline constexpr int kTxeHiddenValue = 10;
inline constexpr int kTxeSmallCapsValue = 17;
inline constexpr int kTxeSheetValue = 21;

// Text in this style is hidden: the document hides hidden text and the style is marked hidden.
inline bool txeIsHiddenStyle(const txeDocument* document, const txeStyleRecord* style)
{
    return (document->attributes & kTxeHiddenText) && style->styleValues[kTxeHiddenValue] != 0;
}

// Fill with one byte: 0 gives an empty record or mask, 0xFF an all-fields mask.
void txeInitStyleInfo(txeStyleRecord* style, std::uint8_t value);
void txeInitParInfo(txeParRecord* paragraph, std::uint8_t value);

// Equal in every field before the record flags (style and paragraph), or by both names (font).
bool txeRecordsEqual(const txeStyleRecord& a, const txeStyleRecord& b);
bool txeRecordsEqual(const txeParRecord& a, const txeParRecord& b);

// What a comparison writes into the mask: zeroes where fields differ, or all ones where they are equal.
enum class txeMaskMarks { Differences, Equalities };
// With setEqual, fields equal in both records become all ones in the mask; without it, differing fields become 0.
void txeCompareRecords(const void* oldRecord, const void* newRecord, void* mask, std::int16_t kind,
                       txeMaskMarks setEqual);
// Copies the halves the mask selects; true when any of them changed. Records of the three kinds are walked field by
// field; any other length as plain 16-bit halves.
bool txeCopyMaskedFields(void* destination, const void* source, const void* mask, std::int32_t length);
// With values: every selected half equals its value. Without: some selected half is nonzero. Each half is first
// and-ed with the and-mask when one is given.
bool txeMatchMasked(const void* record, const void* values, const void* mask, const void* andMask,
                    std::int32_t length);

// Which name of a font record: fontName or altFontName.
inline constexpr int kTxeFontNameIndex = 0;
inline constexpr int kTxeAltFontNameIndex = 1;
// Either form of a name matches the other.
bool txeSameFontName(const txeFontRecord& a, const txeFontRecord& b, int which);
bool txeIsByteCode(std::int32_t value);

// Index + 1 of the first stored record at or after the first index equal to the record as it would be stored, or 0.
std::int32_t txeFindEqualRecord(txeMemory table, const void* record, std::int32_t first, std::int16_t kind);

// Each returns the index of an equal stored record, storing one when none is equal; the caller's record is
// normalised in place (sheet id sign, procedures, measures).
std::uint16_t txeAddStyle(txeDocument* document, std::int32_t notice, txeStyleRecord* style);
std::uint16_t txeAddPar(txeDocument* document, std::int32_t notice, txeParRecord* paragraph);
// -1 when both names are empty; nothing is stored then.
std::int32_t txeAddFont(txeDocument* document, txeFontRecord* font);
// The two steps of adding a style: storing a copy, and finding or adding the derived small-capitals record.
std::uint16_t txeAppendStyle(txeDocument* document, std::int32_t notice, const txeStyleRecord* style);
std::uint16_t txeAddScaledStyle(txeDocument* document, std::int32_t notice, const txeStyleRecord* style);

// The sheet with that positive id, with its table left in use for the caller to end; null (no use) when none.
txeStyleRecord* txeFindStyleSheet(txeDocument* document, std::int32_t sheetId, std::uint16_t* index);
txeParRecord* txeFindParStyleSheet(txeDocument* document, std::int32_t sheetId, std::uint16_t* index);

// The style as drawn: merged with its sheet (0: the sheet in style value 21), measured, with its font.
void txeResolveStyle(txeDocument* document, const txeStyleRecord* style, txeStyleRecord* result,
                     txeFontRecord* font, std::int32_t sheetId);
// Scales the pixel fields by numerator / denominator.
void txeScaleStyle(txeDocument* document, txeStyleRecord* style, std::int16_t numerator, std::int16_t denominator);

// The font record at the style's font index (-1 read as 0).
txeFontRecord txeFontOfStyle(txeDocument* document, const txeStyleRecord& style);
// Measures the style with its font when its record has a measure procedure.
void txeMeasureStyle(txeDocument* document, txeStyleRecord* style);

// Hands every style record of the style table, then every paragraph record of the paragraph table, to its action in
// table order; each table is in use while its records are handed out.
template <typename StyleAction, typename ParAction>
void txeForEachFormatRecord(txeMemory styles, txeMemory paragraphs, StyleAction&& onStyle, ParAction&& onParagraph)
{
    {
        const std::int32_t count = txeGetRecordCount(styles);
        txeMemoryUse<txeStyleRecord> records(styles);
        for (std::int32_t index = 0; index < count; ++index)
            onStyle(records[index]);
    }
    const std::int32_t count = txeGetRecordCount(paragraphs);
    txeMemoryUse<txeParRecord> records(paragraphs);
    for (std::int32_t index = 0; index < count; ++index)
        onParagraph(records[index]);
}
