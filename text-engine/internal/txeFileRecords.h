// The field order of every engine record in file items, both ways, with the fields older file versions lack.
//
// The unpackers take the file's format version; a field the version lacks keeps what the record held.
#pragma once

#include "text-engine/txeRecords.h"

// Versions at which fields were added.
inline constexpr std::int32_t kTxeVersionSecondAttributes = 0x1000A;
inline constexpr std::int32_t kTxeVersionBytesWords = 0x1000B;
inline constexpr std::int32_t kTxeVersionAltFontName = 0x1000D;
inline constexpr std::int32_t kTxeVersionStyleAux13 = 0x1000E;
inline constexpr std::int32_t kTxeVersionLinks = 0x1000F;
inline constexpr std::int32_t kTxeVersionLayoutArrays = 0x10010;
inline constexpr std::int32_t kTxeVersionBlockTrailer = 0x10011;
inline constexpr std::int32_t kTxeVersionLastAux = 0x10012;
inline constexpr std::int32_t kTxeVersionThirdRuns = 0x10016;
inline constexpr std::int32_t kTxeVersionNoExtraNumber = 0x10017;

// The paragraph and font counterparts of kTxeStyleNotSaved, and the font flag that saves the font code as it is.
inline constexpr std::uint16_t kTxeParNotSaved = 0x200;
inline constexpr std::uint16_t kTxeFontNotSaved = 0x80;
inline constexpr std::uint16_t kTxeFontHasCode = 0x100;

void txePackDocumentRecord(txeFileWalker* walker, const txeDocument& document);
void txeUnpackDocumentRecord(txeFileWalker* walker, txeDocument* document);

void txePackBlock(txeFileWalker* walker, const txeTextBlock& block, bool needsLayout);
void txeUnpackBlock(txeFileWalker* walker, std::int32_t version, txeTextBlock* block);

// Style, paragraph and font records as they are written (indexes already remapped by the caller).
void txePackStyle(txeFileWalker* walker, const txeStyleRecord& style);
void txeUnpackStyle(txeFileWalker* walker, std::int32_t version, txeStyleRecord* style);
void txePackParagraph(txeFileWalker* walker, const txeParRecord& paragraph);
void txeUnpackParagraph(txeFileWalker* walker, std::int32_t version, txeParRecord* paragraph);
void txePackFont(txeFileWalker* walker, const txeFontRecord& font);
// Names stored as 2-byte characters (wide) come back as single bytes.
void txeUnpackFont(txeFileWalker* walker, std::int32_t version, bool wideNames, txeFontRecord* font);
// A 64-byte name; 2-byte characters narrowed when wide.
void txeUnpackName(txeFileWalker* walker, bool wideNames, std::uint8_t name[kTxeFontNameBytes]);

void txePackSelectionPoint(txeFileWalker* walker, const txeSelectionPoint& point);
void txeUnpackSelectionPoint(txeFileWalker* walker, std::int32_t version, txeSelectionPoint* point);

// The arrays of the last group are written as one token each, an explicit empty token for an absent or empty one.
void txePackLayout(txeFileWalker* walker, const txeLayoutRecord& layout);
// Arrays are made in the current memory tag; an array already held is replaced.
void txeUnpackLayout(txeFileWalker* walker, std::int32_t version, txeMemoryGlobals* memory,
                     txeLayoutRecord* layout);

void txePackSettings(txeFileWalker* walker, const txeGlobals& globals);
void txeUnpackSettings(txeFileWalker* walker, txeGlobals* globals);
bool txeSettingsEqual(const txeGlobals& a, const txeGlobals& b);

void txePackMark(txeFileWalker* walker, const txeMarkRecord& mark);
// Data longer than the inline field goes into a new array in the current memory tag.
void txeUnpackMark(txeFileWalker* walker, txeMemoryGlobals* memory, txeMarkRecord* mark);

// A 32-bit value that files of one old version hold as four raw big-endian bytes.
std::int32_t txeUnpackVersionedValue(txeFileWalker* walker, std::int32_t version);
