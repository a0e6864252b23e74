// Moving the caret by characters, words and lines for the editing keys, and the default choice of typographic
// quotes for typed quote characters.
#pragma once

#include "text-engine/txeRecords.h"

// Whether a caret step sets (and draws) the selection, or only finds the offset.
enum class txeSetSelection { No, Yes };
// The offset one character (or word) away in the direction; with setSelection the selection becomes a caret there
// (drawn), else only the insertion style follows.
std::int32_t txeCaretStep(txeDocument* document, std::int32_t delta, std::uint32_t keyFlags,
                          txeSetSelection setSelection);
// Moves to the line above (-1) or below (+1) as a click there would.
void txeCaretVertical(txeDocument* document, std::uint32_t keyFlags, std::int32_t direction);
// The default SubstituteCharHook: an opening quote after a blank or at a block's start, else a closing one.
void txeSmartQuote(txeDocument* document, std::int32_t offset, std::uint32_t classBits, std::uint8_t* buffer,
                   std::int32_t* length);
// Whether the character at the offset is hidden text that the document honours.
bool txeHiddenAt(txeDocument* document, std::int32_t offset);
