// The rules of scripts for where a page may break, read through the lines around one break, and what ends a
// sentence where a speech or an action may be split.
#pragma once

#include "text-engine/txeRecords.h"

#include <cstdint>
#include <string_view>

class OBBreakWindow;

// The earlier place the rules want the page to break at, in this block or one before, or -1 when the break may
// stay. `lineIndex` is the window entry the break comes right before, -1 when the break is the start of
// the paragraph holding a line.
std::int32_t OBSPTextFindBreak(txeDocument* document, const txeTextBlock& block, OBBreakWindow& window,
                               int& lineIndex);

// Whether the mark nearest before the offset (passing blanks and returns) ends a sentence: a period, question mark,
// exclamation mark or semicolon followed by white space, unless the period closes a standalone title or street
// abbreviation.
bool OBSPTextIsSentenceEnd(std::string_view characters, std::int32_t offset);
// Printable in the sense of the split: not blank, not a control character.
bool OBSPTextIsPrintable(std::uint8_t character);
