// The default character-class procedure of style records: the class bits that line breaking, word selection and
// measuring share, for single-byte Mac OS Roman text.
#pragma once

#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeRecords.h"

// The classes a line break looks at.
inline constexpr std::uint32_t kTxeBreakMask = 0x3301B;

// Style flags: characters with no width (a cluster's hidden bytes), passed over by breaks, kept on one line.
inline constexpr std::uint32_t kTxeStyleBreakPassOver = 0x2;
inline constexpr std::uint32_t kTxeStyleUnbreakable = 0x8;
inline constexpr std::uint32_t kTxeStyleNoWidth = 0x20;
inline constexpr std::uint32_t kTxeStyleNoWidthToo = 0x100;

// Style procedure 5: the class of the character at the index, masked. The text offset of the text, when not -1, lets
// a character before a run in another script be told apart.
std::uint32_t txeCharClass(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text,
                           std::int32_t textOffset, std::int32_t ignored, std::int32_t length, std::int32_t index,
                           std::uint32_t mask);

// Whether the default procedure gives a character in the style the same class under the mask wherever it stands and
// whatever other such style it has: then one answer for each byte value serves all text in those styles. Classes the
// hook is asked for, and those a following run in another script changes, depend on the place.
inline bool txeClassIsByteOnly(const txeDocument* document, const txeStyleRecord* style, std::uint32_t mask)
{
    constexpr std::uint32_t kPlaceDependent = 0x30036;
    constexpr std::uint32_t kFontDependentWhenAlone = ~0x1800u;
    return style->styleProcs.charClass == txeCharClass && (mask & kPlaceDependent) == 0 &&
           (mask & kFontDependentWhenAlone) != 0 && style->clusterExtra <= 0 &&
           !(style->styleFlags & (kTxeStyleNoWidth | kTxeStyleNoWidthToo)) && !txeIsHiddenStyle(document, style);
}

// In a style whose classes are txeClassIsByteOnly under layout's mask, no byte from this one on ends a line, is a tab
// or breaks optionally: only the control bytes below it do.
inline constexpr std::uint8_t kTxeFirstNonControlByte = 0x20;

// The character code (1 to 14) and special character (1 to 17) the globals hold.
std::uint8_t txeCharacterCode(const txeGlobals* globals, int code);
std::uint8_t txeSpecialCharacter(const txeGlobals* globals, int special);
