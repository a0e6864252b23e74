/*
 * Stores, compares, streams and describes a full character format. The default font name comes
 * from a replaceable callback that the whole program shares, so its answer can change between
 * calls. Reading and comparing use the fields directly and bypass the virtual setters, which lets
 * a derived class attach side effects to the setters alone.
 */
#include "Core/Common/values/OBFontSpec.h"

#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/streams/OBNamedField.h"

namespace {

// Stands in as the source until one is set, so that asking for the name is valid at any time.
std::string NoApplication()
{
    return {};
}

std::function<std::string()>& DefaultFontNameSource()
{
    static std::function<std::string()> source = NoApplication;
    return source;
}

// The order in which a description names the style bits, and each one's entry in the "Core" list.
constexpr std::array<std::pair<std::uint32_t, std::int32_t>, 12> kStyleNames = {{
    {OBFontStyle::Bold, 1},
    {OBFontStyle::Italic, 2},
    {OBFontStyle::Underline, 3},
    {OBFontStyle::AllCaps, 8},
    {OBFontStyle::Strikeout, 7},
    {OBFontStyle::DoubleUnderline, 4},
    {OBFontStyle::WordUnderline, 5},
    {OBFontStyle::DottedUnderline, 6},
    {OBFontStyle::SuperScript, 11},
    {OBFontStyle::SubScript, 12},
    {OBFontStyle::AllLower, 9},
    {OBFontStyle::SmallCaps, 10},
}};

} // namespace

// Equality covers all seven fields, so a copy with only another colour no longer counts as this
// font. Static initialisers in other files cannot rely on it being built yet.
const OBFontSpec gDefaultGuiFont("DefaultGuiFont", -1, 0, OBColor::Black(), OBColor::White(), 0, 0);

OBFontSpec::OBFontSpec(std::string name, std::int32_t size, std::uint32_t style, const OBColor& textColor,
                       const OBColor& backgroundColor, std::int32_t customStyle,
                       std::int32_t adornmentStyle)
    : mName(std::move(name)),
      mSize(size),
      mStyle(style),
      mTextColor(textColor),
      mBackgroundColor(backgroundColor),
      mCustomStyle(customStyle),
      mAdornmentStyle(adornmentStyle)
{
}

std::string OBFontSpec::DefaultFontName()
{
    return DefaultFontNameSource()();
}

void OBFontSpec::SetDefaultFontNameSource(std::function<std::string()> source)
{
    // An empty function puts the fallback back; stored as it is, it would throw when
    // DefaultFontName calls it.
    DefaultFontNameSource() = source ? std::move(source) : NoApplication;
}

bool OBFontSpec::operator==(const OBFontSpec& other) const
{
    return mSize == other.mSize && mName == other.mName && mStyle == other.mStyle &&
           mTextColor == other.mTextColor && mBackgroundColor == other.mBackgroundColor &&
           mCustomStyle == other.mCustomStyle && mAdornmentStyle == other.mAdornmentStyle;
}

void OBFontSpec::Read(OBIStream& stream)
{
    // Fills the fields without the setters, so a derived class must read any state its setters
    // would have updated.
    stream >> OBField("Name", mName) >> OBField("Size", mSize) >> OBField("Style", mStyle) >>
        OBField("TextColor", mTextColor) >> OBField("BackgroundColor", mBackgroundColor) >>
        OBField("CustomStyle", mCustomStyle) >> OBField("AdornmentStyle", mAdornmentStyle);
}

void OBFontSpec::Write(OBOStream& stream) const
{
    stream << OBField("Name", mName) << OBField("Size", mSize) << OBField("Style", mStyle)
           << OBField("TextColor", mTextColor) << OBField("BackgroundColor", mBackgroundColor)
           << OBField("CustomStyle", mCustomStyle) << OBField("AdornmentStyle", mAdornmentStyle);
}

std::string OBFontSpec::Describe(const OBFontSpec& spec)
{
    std::string text = spec.GetName() + " " + OBStringUtil::IntToString(spec.GetSize());
    // The table sets the order, not the bit values: AllCaps (0x8000) with Strikeout (0x800) gives
    // entry 8 and then entry 7. Set bits missing from the table add nothing to the text.
    for (const auto& [bit, index] : kStyleNames)
        if (spec.HasStyles(bit))
            text += ", " + OBGetResString({"Core", index});
    return text;
}
