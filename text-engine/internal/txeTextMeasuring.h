// The default measuring procedures of style records: a style's vertical measures, a style applied to a port, and
// the place of every character boundary of a run of text, justified.
//
// Places are whole points. Each boundary is the exact place the font gives it (with the port's character and space
// extra and any justification slop spread over the blanks) rounded to the nearest point, halves away from zero, so
// rounding never accumulates along a line: ten 7.2-point characters end at exactly 72. Extra spread per character
// adds the whole part of each boundary's exact share. Drawing puts each glyph at these same places.
#pragma once

#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeRecords.h"

#include <array>

// Character types the positions procedure reports.
inline constexpr std::uint16_t kTxeTypeBlank = 0x1;
inline constexpr std::uint16_t kTxeTypeControl = 0x40;
inline constexpr std::uint16_t kTxeTypeOptionalBreak = 0x48;

// Justification modes: slop spread over blanks, or over every other character when the text has no inner blank.
inline constexpr std::int16_t kTxeJustifyBlanks = 1;
inline constexpr std::int16_t kTxeJustifyCharacters = -1;

// Style procedure 1.
void txeMeasureStyleProc(txeDocument* document, txeStyleRecord* style, txeFontRecord* font);
// Style procedure 2: applies the style (resolved against the sheet when one is given) to the current port, and to
// the measuring port with the flag; copies the applied style into the scratch style when one is given.
void txeSetPortStyle(txeDocument* document, txeStyleRecord* style, txeFontRecord* font, txeStyleRecord* scratch,
                     std::int16_t sheet, std::int16_t measuringPort);
void txeApplyStyleToPort(txeDocument* document, const txeStyleRecord* style, const txeFontRecord* font);
// Style procedure 3: fills positions 1..count from positions[0], and the types when asked.
void txeMeasureText(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text, std::int32_t count,
                    std::int32_t extraWidth, std::int32_t* positions, std::uint16_t* types,
                    std::int16_t justification, std::int32_t reference, std::int16_t scalingMode, std::int16_t swap);
// How style procedure 3 counts the places of text in the style just applied to the current port: the face, when it
// counts them there (the style has the default procedures, width and no small capitals, and the port no space or
// character extra; 0 otherwise), and the case the text is counted in.
struct txeCounting {
    txeCountingFace face = 0;
    const std::array<char, 256>* caseMap = nullptr;
};
txeCounting txeCountingOfPort(const txeStyleRecord* style);
// The first optional break from the place on, or the end.
const std::uint8_t* txeNextOptionalBreak(const txeGlobals* globals, const std::uint8_t* from, const std::uint8_t* end);
// Style procedure 3's places for text with no extra width and no optional break (measured as a hyphen on the port),
// counted as txeCountingOfPort gave for its style, without the port; false, with the first place left alone, when
// they are not counted.
bool txeCountPlaces(const txeCounting& counting, const std::uint8_t* text, std::int32_t count,
                    std::int32_t* positions);
// The points (16.16) scaled text must widen by to match linear scaling; 0 without scaling. The port is left at
// the scaled size.
std::int32_t txeScaleCorrection(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text,
                                std::int32_t count, std::int32_t* scaled);

// The text in the case its style draws it, held in use for the scope.
class txeCaseMapped {
public:
    txeCaseMapped(txeGlobals* globals, const txeStyleRecord* style, const std::uint8_t* text, std::int32_t count);
    ~txeCaseMapped();
    txeCaseMapped(const txeCaseMapped&) = delete;
    txeCaseMapped& operator=(const txeCaseMapped&) = delete;
    const std::uint8_t* Text() const { return mText; }

private:
    txeMemory mArray;
    const std::uint8_t* mText;
    bool mInUse = false;
};

// The style of the piece the text starts with and the piece's length: the whole text in the style, or with small
// capitals the run of equal case, lower case in the style's small-capitals record.
txeStyleRecord* txeFirstTextPiece(txeDocument* document, txeRunWalker* walker, txeStyleRecord* style,
                                  const std::uint8_t* text, std::int32_t count, std::int32_t* length);
// Makes the piece's style the walker's and applies it to the port, and to the measuring port with the flag.
void txeApplyPieceStyle(txeDocument* document, txeRunWalker* walker, txeStyleRecord* pieceStyle,
                        std::int16_t measuringPort);

// Calls the work for each piece of text drawn in one style: the whole text, or with small capitals each run of
// equal case, lower case in the style's small-capitals record. The piece's style is the walker's current style and
// is applied to the port while the work runs; the walker's style is put back afterwards. The work is called
// directly, as it runs for every piece drawn or measured.
template <class Work>
void txeForEachTextPiece(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text, std::int32_t count,
                         std::int16_t measuringPort, Work&& work)
{
    txeStyleRecord* const style = walker->walkStyle;
    try {
        if (style->styleValues[kTxeSmallCapsValue] == 0) {
            txeApplyPieceStyle(document, walker, style, measuringPort);
            work(0, count);
        } else {
            for (std::int32_t start = 0; start < count;) {
                std::int32_t length = 0;
                txeStyleRecord* piece =
                    txeFirstTextPiece(document, walker, style, text + start, count - start, &length);
                txeApplyPieceStyle(document, walker, piece, measuringPort);
                work(start, length);
                start += length;
            }
        }
    } catch (...) {
        walker->walkStyle = style;
        throw;
    }
    walker->walkStyle = style;
}
// The exact places of the piece's character boundaries at the current port's settings, with its space and
// character extra, as whole points (count + 1 values from 0); slop (16.16) is spread over the blanks.
void txeMeasurePiece(const std::uint8_t* text, std::int32_t count, std::int32_t slop, std::int32_t* places);
