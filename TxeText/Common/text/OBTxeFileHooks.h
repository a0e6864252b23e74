// The file handlers the styled texts give the text engine: documents written in the Windows character set are
// converted on reading, and fonts that are not installed are replaced by the user's font mapping.
#pragma once

#include "text-engine/txeRecords.h"

#include <array>
#include <cstdint>

// Windows code page 1252, from 0x80 on, to the stored character set; 0 gives the engine's substitute character.
extern const std::array<std::uint8_t, 128> kOBWindowsToStoredCharacters;

// Key 2, the document's text: the engine's own reading, then, for a document written in the Windows character
// set, the conversion of the characters just read.
std::int32_t OBTxeTextReadHook(txeDocument* document, std::int16_t key, void* data, void* parameters,
                               std::int32_t value, std::int32_t* counter);
// Key 24, told of each record read: replaces the missing font of each font record of an owned document.
std::int32_t OBTxeFontHook(txeDocument* document, std::int16_t key, void* data, void* parameters,
                           std::int32_t value, std::int32_t* counter);
// Once per record (flag 0x20 marks it done): a font that is not installed becomes its mapping, and the text is
// laid out again. Nothing without a font mapping manager.
void OBSubstituteMissingFont(txeDocument* document, txeFontRecord* font);
void OBInstallTxeFileHooks(txeGlobals* globals);
