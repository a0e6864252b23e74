// Where a line may end: the default word break, and the default character-class hook that adds the line-start and
// line-end prohibitions of East Asian scripts.
#pragma once

#include "text-engine/txeRecords.h"


// The default WordBreakHook. On entry the break is the index just past the first character that no longer fits and
// the walker stands on it; on return it is the first character of the next line, and never the line start, so a
// line always holds a character. 1 when the line ends at an optional break, whose width is then stored.
std::int32_t txeDefaultWordBreakHook(txeDocument* document, txeTextBlock* block, txeRunWalker* walker,
                                     const std::uint8_t* text, std::int32_t lineStart, std::int32_t* breakAt,
                                     const std::int32_t* positions, const std::uint16_t* classes,
                                     std::int32_t* breakWidth, std::int16_t noForcedBreak);

// The default CharClassHook: the class with "may not begin a line" or "may not end a line" added for the
// character in its font's script.
std::uint32_t txeDefaultCharClassHook(txeDocument* document, const std::uint8_t* character, std::int32_t byteCount,
                                      const txeStyleRecord* style, const txeFontRecord* font,
                                      std::uint32_t classSoFar);
