/*
 * Translates both ways between the program's colours, points, rectangles and font names and the
 * engine's records, and answers small questions about single characters and clicks. Nothing here
 * keeps state between calls. Scaling a rectangle asks the document for its packed factor each
 * time, and one helper serves both directions. Where engine memory is put in use, the result is
 * copied out before the use is given back.
 */
#include "TxeText/Common/text/OBTxeConversions.h"

#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/base/OBMouseEvent.h"
#include "Core/Common/text-services/OBRangeSpecAccessor.h"
#include "Core/Common/graphics/OBShape.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr std::uint32_t kCommandKey = 512;
constexpr std::uint32_t kOptionKey = 1;
constexpr std::uint32_t kDoubleClick = 2;
constexpr std::uint32_t kTripleClick = 4;

std::int32_t Numerator(std::int32_t factor)
{
    // The shift is done unsigned and the cast then restores the sign, so 0xFFFE0001 has the
    // numerator -2.
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(factor) >> 16);
}

std::int32_t Denominator(std::int32_t factor)
{
    return static_cast<std::int16_t>(factor & 0xFFFF);
}

// No factor, and a factor without denominator as a damaged file may bring, draw unscaled.
bool Unscaled(std::int32_t factor)
{
    return Denominator(factor) == 0;
}

OBGenericRect<int> ScaledBy(txeMemory document, const OBGenericRect<int>& rect, bool inverse)
{
    txeScaling scaling;
    txeGetScale(&scaling, document);
    if (Unscaled(scaling.factor))
        return rect;
    // The inverse is asked for by negating the whole packed factor, not by swapping its halves.
    // The two zeroes leave the document's origin out.
    const txeScaling withoutOrigin{0, 0, inverse ? -scaling.factor : scaling.factor};
    txeRect engineRect = OBToTxeRect(rect);
    txeScaleRect(&withoutOrigin, nullptr, &engineRect);
    return OBFromTxeRect(engineRect);
}

} // namespace

txeColor OBToTxeColor(const OBColor& color)
{
    return {static_cast<std::uint16_t>(color.GetRed()), static_cast<std::uint16_t>(color.GetGreen()),
            static_cast<std::uint16_t>(color.GetBlue()), 0};
}

OBColor OBFromTxeColor(const txeColor& color)
{
    return {color.red, color.green, color.blue};
}

namespace {

constexpr std::size_t kMaximumFontName = kTxeFontNameBytes - 1;

} // namespace

std::string OBTxeFontName(const txeFontRecord& font)
{
    const auto* name = reinterpret_cast<const char*>(font.fontName);
    // Both forms are bounded: a name without its terminator, or one with a length byte of 200,
    // still yields at most 63 bytes, all from inside the field.
    if (font.fontFlags & kTxeFontNameTerminated)
        return std::string(name, strnlen(name, kMaximumFontName));
    return std::string(name + 1, std::min<std::size_t>(font.fontName[0], kMaximumFontName));
}

void OBTxeSetFontName(txeFontRecord* font, std::string name)
{
    // A name of 70 bytes is cut to 63, which leaves room for the length byte in front.
    name.resize(std::min(name.size(), kMaximumFontName));
    // Clearing the whole field first leaves no tail of a longer former name behind the new one.
    std::memset(font->fontName, 0, sizeof font->fontName);
    font->fontName[0] = static_cast<std::uint8_t>(name.size());
    std::memcpy(font->fontName + 1, name.data(), name.size());
    // With the flag still set, OBTxeFontName would take the length byte for the name's first
    // character.
    font->fontFlags &= static_cast<std::uint16_t>(~kTxeFontNameTerminated);
}

std::string OBTxeMappedFontName(const std::string& name)
{
    const OBFontMappingMgr* mapping = OBFontMappingMgr::Instance();
    return mapping ? mapping->MapFont(name) : name;
}

txeRect OBToTxeRect(const OBGenericRect<int>& rect)
{
    // The engine orders the edges top, left, bottom, right: position (10, 20) with width 30 and
    // height 40 becomes {20, 10, 60, 40}.
    return {rect.mPosition.mY, rect.mPosition.mX, rect.mPosition.mY + rect.mDimension.mHeight,
            rect.mPosition.mX + rect.mDimension.mWidth};
}

OBGenericRect<int> OBFromTxeRect(const txeRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

txePoint OBToTxePoint(const OBGenericPoint<int>& point)
{
    return {point.mY, point.mX};
}

OBGenericPoint<int> OBFromTxePoint(const txePoint& point)
{
    return {point.h, point.v};
}

double OBTxeScaleRatio(std::int32_t factor)
{
    return Unscaled(factor) ? 1.0 : static_cast<double>(Numerator(factor)) / Denominator(factor);
}

std::int32_t OBTxeScaleThousandths(std::int32_t factor)
{
    // Integer division drops the remainder, so 2/3 gives 666. The product fits in 32 bits, as a
    // 16-bit numerator times 1000 stays below 33 million.
    return Unscaled(factor) ? 1000 : Numerator(factor) * 1000 / Denominator(factor);
}

OBGenericRect<int> OBTxeScaleRect(txeMemory document, const OBGenericRect<int>& rect)
{
    return ScaledBy(document, rect, false);
}

OBGenericRect<int> OBTxeUnscaleRect(txeMemory document, const OBGenericRect<int>& rect)
{
    return ScaledBy(document, rect, true);
}

void OBShapeFromTxeRects(OBShape& shape, const txeRect* rects, std::int32_t count)
{
    shape.Reset();
    for (std::int32_t index = 0; index < count; ++index)
        shape.AddRect(OBFromTxeRect(rects[index]));
}

void OBShapeFromTxeShape(OBShape& shape, txeMemory engineShape)
{
    txeShapeWalk walk;
    txeBeginShapeWalk(engineShape, &walk);
    OBShapeFromTxeRects(shape, walk.rects, walk.count);
    // Ends the use that the walk began; the rectangles must be copied before this, as they lie in
    // the engine's memory.
    txeUnuseMemory(engineShape);
}

std::uint32_t OBTxeClickModifiers(const OBMouseEvent& event)
{
    std::uint32_t bits = 0;
    if (event.IsCommandDown())
        bits |= kCommandKey;
    if (event.IsOptionDown())
        bits |= kOptionKey;
    // The double and triple bits exclude each other: a triple click with the command key gives 512
    // + 4 = 516, without the double bit.
    if (event.GetClickCount() == 2)
        bits |= kDoubleClick;
    else if (event.GetClickCount() >= 3)
        bits |= kTripleClick;
    return bits;
}

std::int32_t OBTxeCharAt(txeMemory document, std::int32_t offset)
{
    if (offset < 0 || offset >= txeTextSize(document))
        return 0;
    txeMemory text = kTxeNoMemory;
    std::int32_t left = 0;
    const std::uint8_t* character = txeTextPointer(document, offset, &text, &left);
    if (!character)
        return 0;
    // The value is taken before the block is released. Byte 0xE9 comes back as -23, so callers
    // must not compare the result with codes from 128 up.
    const auto value = static_cast<std::int8_t>(*character);
    txeUnuseMemory(text);
    return value;
}

bool OBIsWordDelimiterAt(OBRangeSpecAccessor& text, std::int32_t offset)
{
    if (offset < 0 || offset >= text.GetDocumentRange().mEnd)
        return false;
    // std::ispunct is undefined for negative values other than EOF, so a character above 127 has
    // to pass through unsigned char first. A tab is no delimiter here.
    const auto byte = static_cast<unsigned char>(text.GetCharAt(offset));
    return byte == ' ' || byte == '\r' || std::ispunct(byte);
}
