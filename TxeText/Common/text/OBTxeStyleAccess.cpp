/*
 * Reads and changes character formats by pairs of engine records, one with values and one serving
 * as a mask. On reading, a zero mask field means the attribute differs within the range; on
 * writing, a field set to all ones marks the attribute to change, and zero leaves it alone. Every
 * call first turns its range specification into an engine range, or into none for the selection's
 * caret. Style setters fill zeroed records and pass them to one common writer, while font names
 * have engine calls of their own.
 */
#include "TxeText/Common/text/OBTxeStyleAccess.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeSelection.h"

#include <cstring>

namespace {

// Keeps bits 0 to 27; the top four are dropped from both the values and the mask.
constexpr std::uint32_t kReportedStyles = 0x0FFFFFFF;
constexpr std::uint16_t kAllOnes = 0xFFFF;
// Styles a set of bits never switches.
constexpr int kUnappliedStyles[] = {20, 21};
// Styles whose engine value is a size or a count rather than on.
struct EngineStyleValue {
    int style;
    std::int16_t value;
};
constexpr EngineStyleValue kEngineStyleValues[] = {{17, 75}, {12, 3}, {13, 3}};

// All three components must be marked: a range whose colors differ in red alone has no common
// color.
bool ColorMaskSet(const txeColor& mask)
{
    return mask.red == kAllOnes && mask.green == kAllOnes && mask.blue == kAllOnes;
}

txeColor AllOnesColor()
{
    txeColor color{};
    color.red = color.green = color.blue = kAllOnes;
    return color;
}

// Only the first four bytes of the name field tell whether the font is the same throughout. They
// are copied out because the field is not an integer to be read directly.
std::int32_t MaskWord(const txeFontRecord& mask)
{
    std::int32_t word;
    std::memcpy(&word, mask.fontName, sizeof word);
    return word;
}

} // namespace

// With ordered ends, both comparisons hold only when the range and the selection are the same
// caret. A range 5 to 5 with the selection at 5 gives none; a range 3 to 8 over a selection 3 to 8
// fails, as 3 is not 8, and is passed on as a pair.
std::optional<txeOffsetPair> OBTxeStyleAccess::EngineRange(const OBRangeSpec& spec) const
{
    const OBGenericRange<int> range = mText.GetRange(spec);
    std::int32_t least = 0;
    std::int32_t greatest = 0;
    txeSelectionBounds(mText.EngineDocument(), &least, &greatest);
    if (range.mStart == greatest && range.mEnd == least)
        return std::nullopt;
    return txeOffsetPair{range.mStart, range.mEnd};
}

OBTxeStyleAccess::StyleInfo OBTxeStyleAccess::ReadStyle(const OBRangeSpec& spec) const
{
    StyleInfo info{txeStyleRecord{}, txeStyleRecord{}};
    // Kept in a local because the engine is given a pointer into it; the same holds in the other
    // calls below.
    const std::optional<txeOffsetPair> range = EngineRange(spec);
    txeGetStyleInfo(mText.EngineDocument(), range ? &*range : nullptr, txeInfoMask::SameThroughout, &info.values,
                    &info.mask);
    return info;
}

std::optional<std::string> OBTxeStyleAccess::FontNameOf(const OBRangeSpec& spec) const
{
    txeFontRecord values{};
    txeFontRecord mask{};
    const std::optional<txeOffsetPair> range = EngineRange(spec);
    txeGetFontInfo(mText.EngineDocument(), range ? &*range : nullptr, txeInfoMask::SameThroughout, &values, &mask);
    if (MaskWord(mask) == 0)
        return std::nullopt;
    return OBTxeFontName(values);
}

std::optional<std::int32_t> OBTxeStyleAccess::PointSizeIn(const StyleInfo& info)
{
    if (info.mask.pointSize == 0)
        return std::nullopt;
    // The size is fixed point with the whole points in the upper 16 bits: 12.5 points is
    // 0x000C8000, which gives 12.
    return static_cast<std::int16_t>(info.values.pointSize >> 16);
}

OBTxeStyleAccess::StyleBits OBTxeStyleAccess::StyleBitsIn(const StyleInfo& info)
{
    // Values and mask are cut alike, so a bit counts only where validMask has it too; a zero bit
    // outside the mask does not mean off.
    return {txeFlagsToBits(&info.values) & kReportedStyles, txeFlagsToBits(&info.mask) & kReportedStyles};
}

std::optional<OBColor> OBTxeStyleAccess::TextColorIn(const StyleInfo& info)
{
    if (!ColorMaskSet(info.mask.textColor))
        return std::nullopt;
    return OBFromTxeColor(info.values.textColor);
}

std::optional<OBColor> OBTxeStyleAccess::BackgroundColorIn(const StyleInfo& info)
{
    if (!ColorMaskSet(info.mask.backColor))
        return std::nullopt;
    return OBFromTxeColor(info.values.backColor);
}

std::optional<std::int32_t> OBTxeStyleAccess::CustomStyleIn(const StyleInfo& info)
{
    if (info.mask.styleClass == 0)
        return std::nullopt;
    return info.values.styleClass;
}

std::optional<std::int32_t> OBTxeStyleAccess::AdornmentStyleIn(const StyleInfo& info)
{
    if (info.mask.adornmentStyle == 0)
        return std::nullopt;
    return info.values.adornmentStyle;
}

void OBTxeStyleAccess::WriteStyle(const txeStyleRecord& values, const txeStyleRecord& mask, bool redraw,
                                  const OBRangeSpec& spec)
{
    const std::optional<txeOffsetPair> range = EngineRange(spec);
    txeSetStyleInfo(mText.EngineDocument(), range ? &*range : nullptr, &values, &mask,
                    redraw ? kTxeDrawDefault : kTxeDrawNone);
}

void OBTxeStyleAccess::ApplyFontName(const std::string& name, bool redraw, const OBRangeSpec& spec)
{
    txeFontRecord font{};
    OBTxeSetFontName(&font, name);
    const std::optional<txeOffsetPair> range = EngineRange(spec);
    txeSetFontByName(mText.EngineDocument(), font.fontName, range ? &*range : nullptr,
                     redraw ? kTxeDrawDefault : kTxeDrawNone);
}

void OBTxeStyleAccess::ApplyPointSize(std::int32_t points, bool redraw, const OBRangeSpec& spec)
{
    txeStyleRecord values{};
    txeStyleRecord mask{};
    // Whole points move into the upper 16 bits: 12 becomes 786432. The mask of -1 has all bits
    // set, so the entire size is replaced.
    values.pointSize = points * 65536;
    mask.pointSize = -1;
    WriteStyle(values, mask, redraw, spec);
}

void OBTxeStyleAccess::ApplyStyleBits(std::uint32_t bits, std::uint32_t validMask, bool redraw,
                                      const OBRangeSpec& spec)
{
    txeStyleRecord values{};
    txeStyleRecord mask{};
    txeBitsToFlags(bits, &values);
    // Each bit of validMask opens the style of the same number: a mask of 0x5 opens styles 0 and 2
    // and leaves the others as they are in the text.
    for (int style = 0; style < 32; ++style) {
        if (validMask & (1u << style))
            mask.styleValues[style] = static_cast<std::int16_t>(kAllOnes);
    }
    // Must follow the loop above, which may have opened these two.
    for (const int style : kUnappliedStyles)
        mask.styleValues[style] = 0;
    // Only styles switched on get their engine value; a zero stays zero and so switches the style
    // off. With bit 12 set, for instance, style 12 is written as 3.
    for (const EngineStyleValue& engine : kEngineStyleValues) {
        if (values.styleValues[engine.style] != 0)
            values.styleValues[engine.style] = engine.value;
    }
    WriteStyle(values, mask, redraw, spec);
}

void OBTxeStyleAccess::ApplyTextColor(const OBColor& color, bool redraw, const OBRangeSpec& spec)
{
    ApplyColorField(&txeStyleRecord::textColor, color, redraw, spec);
}

void OBTxeStyleAccess::ApplyBackgroundColor(const OBColor& color, bool redraw, const OBRangeSpec& spec)
{
    ApplyColorField(&txeStyleRecord::backColor, color, redraw, spec);
}

// The member pointer picks the same field in both records, so text and background color share this
// code and neither can touch the other.
void OBTxeStyleAccess::ApplyColorField(txeColor txeStyleRecord::*field, const OBColor& color, bool redraw,
                                       const OBRangeSpec& spec)
{
    txeStyleRecord values{};
    txeStyleRecord mask{};
    values.*field = OBToTxeColor(color);
    mask.*field = AllOnesColor();
    WriteStyle(values, mask, redraw, spec);
}

bool OBTxeStyleAccess::ApplyShortField(std::int16_t txeStyleRecord::*field, std::int32_t value,
                                       std::optional<std::int32_t> current, bool redraw, const OBRangeSpec& spec)
{
    // An empty current value equals no number, so a range with mixed values is always written,
    // even if part of it already has this one.
    if (current == value)
        return false;
    txeStyleRecord values{};
    txeStyleRecord mask{};
    values.*field = static_cast<std::int16_t>(value);
    mask.*field = static_cast<std::int16_t>(kAllOnes);
    WriteStyle(values, mask, redraw, spec);
    return true;
}

bool OBTxeStyleAccess::ApplyCustomStyle(std::optional<std::int32_t> style, bool redraw, const OBRangeSpec& spec)
{
    // Without a style the test stops here, and the text's format is not even read.
    return style && ApplyShortField(&txeStyleRecord::styleClass, *style, CustomStyleIn(ReadStyle(spec)), redraw, spec);
}

bool OBTxeStyleAccess::ApplyAdornmentStyle(std::optional<std::int32_t> style, bool redraw, const OBRangeSpec& spec)
{
    return style && ApplyShortField(&txeStyleRecord::adornmentStyle, *style, AdornmentStyleIn(ReadStyle(spec)), redraw, spec);
}
