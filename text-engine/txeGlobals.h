// The engine globals shared by every document: settings, special characters, default records and procedure
// tables, the file-handler registry, the empty shape and the block caches; and the small services of the file
// format (the file walker's start, hexadecimal numbers) and of character classes.
#pragma once

#include "text-engine/txeRecords.h"

// The globals must outlive every document; the memory globals must outlive the globals.
void txeInitGlobals(txeGlobals* globals, txeMemoryGlobals* memory);
void txeDisposeGlobals(txeGlobals* globals);

// Puts the engine's own default hooks and style and paragraph procedures into the globals' tables.
void txeInstallDefaultProcedures(txeGlobals* globals);
// Style procedure 13: typed text is never hidden; 1 when it cleared the hidden value.
std::int32_t txeStripHidden(txeDocument* document, txeStyleRecord* style);
// The default preparation of inserted text's style: the style's own insertion refresh.
std::int32_t txeDefaultPrepareInsertedStyle(txeDocument* document, txeStyleRecord* style, std::int32_t offset);

void txeInitFileWalker(txeFileWalker* walker, std::int32_t start, txeMemory bytes);
std::int32_t txeHexDigitValue(std::uint8_t character);
// Parses an optional '-' and digits '0' to 'F'; the characters consumed. The value is stored when asked.
std::int32_t txeParseHex(const std::uint8_t* text, std::int32_t* value);
// How many of the characters, from the first, share its class under the walker's style; the class is stored.
std::int32_t txeCountSameClass(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text,
                               std::int32_t count, std::uint32_t* characterClass);
