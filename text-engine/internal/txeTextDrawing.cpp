/*
 * Draws one segment of styled text and the marks that go with it: underlines, strike-through, box
 * frames, tab leaders and symbols for invisible characters. txeDrawText measures the character
 * boundaries once into a Segment, zooms them, and hands that Segment to the decoration helpers, so
 * lines and letters share the same places. The txeDrawInfo carries the pen: drawing text stores
 * endBaseline and endX there, and the tab leader and invisibles start from them. The graphics port
 * is shared state, so helpers that change its colour, size or font for one mark put it back, while
 * the text mode and pen stay as last set. txeBlinkText closes the loop by asking the display to
 * redraw blinking runs, which come back through txeDrawText in the new phase.
 */
#include "text-engine/internal/txeTextDrawing.h"

#include "text-engine/internal/txeCharClass.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/internal/txeTextMeasuring.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformGraphics.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint8_t kBlank = 0x20;
// These five numbers are indexes into a style's styleValues, where a nonzero entry turns the
// feature on.
constexpr int kPlainUnderlineValue = 2;
constexpr int kStrikeThroughValue = 11;
constexpr int kGrayStrikeThroughValue = 10;
constexpr int kBlinkingValue = 24;
constexpr int kBoxedValue = 19;
// These are bits of one underline mask and may be combined. txeDrawUnderline tests only the
// double, dotted and overline bits, so the word and engine bits by themselves give one plain solid
// line.
constexpr std::uint32_t kWordUnderline = 4;
constexpr std::uint32_t kDoubleUnderline = 1;
constexpr std::uint32_t kDottedUnderline = 2;
constexpr std::uint32_t kOverline = 16;
constexpr std::uint32_t kEngineUnderline = 8;
constexpr std::int16_t kMisspeltAdornment = -1;
constexpr txeColor kMisspeltColor{0xFFFF, 0, 0, 0};

// A background of the style's own, or a coloured one on a colour port, wins over the requested
// draw mode: the letters are then laid over what is already painted. Otherwise a forced mode of 1
// replaces the request, so even kTxeDrawGray ends in the default case as or-mode.
std::int16_t TextModeFor(const txeDocument* document, bool ownBackground, txeDrawMode drawMode)
{
    const txePlatformGraphics& graphics = txeGraphics();
    const txeColor back = graphics.BackColor();
    if (ownBackground || (graphics.IsColorPort() && !txeIsDefaultColor(document->globals, &back)))
        return kTxeTextOr;
    if (document->globals->forcedMode == 1)
        drawMode = kTxeDrawClean;
    switch (drawMode) {
    case kTxeDrawOver:
        return kTxeTextCopy;
    case kTxeDrawCleanXor:
        return kTxeTextXor;
    case kTxeDrawGray:
    case kTxeDrawGrayAlso:
        return kTxeTextGray;
    default:
        return kTxeTextOr;
    }
}

void SetTextMode(std::int16_t mode)
{
    txePlatformGraphics& graphics = txeGraphics();
    // The settings are read, changed and written back whole, so that the font, face and size
    // already on the port survive a change of mode.
    txeTextSettings settings = graphics.TextSettings();
    settings.mode = mode;
    graphics.SetTextSettings(settings);
}

void DrawLine(txePoint from, std::int32_t toH, std::int32_t pattern, std::int32_t mode)
{
    txePlatformGraphics& graphics = txeGraphics();
    graphics.SetPenState(txePenState{from.v, from.h, 1, 1, mode, pattern});
    graphics.LineTo(txePoint{from.v, toH});
}

// At a zoom the letters grow with the lines they sit on: their size scales, and so does each place's distance
// from where the text starts, with the line's own start left where the zoomed line put it.
void ScaleFromStart(std::int32_t factor, std::vector<std::int32_t>& positions)
{
    if (factor == 0)
        return;
    // The first place is the anchor and is skipped. At a doubling zoom, places 100, 110 and 125
    // become 100, 120 and 150.
    for (std::size_t index = 1; index < positions.size(); ++index) {
        std::int32_t distance = positions[index] - positions[0];
        txeScaleValue(factor, 0, &distance);
        positions[index] = positions[0] + distance;
    }
}

std::int32_t Scaled(const txeDocument* document, std::int32_t value)
{
    txeScaleValue(document->scaling.factor, 0, &value);
    return value;
}

// The places must already be zoomed; only the letter size is changed here. The old settings go
// back afterwards, because later measuring on the same port expects the unzoomed size and would
// otherwise scale it a second time.
void DrawScaledCharacters(const txeDocument* document, const std::uint8_t* text, std::int32_t count,
                          const std::int32_t* lefts, std::int32_t baseline)
{
    txePlatformGraphics& graphics = txeGraphics();
    if (document->scaling.factor == 0) {
        graphics.DrawCharacters(text, count, lefts, baseline);
        return;
    }
    const txeTextSettings settings = graphics.TextSettings();
    txeTextSettings zoomed = settings;
    zoomed.size = static_cast<std::int16_t>(Scaled(document, settings.size));
    graphics.SetTextSettings(zoomed);
    graphics.DrawCharacters(text, count, lefts, baseline);
    graphics.SetTextSettings(settings);
}

// The height comes from the style passed in, so a piece drawn in another style gets a box of its
// own height. With no zoom, a baseline of 100, an ascent of 12 and a descent of 4 give a box from
// 88 to 104.
txeShortRect TextBox(const txeDocument* document, std::int32_t baseline, std::int32_t left, std::int32_t right,
                     const txeStyleRecord& style)
{
    const txeRect box{baseline - Scaled(document, style.ascent), left, baseline + Scaled(document, style.descent),
                      right};
    txeShortRect platform;
    txeLongToShortRect(&box, nullptr, &platform);
    return platform;
}

// Word underlines leave the blanks between words bare.
void DrawWordUnderlines(txeDocument* document, const std::uint8_t* text, std::int32_t count,
                        const std::vector<std::int32_t>& positions, std::int32_t baseline,
                        const txeStyleRecord& style)
{
    for (std::int32_t index = 0; index < count;) {
        if (text[index] == kBlank) {
            ++index;
            continue;
        }
        const std::int32_t first = index;
        // The index stops on the blank or at count, and both are valid boundaries because there is
        // one more place than characters. For "ab cd" the lines run from place 0 to 2 and from
        // place 3 to 5.
        while (index < count && text[index] != kBlank)
            ++index;
        const std::int32_t left = positions[static_cast<std::size_t>(first)];
        txeDrawUnderline(document, txePoint{baseline, left}, positions[static_cast<std::size_t>(index)] - left,
                         &style, 0);
    }
}

// The text points into the caller's characters and is not owned. The positions are zoomed
// boundaries, count + 1 of them, so that character i spans entries i and i + 1. endX can lie
// beyond the last of them when a hyphen was drawn.
struct Segment {
    const std::uint8_t* text;
    std::int32_t count;
    std::vector<std::int32_t> positions;
    std::int32_t baseline;
    std::int32_t endX;
};

// The segment's box: from the box ascent above the baseline down by the visual line's text height (measured from
// the top, so the frame does not reach into the next line), over the line record's width.
txeRect SegmentBox(txeDocument* document, txeRunWalker* walker, const txeDrawInfo* info, std::int32_t left)
{
    // Without a line record both measures are 0 and the box is empty. Top and left are already in
    // zoomed coordinates, so only the height and width are scaled.
    std::int32_t height = info->line ? txeLineTextHeight(info->block->start, info->line, walker) : 0;
    std::int32_t width = info->line ? info->line->bounds.right - info->line->bounds.left : 0;
    txeScaleValue(document->scaling.factor, 0, &height);
    txeScaleValue(document->scaling.factor, 0, &width);
    const std::int32_t top = info->baseline - info->boxAscent;
    return txeRect{top, left, top + height, left + width};
}

bool IsBoxed(const txeRunWalker* walker, const txeRun* run)
{
    return walker->walkStyleTable[run->runIndex].styleValues[kBoxedValue] != 0;
}

// Neighbouring boxed runs on one visual line share one frame: the edges between them are left out.
void DrawBoxFrame(const txeDocument* document, const txeRunWalker* walker, const txeDrawInfo* info,
                  std::int32_t count, const txeRect& box)
{
    // A segment with no line record counts as both first and last, which closes its frame on both
    // sides.
    const std::uint16_t lineFlags = info->line ? info->line->flags : kTxeLineFirst | kTxeLineLast;
    const std::int32_t runStart = walker->walkStyleRun->runStart;
    // The left edge is left out only when the segment starts exactly where its run does and the
    // run before is boxed too. The test for runStart > 0 comes before the look at the previous
    // run, since the first run has none.
    const bool continues = !(lineFlags & kTxeLineFirst) && info->segmentOffset == runStart && runStart > 0 &&
                           IsBoxed(walker, walker->walkStyleRun - 1);
    const std::int32_t end = info->segmentOffset + count;
    // The mirror case for the right edge. With boxed runs 0 to 5 and 5 to 9 on one line, the first
    // segment ends at 5, where the next run starts, and drops its right edge; the second drops its
    // left. The check against textSize keeps a run that starts at the text's end from counting as
    // a neighbour.
    const bool goesOn = !(lineFlags & kTxeLineLast) && end == walker->walkNextStyleRun->runStart &&
                        end < document->textSize && IsBoxed(walker, walker->walkNextStyleRun);
    // The corners are clamped once, before any edge is drawn, so that all the edges meet at the
    // same points.
    const txeRect frame{txeClampCoordinate(box.top), txeClampCoordinate(box.left), txeClampCoordinate(box.bottom),
                        txeClampCoordinate(box.right)};
    DrawLine(txePoint{frame.top, frame.left}, frame.right - 1, kTxePatternSolid, kTxePenCopy);
    DrawLine(txePoint{frame.bottom - 1, frame.left}, frame.right - 1, kTxePatternSolid, kTxePenCopy);
    txePlatformGraphics& graphics = txeGraphics();
    if (!continues) {
        // Upright edges set the pen themselves, because DrawLine keeps to a single height.
        graphics.SetPenState(txePenState{frame.top, frame.left, 1, 1, kTxePenCopy, kTxePatternSolid});
        graphics.LineTo(txePoint{frame.bottom - 1, frame.left});
    }
    if (!goesOn) {
        graphics.SetPenState(txePenState{frame.top, frame.right - 1, 1, 1, kTxePenCopy, kTxePatternSolid});
        graphics.LineTo(txePoint{frame.bottom - 1, frame.right - 1});
    }
}

// A two-row checkered line reads as a small red wave under the word. It is for the writer's eyes only, so paper
// and PDF never show it.
void DrawMisspeltMark(const txeDocument* document, const Segment& segment)
{
    if (document->attributes & kTxePrinting)
        return;
    txePlatformGraphics& graphics = txeGraphics();
    // The colour is saved because the underlines and strike-through that follow in DrawDecorations
    // are drawn in the port's fore colour and would otherwise turn red.
    const txeColor fore = graphics.ForeColor();
    graphics.SetForeColor(kMisspeltColor);
    graphics.SetPenState(
        txePenState{segment.baseline + 1, segment.positions.front(), 1, 2, kTxePenOr, kTxePatternGray});
    graphics.LineTo(txePoint{segment.baseline + 1, segment.endX - 1});
    graphics.SetForeColor(fore);
}

// Lines over the full width run to endX and so pass under a break hyphen, while word underlines
// end at the measured boundaries. The style should be the copy taken before the walker moved.
void DrawDecorations(txeDocument* document, const Segment& segment, const txeStyleRecord& style)
{
    if (style.adornmentStyle == kMisspeltAdornment)
        DrawMisspeltMark(document, segment);
    const std::int32_t left = segment.positions.front();
    const std::int32_t width = segment.endX - left;
    const std::uint32_t kinds = txeUnderlineKinds(&style);
    if (kinds & kWordUnderline)
        DrawWordUnderlines(document, segment.text, segment.count, segment.positions, segment.baseline, style);
    // The word bit is removed because its lines are already drawn. A mask of 4 stops here, while 5
    // adds a double line over the whole width.
    if (kinds & ~kWordUnderline)
        txeDrawUnderline(document, txePoint{segment.baseline, left}, width, &style, kinds & ~kWordUnderline);
    if (style.styleValues[kStrikeThroughValue] || style.styleValues[kGrayStrikeThroughValue]) {
        // Gray wins when both strike-through values are set. The line sits a third of the ascent
        // above the baseline, in whole points: 4 for an ascent of 14.
        const std::int32_t pattern = style.styleValues[kGrayStrikeThroughValue] ? kTxePatternGray : kTxePatternSolid;
        DrawLine(txePoint{segment.baseline - style.ascent / 3, left}, segment.endX - 1, pattern, kTxePenOr);
    }
}

// The hyphen takes the place that measuring gave the optional break ending the line; the pen's place after it.
std::int32_t DrawBreakHyphen(const txeDocument* document, const Segment& segment)
{
    const txeGlobals* globals = document->globals;
    const std::uint8_t hyphen = txeSpecialCharacter(globals, kTxeHyphenSpecial);
    const bool endsWithBreak =
        segment.count > 0 && segment.text[segment.count - 1] == txeCharacterCode(globals, kTxeOptionalBreakCode);
    // If the last character is the optional break, the hyphen starts at that character's left
    // boundary; otherwise it starts at the end of the text. With 5 characters and the break last,
    // that is place 4 instead of place 5.
    const std::int32_t left = segment.positions[static_cast<std::size_t>(segment.count - (endsWithBreak ? 1 : 0))];
    std::int32_t places[2];
    txeMeasurePiece(&hyphen, 1, 0, places);
    DrawScaledCharacters(document, &hyphen, 1, &left, segment.baseline);
    // The hyphen was measured at the unzoomed size, so its width is scaled here. Taking the larger
    // value keeps the pen from falling back behind the measured end of the text.
    return std::max(segment.positions.back(), left + Scaled(document, places[1]));
}

void DrawBlankSymbols(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text, std::int32_t start,
                      std::int32_t count, const txeDrawInfo* info, const std::uint8_t* symbol)
{
    const txeMemory positions = txeSegmentPositions(document, info->block, info->line, count,
                                                    txeExtraToSigned(info->line));
    std::vector<std::int32_t> places(static_cast<std::size_t>(count) + 1);
    // The places are copied out so that the memory can be disposed of before the loop calls the
    // style's procedures. The temporary use ends with this statement, ahead of the disposal.
    std::copy_n(txeMemoryUse<std::int32_t>(positions).get(), count + 1, places.begin());
    txeDisposeMemory(positions);
    const txeStyleRecord* style = walker->walkStyle;
    const std::int32_t length = info->block->end - info->block->start;
    for (std::int32_t index = 0; index < count; ++index) {
        const std::uint32_t bits =
            style->styleProcs.charClass(document, walker, text, info->block->start, 0, length, start + index, 0x41);
        // The class must be exactly blank; a character with further class bits gets no symbol. The
        // places count from the segment's start, hence the added startX.
        if (bits == kTxeClassBlank)
            txeDrawSymbol(document, symbol,
                          txePoint{info->baseline, info->startX + places[static_cast<std::size_t>(index)]});
    }
}

} // namespace

// The order of steps matters: backgrounds go under the letters, the hyphen settles endX before the
// decorations use it, and inversion comes last so that it flips everything drawn. A style without
// width returns at once and leaves the pen in info untouched.
void txeDrawText(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text, std::int32_t start,
                 std::int32_t count, txeDrawInfo* info, std::int32_t extraWidth, txeDrawMode drawMode)
{
    // This pointer is taken before the text is split into pieces, since txeApplyPieceStyle can
    // point walkStyle at another style, as for small capitals.
    txeStyleRecord* style = walker->walkStyle;
    if (style->styleFlags & (kTxeStyleNoWidth | kTxeStyleNoWidthToo))
        return;
    txeGlobals* globals = document->globals;
    txePlatformGraphics& graphics = txeGraphics();
    // Finding the line's text height moves the walker, which rewrites its scratch style.
    const txeStyleRecord scratch = walker->walkScratchStyle;
    const bool ownBackground = !txeIsDefaultColor(globals, &scratch.backColor);
    const std::int16_t textMode = TextModeFor(document, ownBackground, drawMode);
    Segment segment{text + start, count, std::vector<std::int32_t>(static_cast<std::size_t>(count) + 1),
                    txeClampCoordinate(info->baseline), 0};
    // The positions procedure reads the first entry as its origin, so it must be set before the
    // call. The shift by half of faceExtraWidth is nil for styles measured by txeMeasureStyleProc,
    // which sets that field to 0.
    segment.positions[0] = txeClampCoordinate(info->startX) - style->faceExtraWidth / 2;
    // Extra width goes to the blanks if the line has an inner one, and otherwise to the
    // characters. The choice must agree with the one layout made, or the letters would drift from
    // their measured places.
    const std::int16_t justification =
        info->line && (info->line->flags & kTxeLineInnerBlank) ? kTxeJustifyBlanks : kTxeJustifyCharacters;
    // Scaling mode 0 asks for unzoomed places; the zoom is applied once, just below. Asking for
    // scaled places here as well would apply it twice.
    style->styleProcs.charPositions(document, walker, segment.text, count, extraWidth, segment.positions.data(),
                                    nullptr, justification, 0, 0, 0);
    ScaleFromStart(document->scaling.factor, segment.positions);
    // Only the drawn characters are case-mapped. The segment keeps the original text for finding
    // blanks and breaks, and both share the same indexes. This object has to outlive the piece
    // loop, which reads its buffer.
    const txeCaseMapped mapped(globals, style, segment.text, count);
    txeForEachTextPiece(document, walker, segment.text, count, 1, [&](std::int32_t first, std::int32_t length) {
        // A piece's places are a window into the segment's: a piece of 2 characters from index 3
        // uses places 3 to 5. Adjoining pieces share a boundary, so their backgrounds meet without
        // a gap.
        const std::int32_t* lefts = segment.positions.data() + first;
        if (ownBackground)
            graphics.FillRect(TextBox(document, segment.baseline, lefts[0], lefts[length], *walker->walkStyle),
                              scratch.backColor);
        SetTextMode(textMode);
        DrawScaledCharacters(document, mapped.Text() + first, length, lefts, segment.baseline);
    });
    segment.endX = segment.positions.back();
    if (info->line && (info->line->flags & kTxeLineOptionalBreak))
        segment.endX = DrawBreakHyphen(document, segment);
    info->endBaseline = segment.baseline;
    info->endX = segment.endX;
    const bool boxed = scratch.styleValues[kBoxedValue] != 0;
    const bool inverted = scratch.styleValues[kBlinkingValue] && txeBlinkPhase() == 1;
    // The frame and the inversion use the same box, and it is worked out only when one of them
    // needs it, because finding the height moves the walker.
    const txeRect box = boxed || inverted ? SegmentBox(document, walker, info, segment.positions[0]) : txeRect{};
    if (boxed)
        DrawBoxFrame(document, walker, info, count, box);
    DrawDecorations(document, segment, scratch);
    // TextModeFor reads the port's back colour, so a colour left over from this style could change
    // the text mode of the next segment.
    if (ownBackground)
        graphics.SetBackColor(document->backgroundColor);
    if (inverted) {
        txeShortRect platform;
        txeLongToShortRect(&box, nullptr, &platform);
        graphics.InvertRect(platform);
    }
}

void txeDrawUnderline(txeDocument*, txePoint pen, std::int32_t width, const txeStyleRecord* style,
                      std::uint32_t kinds)
{
    // With the pen at 100, an underline lies at 101 and an overline, for an ascent of 12, at 88. A
    // double underline adds a second line two points lower, at 103, leaving one bare row between.
    const std::int32_t y = (kinds & kOverline) ? pen.v - style->ascent : pen.v + 1;
    const std::int32_t pattern = (kinds & kDottedUnderline) ? kTxePatternDotted : kTxePatternSolid;
    const std::int32_t right = pen.h + width - 1;
    DrawLine(txePoint{y, pen.h}, right, pattern, kTxePenOr);
    if (kinds & kDoubleUnderline)
        DrawLine(txePoint{y + 2, pen.h}, right, pattern, kTxePenOr);
}

void txeDrawTabLeader(txeDocument* document, txeRunWalker* walker, const txeTab* tab, txeDrawInfo* info)
{
    const auto leader = static_cast<std::uint8_t>(tab->tabLeader & 0xFF);
    // On entry startX and endX span the tab. At least 1 point is assumed, so the underline below
    // has a width even for an empty gap.
    const std::int32_t gap = std::max(info->endX - info->startX, 1);
    if (leader != 0) {
        const std::vector<std::uint8_t> four(4, leader);
        std::int32_t fourPlaces[5];
        txeMeasurePiece(four.data(), 4, 0, fourPlaces);
        // Measuring four characters and dividing lessens the rounding of a single width, and the
        // minimum of 1 keeps the next division valid. This is only an estimate for the size of the
        // buffer.
        const std::int32_t characterWidth = std::max(fourPlaces[4] / 4, 1);
        std::vector<std::uint8_t> leaders(static_cast<std::size_t>(gap / characterWidth + 2), leader);
        std::vector<std::int32_t> places(leaders.size() + 1);
        auto count = static_cast<std::int32_t>(leaders.size());
        // The estimate is trimmed by real measuring until the leaders fit. For characters 2.6
        // points wide and a gap of 50, four measure 10, the estimate is 2, and the count starts at
        // 27 and falls to 19, which measure 49. If none fits, the count is 0 and nothing shows.
        for (; count > 0; --count) {
            txeMeasurePiece(leaders.data(), count, 0, places.data());
            if (places[static_cast<std::size_t>(count)] <= gap)
                break;
        }
        // Aligning from the right edge puts the leftover space before the leaders, so that leaders
        // on successive lines end at the same place.
        const std::int32_t left = info->endX - places[static_cast<std::size_t>(count)];
        for (std::int32_t index = 0; index <= count; ++index)
            places[static_cast<std::size_t>(index)] += left;
        txeGraphics().DrawCharacters(leaders.data(), count, places.data(), info->endBaseline);
    }
    const txeStyleRecord* style = walker->walkStyle;
    std::uint32_t kinds = txeUnderlineKinds(style);
    // For text, a plain underline can come with the font's face, but a tab has no letters to carry
    // it. The engine bit makes the mask nonzero, so a plain line is drawn here.
    if (style->styleValues[kPlainUnderlineValue])
        kinds |= kEngineUnderline;
    if (kinds != 0)
        txeDrawUnderline(document, txePoint{info->endBaseline, info->endX - gap}, gap, style, kinds);
}

void txeDrawSymbol(txeDocument*, const std::uint8_t* symbol, txePoint point)
{
    if (symbol == nullptr || symbol[0] == 0)
        return;
    // The first byte is the length: a symbol of 2 characters needs 3 places, and its text starts
    // at the second byte.
    std::vector<std::int32_t> places(static_cast<std::size_t>(symbol[0]) + 1);
    txeMeasurePiece(symbol + 1, symbol[0], 0, places.data());
    for (std::int32_t& place : places)
        place += point.h;
    SetTextMode(kTxeTextOr);
    txeGraphics().DrawCharacters(symbol + 1, symbol[0], places.data(), point.v);
}

// The info must have a line record, since its flags choose the symbols. The port is switched to
// the symbol font for the whole procedure and given back to the text style at the end.
void txeDrawInvisibles(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text, std::int32_t start,
                       std::int32_t count, txeDrawInfo* info)
{
    txeGlobals* globals = document->globals;
    txePlatformGraphics& graphics = txeGraphics();
    // Special characters are numbered from 1 but stored from 0.
    const auto symbol = [&](int special) { return globals->specialCharacters[special - 1]; };
    txeTextSettings settings = graphics.TextSettings();
    std::int32_t size = 12;
    txeScaleValue(document->scaling.factor, 0, &size);
    settings.font = globals->symbolFont;
    settings.face = 0;
    settings.size = static_cast<std::int16_t>(size);
    graphics.SetTextSettings(settings);
    const txeLineRecord* line = info->line;
    std::int32_t width = line->bounds.right - line->bounds.left;
    txeScaleValue(document->scaling.factor, 0, &width);
    const txePoint lineEnd{info->baseline, info->startX + width};
    // At most one of these three symbols is drawn at the line's end, with the paragraph end taking
    // precedence.
    if (line->flags & kTxeLineEndsParagraph)
        txeDrawSymbol(document, symbol(3), lineEnd);
    else if (line->flags & kTxeLineEnd)
        txeDrawSymbol(document, symbol(4), lineEnd);
    else if (line->flags & kTxeLineColumnBreak)
        txeDrawSymbol(document, symbol(8), lineEnd);
    // The tab symbol stands at the pen left by the drawn text, not at the line's end, as more
    // segments may follow the tab.
    if (line->flags & kTxeLineTabSegment)
        txeDrawSymbol(document, symbol(5), txePoint{info->endBaseline, info->endX});
    if (info->segmentOffset + count >= document->textSize && !(line->flags & (kTxeLineEndsParagraph | kTxeLineEnd)))
        txeDrawSymbol(document, symbol(6), lineEnd);
    // An empty symbol is ruled out first, which spares measuring the segment and classifying each
    // character.
    if (symbol(9)[0] != 0 && count > 0 && info->block)
        DrawBlankSymbols(document, walker, text, start, count, info, symbol(9));
    txeStyleRecord* style = walker->walkStyle;
    // This undoes the symbol font, face and size set above, and refreshes the walker's scratch
    // style as well.
    style->styleProcs.setPort(document, style, walker->walkFont, &walker->walkScratchStyle,
                              static_cast<std::int16_t>(walker->walkClass), 0);
}

void txeBlinkText(txeDocument* document, std::int16_t phase)
{
    if (phase != kTxeIdleBlinkDue ||
        ((document->attributes & kTxeCaretOff) && !(document->attributes2 & kTxeBlinksWhenCaretOff)))
        return;
    // The ranges are gathered first and redrawn after the inner scope closes, so the run and style
    // memory is no longer in use while the display is updated.
    std::vector<txeOffsetPair> blinking;
    {
        txeMemoryUse<txeRun> runs(document->styleRuns);
        txeMemoryUse<txeStyleRecord> styles(document->styles);
        const std::int32_t count = txeGetRecordCount(document->styleRuns);
        // Each run ends where the next begins, so the last record serves only as an end mark.
        // Blinking runs 0 to 5, 5 to 9 and 12 to 15 give the two ranges 0 to 9 and 12 to 15.
        for (std::int32_t index = 0; index + 1 < count && runs[index].runStart < document->textSize; ++index) {
            if (!styles[runs[index].runIndex].styleValues[kBlinkingValue])
                continue;
            const txeOffsetPair run{runs[index].runStart, std::min(runs[index + 1].runStart, document->textSize)};
            // Touching runs are redrawn together, so no line is drawn twice.
            if (!blinking.empty() && blinking.back().end == run.start)
                blinking.back().end = run.end;
            else
                blinking.push_back(run);
        }
    }
    // Nothing is inverted here: the redraw reaches txeDrawText, which asks for the current blink
    // phase itself.
    for (const txeOffsetPair& run : blinking)
        txeUpdateDisplay(document, nullptr, run.start, run.end, kTxeNoMemory, nullptr, kTxeDrawDefault,
                         txeCaretAfter::Leave);
}
