// The complete character format: font, size, style bits, colours and two further style values.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

// The style bits that have a name; no other bit is named.
namespace OBFontStyle {
inline constexpr std::uint32_t Bold = 0x1;
inline constexpr std::uint32_t Italic = 0x2;
inline constexpr std::uint32_t Underline = 0x4;
inline constexpr std::uint32_t DoubleUnderline = 0x80;
inline constexpr std::uint32_t WordUnderline = 0x100;
inline constexpr std::uint32_t DottedUnderline = 0x200;
inline constexpr std::uint32_t Strikeout = 0x800;
inline constexpr std::uint32_t SuperScript = 0x1000;
inline constexpr std::uint32_t SubScript = 0x2000;
inline constexpr std::uint32_t AllCaps = 0x8000;
inline constexpr std::uint32_t AllLower = 0x10000;
inline constexpr std::uint32_t SmallCaps = 0x20000;

// The words of the XML document format for each named bit, in the order they are written.
inline constexpr std::array<std::pair<std::uint32_t, std::string_view>, 12> kWords = {{
    {Bold, "Bold"},
    {Italic, "Italic"},
    {Underline, "Underline"},
    {AllCaps, "AllCaps"},
    {Strikeout, "Strikeout"},
    {DottedUnderline, "DottedUnderline"},
    {DoubleUnderline, "DoubleUnderline"},
    {WordUnderline, "WordUnderline"},
    {SuperScript, "SuperScript"},
    {SubScript, "SubScript"},
    {AllLower, "AllLower"},
    {SmallCaps, "SmallCaps"},
}};
} // namespace OBFontStyle

class OBFontSpec : public OBStreamObject {
public:
    // The adornment of characters that the spelling check flagged as one types.
    static constexpr std::int32_t kMisspeltAdornment = -1;

    OBFontSpec(std::string name, std::int32_t size, std::uint32_t style, const OBColor& textColor,
               const OBColor& backgroundColor, std::int32_t customStyle, std::int32_t adornmentStyle);
    virtual ~OBFontSpec() = default;
    OBFontSpec(const OBFontSpec&) = default;
    OBFontSpec& operator=(const OBFontSpec&) = default;

    // The application's default font, or the empty string while there is no application.
    static std::string DefaultFontName();
    // The application tells its default font name as it starts.
    static void SetDefaultFontNameSource(std::function<std::string()> source);

    // Every field by name; a field the stream declines keeps its value. The id is not streamed.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    virtual void SetName(const std::string& name) { mName = name; }
    virtual void SetSize(std::int32_t size) { mSize = size; }
    virtual void SetStyle(std::uint32_t style) { mStyle = style; }
    virtual void SetTextColor(const OBColor& color) { mTextColor = color; }
    virtual void SetBackgroundColor(const OBColor& color) { mBackgroundColor = color; }
    virtual void SetCustomStyle(std::int32_t style) { mCustomStyle = style; }
    virtual void SetAdornmentStyle(std::int32_t style) { mAdornmentStyle = style; }

    std::string GetName() const { return mName; }
    std::int32_t GetSize() const { return mSize; }
    std::uint32_t GetStyle() const { return mStyle; }
    OBColor GetTextColor() const { return mTextColor; }
    OBColor GetBackgroundColor() const { return mBackgroundColor; }
    std::int32_t GetCustomStyle() const { return mCustomStyle; }
    std::int32_t GetAdornmentStyle() const { return mAdornmentStyle; }

    // "Name 12, Bold, Italic": the name, the size and the user's names of the set style bits.
    static std::string Describe(const OBFontSpec& spec);

    // True for an empty mask.
    bool HasStyles(std::uint32_t mask) const { return (mStyle & mask) == mask; }

    // Names compare byte for byte.
    bool operator==(const OBFontSpec& other) const;

private:
    std::string mName;
    std::int32_t mSize;
    std::uint32_t mStyle;
    OBColor mTextColor;
    OBColor mBackgroundColor;
    std::int32_t mCustomStyle;
    std::int32_t mAdornmentStyle;
};

// The platform's own interface font at its default size: a spec equal to it is drawn and
// measured in the system font.
extern const OBFontSpec gDefaultGuiFont;
