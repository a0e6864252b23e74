// The default drawing procedures of style and paragraph records: a segment of styled text drawn with its
// background, justification, underlines, strike-through and blinking, and a tab's leader characters.
//
// Every glyph is drawn at the boundary that the style's positions procedure measures for it, with the same extra
// width and justification, so what is drawn always matches what layout measured.
#pragma once

#include "text-engine/txeRecords.h"


// Style procedure 6: draws count characters from the start index at the drawing information's pen, and stores the
// pen's place after them there.
void txeDrawText(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text, std::int32_t start,
                 std::int32_t count, txeDrawInfo* info, std::int32_t extraWidth, txeDrawMode drawMode);
// The underline kinds' lines (1 double, 2 dotted, 16 overline, others plain) under width points from the pen point.
void txeDrawUnderline(txeDocument* document, txePoint pen, std::int32_t width, const txeStyleRecord* style,
                      std::uint32_t kinds);
// The default DrawExtrasHook: symbols for paragraph ends, line ends, column breaks, tabs, the text's end and blanks,
// in the globals' symbol font.
void txeDrawInvisibles(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text, std::int32_t start,
                       std::int32_t count, txeDrawInfo* info);
// Draws the length-prefixed string with its left edge at the point, in or-mode; nothing for none.
void txeDrawSymbol(txeDocument* document, const std::uint8_t* symbol, txePoint point);
// Paragraph procedure 3: the tab's leader characters, right-aligned to the tab's end, and its underline.
void txeDrawTabLeader(txeDocument* document, txeRunWalker* walker, const txeTab* tab, txeDrawInfo* info);
// The default IdleHook: on a blink (phase 1) redraws every run of a blinking style, so that it shows the new phase.
void txeBlinkText(txeDocument* document, std::int16_t phase);
