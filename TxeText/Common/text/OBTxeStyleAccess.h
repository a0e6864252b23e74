// One getter and one one-field setter per character attribute of a text, over the engine's style records: the way
// the text's font descriptions are read and applied. Made on the stack around a text; it owns nothing.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "text-engine/txeRecords.h"

#include <cstdint>
#include <optional>
#include <string>

class OBRangeSpec;
class OBTxeText;

// A getter answers no value when the attribute differs within the range. A caret at the selection's caret reads the
// format waiting for the next typed character.
class OBTxeStyleAccess {
public:
    // The style bits the same throughout a range, and their values.
    struct StyleBits {
        std::uint32_t bits;
        std::uint32_t validMask;
    };

    // The style values of a range and which of them are the same throughout it, read once for every getter below.
    struct StyleInfo {
        txeStyleRecord values;
        txeStyleRecord mask;
    };

    explicit OBTxeStyleAccess(OBTxeText& text) : mText(text) {}

    StyleInfo ReadStyle(const OBRangeSpec& spec) const;
    std::optional<std::string> FontNameOf(const OBRangeSpec& spec) const;
    // Whole points, the fraction dropped.
    static std::optional<std::int32_t> PointSizeIn(const StyleInfo& info);
    static StyleBits StyleBitsIn(const StyleInfo& info);
    static std::optional<OBColor> TextColorIn(const StyleInfo& info);
    static std::optional<OBColor> BackgroundColorIn(const StyleInfo& info);
    static std::optional<std::int32_t> CustomStyleIn(const StyleInfo& info);
    static std::optional<std::int32_t> AdornmentStyleIn(const StyleInfo& info);

    void ApplyFontName(const std::string& name, bool redraw, const OBRangeSpec& spec);
    void ApplyPointSize(std::int32_t points, bool redraw, const OBRangeSpec& spec);
    // Only the bits of the mask change, and never styles 20 and 21, which no bit set may switch.
    void ApplyStyleBits(std::uint32_t bits, std::uint32_t validMask, bool redraw, const OBRangeSpec& spec);
    void ApplyTextColor(const OBColor& color, bool redraw, const OBRangeSpec& spec);
    void ApplyBackgroundColor(const OBColor& color, bool redraw, const OBRangeSpec& spec);
    // No value, or the value the whole range already has, changes nothing; true when the engine was told.
    bool ApplyCustomStyle(std::optional<std::int32_t> style, bool redraw, const OBRangeSpec& spec);
    bool ApplyAdornmentStyle(std::optional<std::int32_t> style, bool redraw, const OBRangeSpec& spec);

private:
    // The range to hand the engine: none for a caret at the selection's caret.
    std::optional<txeOffsetPair> EngineRange(const OBRangeSpec& spec) const;
    void WriteStyle(const txeStyleRecord& values, const txeStyleRecord& mask, bool redraw, const OBRangeSpec& spec);
    void ApplyColorField(txeColor txeStyleRecord::*field, const OBColor& color, bool redraw, const OBRangeSpec& spec);
    bool ApplyShortField(std::int16_t txeStyleRecord::*field, std::int32_t value,
                         std::optional<std::int32_t> current, bool redraw, const OBRangeSpec& spec);

    OBTxeText& mText;
};
