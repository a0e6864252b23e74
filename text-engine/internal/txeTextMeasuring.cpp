#include "text-engine/internal/txeTextMeasuring.h"

#include "text-engine/internal/txeCharClass.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformGraphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

constexpr std::int32_t kFixedOne = 0x10000;
constexpr std::uint8_t kSpaceCharacter = 0x20;

constexpr std::uint32_t kNoLeading = 0x4;
constexpr std::int16_t kRightToLeftScript = static_cast<std::int16_t>(0x8000);
constexpr std::int16_t kFirstSingleByteScript = 4;
constexpr std::int16_t kFaceMask = 0x7F;
constexpr std::uint32_t kUnderlineBit = 1u << 2;

constexpr int kDoubleUnderlineValue = 7;
constexpr int kSuperscriptValue = 12;
constexpr int kSubscriptValue = 13;
constexpr int kOverlineValue = 18;
constexpr int kHyphen = 1;
constexpr int kOptionalBreakCode = 4;

constexpr double kWholeLimit = 2147483647.0;

// Halves away from zero, as lround, without the library call on every boundary: a double's whole part and its
// fraction are both exact.
std::int32_t WholePoints(double exact)
{
    if (!(std::abs(exact) < kWholeLimit))
        return static_cast<std::int32_t>(std::lround(exact));
    const auto whole = static_cast<std::int32_t>(exact);
    const double fraction = exact - whole;
    return whole + (fraction >= 0.5 ? 1 : 0) - (fraction <= -0.5 ? 1 : 0);
}

using Two = double __attribute__((vector_size(16)));
using TwoWholes = std::int32_t __attribute__((vector_size(8)));

// The exact places rounded as WholePoints rounds them, each moved by the origin. Two places within the whole range,
// as places of text are, are rounded at once in the same steps.
void RoundPlaces(const std::vector<double>& exact, std::int32_t origin, std::int32_t* places)
{
    constexpr Two kHalf = {0.5, 0.5};
    const TwoWholes origins = {origin, origin};
    const double* at = exact.data();
    const double* const end = at + exact.size();
    for (; end - at >= 2; at += 2, places += 2) {
        if (!((std::abs(at[0]) < kWholeLimit) & (std::abs(at[1]) < kWholeLimit))) {
            places[0] = WholePoints(at[0]) + origin;
            places[1] = WholePoints(at[1]) + origin;
            continue;
        }
        Two two;
        std::memcpy(&two, at, sizeof two);
        const TwoWholes whole = __builtin_convertvector(two, TwoWholes);
        const Two fraction = two - __builtin_convertvector(whole, Two);
        // A true comparison is -1.
        const TwoWholes rounded = whole - __builtin_convertvector(fraction >= kHalf, TwoWholes) +
                                  __builtin_convertvector(fraction <= -kHalf, TwoWholes) + origins;
        std::memcpy(places, &rounded, sizeof rounded);
    }
    if (at != end)
        places[0] = WholePoints(at[0]) + origin;
}

double ScaleRatio(std::int32_t factor)
{
    const std::int32_t packed = std::abs(factor);
    const double ratio = static_cast<double>(packed >> 16) / static_cast<double>(packed & 0xFFFF);
    return factor > 0 ? ratio : 1.0 / ratio;
}

std::int32_t CountBlanks(const std::uint8_t* text, std::int32_t count)
{
    return static_cast<std::int32_t>(std::count(text, text + count, kSpaceCharacter));
}

// Superscript and subscript shifts are points, or with shift unit 1 percent of the style's height.
std::int32_t Shift(const txeStyleRecord* style, int value)
{
    const std::int32_t shift = style->styleValues[value];
    return style->shiftUnit == 1 ? shift * (style->ascent + style->descent) / 100 : shift;
}

void SetScriptFlags(txeStyleRecord* style, const txeFontRecord* font)
{
    style->styleFlags &= ~(kTxeStyleScript | kTxeStyleDoubleByte | kTxeStyleRightToLeft);
    if (font->scriptClass == 0)
        return;
    style->styleFlags |= kTxeStyleScript;
    if ((font->scriptClass & kTxeScriptBits) < kFirstSingleByteScript)
        style->styleFlags |= kTxeStyleDoubleByte;
    if (font->scriptClass & kRightToLeftScript)
        style->styleFlags |= kTxeStyleRightToLeft;
}

// Runs the work with the measuring port current, putting the previous port back even when it raises.
template <class Work>
void OnMeasuringPort(const txeGlobals* globals, Work&& work)
{
    txePlatformGraphics& graphics = txeGraphics();
    const txePlatformPort saved = graphics.CurrentPort();
    graphics.SetCurrentPort(globals->measuringPort);
    try {
        work();
    } catch (...) {
        graphics.SetCurrentPort(saved);
        throw;
    }
    graphics.SetCurrentPort(saved);
}

// Spreads the extra over the characters other than blanks: each boundary moves by the whole part of its exact share.
void SpreadOverCharacters(const std::uint8_t* text, std::int32_t count, std::int32_t slop, std::int32_t* places)
{
    std::int64_t characters = 0;
    for (std::int32_t index = 0; index <= count; ++index) {
        places[index] += static_cast<std::int32_t>(slop * characters / (std::int64_t{count} * kFixedOne));
        if (index < count && text[index] != kSpaceCharacter)
            ++characters;
    }
}

// An optional break measures as wide as the hyphen it is drawn as at a line end.
void GiveOptionalBreaksHyphenWidth(const txeGlobals* globals, const std::uint8_t* text, std::int32_t count,
                                   std::int32_t* positions)
{
    std::int32_t hyphen[2];
    const std::uint8_t* end = text + count;
    for (const std::uint8_t* at = txeNextOptionalBreak(globals, text, end); at != end;
         at = txeNextOptionalBreak(globals, at + 1, end)) {
        const auto index = static_cast<std::int32_t>(at - text);
        const std::uint8_t hyphenCharacter = txeSpecialCharacter(globals, kHyphen);
        txeMeasurePiece(&hyphenCharacter, 1, 0, hyphen);
        const std::int32_t shift = hyphen[1] - (positions[index + 1] - positions[index]);
        for (std::int32_t later = index + 1; later <= count; ++later)
            positions[later] += shift;
    }
}

// The type of each character: blanks and the control characters that end lines, break or hide; the types of the
// control characters are looked up once for the whole text.
void TypesOf(const txeGlobals* globals, const std::uint8_t* text, std::int32_t count, std::uint16_t* types)
{
    // Every byte has an entry, so the loop over the text looks each one up without a test.
    std::array<std::uint16_t, 256> byteTypes{};
    std::fill(byteTypes.begin(), byteTypes.begin() + kSpaceCharacter, kTxeTypeControl);
    constexpr std::pair<int, std::uint16_t> kTypes[] = {{1, 0x140}, {2, 0x240},    {3, 0x440},
                                                        {7, 0x4040}, {6, 0x8040}, {4, kTxeTypeOptionalBreak}};
    // The first code listed for a byte wins.
    for (auto type = std::rbegin(kTypes); type != std::rend(kTypes); ++type) {
        const std::uint8_t byte = txeCharacterCode(globals, type->first);
        if (byte < kSpaceCharacter)
            byteTypes[byte] = type->second;
    }
    byteTypes[kSpaceCharacter] = kTxeTypeBlank;
    for (std::int32_t index = 0; index < count; ++index)
        types[index] = byteTypes[text[index]];
}

struct PieceExtra {
    std::int32_t perBlank = 0;  // 16.16, with small capitals
    std::int32_t carried = 0;   // the fraction the previous piece left over
};

std::int32_t ExtraOfPiece(PieceExtra& extra, std::int32_t extraWidth, const std::uint8_t* piece,
                          std::int32_t length, bool perBlank)
{
    if (!perBlank)
        return extraWidth;
    const std::int64_t exact = std::int64_t{CountBlanks(piece, length)} * extra.perBlank + extra.carried;
    const std::int32_t whole = static_cast<std::int32_t>(exact / kFixedOne);
    extra.carried = static_cast<std::int32_t>(exact - std::int64_t{whole} * kFixedOne);
    return whole;
}

// The text in the map's case, in a buffer kept for the next text: counting asks for one text after another. The
// buffer only grows, so that a longer text after a shorter one finds it ready rather than cleared again.
const std::uint8_t* InCase(const std::array<char, 256>& map, const std::uint8_t* text, std::int32_t count)
{
    thread_local std::vector<std::uint8_t> mapped;
    if (mapped.size() < static_cast<std::size_t>(count))
        mapped.resize(static_cast<std::size_t>(count));
    std::uint8_t* const to = mapped.data();
    // Each byte is looked up on its own: unrolled, the loop's own steps are taken once for four.
#pragma GCC unroll 4
    for (std::int32_t index = 0; index < count; ++index)
        to[index] = static_cast<std::uint8_t>(map[text[index]]);
    return to;
}

// The places of the piece's character boundaries from the origin.
void MeasurePieceFrom(const std::uint8_t* text, std::int32_t count, std::int32_t slop, std::int32_t origin,
                      std::int32_t* places)
{
    const txePlatformGraphics& graphics = txeGraphics();
    const txeTextSettings settings = graphics.TextSettings();
    const std::int32_t blanks = slop != 0 ? CountBlanks(text, count) : 0;
    const double perBlank = (settings.spaceExtra + (blanks > 0 ? slop / static_cast<double>(blanks) : 0.0)) /
                            kFixedOne;
    const double perCharacter = settings.charExtra / static_cast<double>(kFixedOne);
    const bool plain = perBlank == 0.0 && perCharacter == 0.0;
    // A face of one advance is measured by counting, to the same places.
    if (plain && graphics.FixedPitchPlaces(text, count, places)) {
        for (std::int32_t index = 0; index <= count; ++index)
            places[index] += origin;
        return;
    }
    const std::vector<double> exact = graphics.MeasureText(text, count);
    if (plain) {
        RoundPlaces(exact, origin, places);
        return;
    }
    std::int32_t blanksBefore = 0;
    for (std::int32_t index = 0; index <= count; ++index) {
        places[index] = WholePoints(exact[static_cast<std::size_t>(index)] + perCharacter * index +
                                    perBlank * blanksBefore) + origin;
        if (index < count && text[index] == kSpaceCharacter)
            ++blanksBefore;
    }
}

} // namespace

// Most text holds no optional break, so the search runs at the library's speed.
const std::uint8_t* txeNextOptionalBreak(const txeGlobals* globals, const std::uint8_t* from, const std::uint8_t* end)
{
    const void* found =
        std::memchr(from, txeCharacterCode(globals, kOptionalBreakCode), static_cast<std::size_t>(end - from));
    return found != nullptr ? static_cast<const std::uint8_t*>(found) : end;
}

txeCaseMapped::txeCaseMapped(txeGlobals* globals, const txeStyleRecord* style, const std::uint8_t* text,
                             std::int32_t count)
    : mArray(txeCaseMappedText(globals, style, text, count)), mText(text)
{
    if (mArray != kTxeNoMemory && count > 0) {
        mText = static_cast<const std::uint8_t*>(txeUseMemory(mArray));
        mInUse = true;
    }
}

txeCaseMapped::~txeCaseMapped()
{
    if (mInUse)
        txeUnuseMemory(mArray);
}

void txeMeasurePiece(const std::uint8_t* text, std::int32_t count, std::int32_t slop, std::int32_t* places)
{
    MeasurePieceFrom(text, count, slop, 0, places);
}

void txeMeasureStyleProc(txeDocument* document, txeStyleRecord* style, txeFontRecord* font)
{
    style->faceBits = txeFlagsToBits(style);
    // The engine draws its own underlines.
    if (txeUnderlineKinds(style) != 0)
        style->faceBits &= ~kUnderlineBit;
    OnMeasuringPort(document->globals, [&] {
        style->styleProcs.setPort(document, style, font, nullptr, 0, 0);
        const txeFontMetrics metrics = txeGraphics().FontMetrics();
        style->ascent = metrics.ascent;
        style->descent = metrics.descent;
        style->leading = (document->attributes & kNoLeading) ? 0 : metrics.leading;
    });
    SetScriptFlags(style, font);
    // Faces are real font faces here, with no drawn overhang beyond their advances.
    style->faceExtraWidth = 0;
    style->ascent = static_cast<std::int16_t>(style->ascent + Shift(style, kSuperscriptValue));
    style->descent = static_cast<std::int16_t>(style->descent + Shift(style, kSubscriptValue));
    const std::int16_t extra =
        !(document->attributes & kTxeFixedHeight) && style->styleValues[kDoubleUnderlineValue] ? 2 : 0;
    if (style->styleValues[kOverlineValue])
        style->ascent = static_cast<std::int16_t>(style->ascent + extra);
    else
        style->leading = static_cast<std::int16_t>(style->leading + extra);
}

void txeApplyStyleToPort(txeDocument* document, const txeStyleRecord* style, const txeFontRecord* font)
{
    txePlatformGraphics& graphics = txeGraphics();
    txeTextSettings settings = graphics.TextSettings();
    settings.font = (font->fontFlags & 0x4) ? font->fontFamily : font->fontFamilyAlt;
    settings.face = static_cast<std::int16_t>(style->faceBits & kFaceMask);
    settings.size = static_cast<std::int16_t>(txeScaledPointSize(style));
    settings.spaceExtra = style->spaceExtra;
    if (document->globals->colorText) {
        settings.charExtra = style->charExtra;
        graphics.SetForeColor(style->textColor);
    }
    graphics.SetTextSettings(settings);
}

void txeSetPortStyle(txeDocument* document, txeStyleRecord* style, txeFontRecord* font, txeStyleRecord* scratch,
                     std::int16_t sheet, std::int16_t measuringPort)
{
    txeStyleRecord resolved;
    txeFontRecord resolvedFont;
    if (sheet != 0) {
        txeResolveStyle(document, style, &resolved, &resolvedFont, sheet);
        style = &resolved;
        font = &resolvedFont;
    }
    txeGlobals* globals = document->globals;
    txeGraphicDevice* previous = globals->currentDevice;
    globals->currentDevice = &document->device;
    txeApplyStyleToPort(document, style, font);
    if (measuringPort && txeGraphics().CurrentPort() != globals->measuringPort)
        OnMeasuringPort(globals, [&] { txeApplyStyleToPort(document, style, font); });
    globals->currentDevice = previous;
    if (scratch)
        *scratch = *style;
}

txeStyleRecord* txeFirstTextPiece(txeDocument* document, txeRunWalker* walker, txeStyleRecord* style,
                                  const std::uint8_t* text, std::int32_t count, std::int32_t* length)
{
    walker->walkStyle = style;
    std::uint32_t pieceClass = 0;
    *length = txeCountSameClass(document, walker, text, count, &pieceClass);
    return (pieceClass & kTxeClassUpperCase) ? style : &walker->walkStyleTable[style->smallCapsIndex];
}

void txeApplyPieceStyle(txeDocument* document, txeRunWalker* walker, txeStyleRecord* pieceStyle,
                        std::int16_t measuringPort)
{
    walker->walkStyle = pieceStyle;
    pieceStyle->styleProcs.setPort(document, pieceStyle, walker->walkFont, &walker->walkScratchStyle,
                                   static_cast<std::int16_t>(walker->walkClass), measuringPort);
}

void txeMeasureText(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text, std::int32_t count,
                    std::int32_t extraWidth, std::int32_t* positions, std::uint16_t* types,
                    std::int16_t justification, std::int32_t, std::int16_t scalingMode, std::int16_t)
{
    const txeStyleRecord* style = walker->walkStyle;
    if (style->styleFlags & (kTxeStyleNoWidth | kTxeStyleNoWidthToo)) {
        std::fill(positions + 1, positions + count + 1, positions[0]);
        if (types)
            std::fill(types, types + count, 0);
        return;
    }
    if (count <= 0)
        return;
    // Only single-byte, left-to-right scripts are installed, so boundaries always run left to right.
    txeGlobals* globals = document->globals;
    const txeCaseMapped mapped(globals, style, text, count);
    const std::uint8_t* measured = mapped.Text();
    const bool perBlank = style->styleValues[kTxeSmallCapsValue] != 0 && extraWidth != 0;
    PieceExtra extra;
    if (perBlank) {
        const std::int32_t blanks = CountBlanks(text, count);
        extraWidth = blanks > 0 ? extraWidth : 0;
        extra.perBlank = blanks > 0 ? static_cast<std::int32_t>(std::int64_t{extraWidth} * kFixedOne / blanks) : 0;
    }
    const bool checkTypes = types && style->clusterExtra == 0;
    txeForEachTextPiece(document, walker, text, count, 0, [&](std::int32_t start, std::int32_t length) {
        std::int32_t pieceExtra = ExtraOfPiece(extra, extraWidth, measured + start, length, perBlank);
        std::int32_t correction = 0;
        std::int32_t scaled = 0;
        if (scalingMode == 1) {
            correction = txeScaleCorrection(document, walker, measured + start, length, &scaled);
            txeScaleValue(document->scaling.factor, 0, &pieceExtra);
        }
        const std::int32_t slop = correction + pieceExtra * kFixedOne;
        // The piece is measured from where it starts, which stays as it was.
        std::int32_t* places = positions + start;
        const std::int32_t origin = places[0];
        const bool overCharacters = justification < 0;
        MeasurePieceFrom(measured + start, length, overCharacters ? 0 : slop, origin, places);
        if (overCharacters && slop != 0)
            SpreadOverCharacters(measured + start, length, slop, places);
        places[0] = origin;
        // Layout and drawing must agree whether or not types are asked for.
        GiveOptionalBreaksHyphenWidth(globals, text + start, length, places);
        if (checkTypes)
            TypesOf(globals, text + start, length, types + start);
    });
}

txeCounting txeCountingOfPort(const txeStyleRecord* style)
{
    // Text measured piece by piece in other styles needs the port.
    if (style->styleProcs.setPort != txeSetPortStyle || style->styleProcs.charPositions != txeMeasureText ||
        (style->styleFlags & (kTxeStyleNoWidth | kTxeStyleNoWidthToo)) || style->styleValues[kTxeSmallCapsValue] != 0)
        return {};
    const txePlatformGraphics& graphics = txeGraphics();
    const txeTextSettings settings = graphics.TextSettings();
    if (settings.spaceExtra != 0 || settings.charExtra != 0)
        return {};
    return {graphics.CountingFace(), txeCaseMapOf(style)};
}

bool txeCountPlaces(const txeCounting& counting, const std::uint8_t* text, std::int32_t count,
                    std::int32_t* positions)
{
    if (counting.face == 0 || count <= 0)
        return false;
    const std::uint8_t* counted = counting.caseMap ? InCase(*counting.caseMap, text, count) : text;
    return txeGraphics().CountedPlaces(counting.face, counted, count, positions[0], positions);
}

std::int32_t txeScaleCorrection(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text,
                                std::int32_t count, std::int32_t* scaled)
{
    const std::int32_t factor = document->scaling.factor;
    *scaled = 0;
    if (factor == 0 || count == 0)
        return 0;
    *scaled = 1;
    const txeStyleRecord* style = walker->walkStyle;
    txePlatformGraphics& graphics = txeGraphics();
    txeTextSettings settings = graphics.TextSettings();
    settings.size = static_cast<std::int16_t>(txeScaledPointSize(style));
    settings.charExtra = style->charExtra;
    graphics.SetTextSettings(settings);
    const double ratio = ScaleRatio(factor);
    std::vector<std::int32_t> places(static_cast<std::size_t>(count) + 1);
    txeMeasurePiece(text, count, 0, places.data());
    const double linear = places.back() * ratio;
    settings.size = static_cast<std::int16_t>(std::lround(settings.size * ratio));
    settings.charExtra = static_cast<std::int32_t>(std::lround(settings.charExtra * ratio));
    graphics.SetTextSettings(settings);
    txeMeasurePiece(text, count, 0, places.data());
    return static_cast<std::int32_t>(std::lround((linear - places.back()) * kFixedOne));
}
