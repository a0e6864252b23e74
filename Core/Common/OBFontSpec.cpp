/*
 * Describes a font by name, size, style and colours, compares such descriptions and stores them as
 * named fields. The default font's name comes from a replaceable function, so this code needs no
 * knowledge of the application that supplies it.
 */
#include "Core/Common/OBFontSpec.h"

#include "Core/Common/Streams/OBNamedField.h"

namespace {

std::string NoApplication()
{
    return {};
}

// A static inside a function is built at the first call, so a source can be set even while other
// files' globals are being initialised.
std::function<std::string()>& DefaultFontNameSource()
{
    static std::function<std::string()> source = NoApplication;
    return source;
}

} // namespace

// Built at run time during static initialisation, so initialisers of globals in other files cannot
// rely on it.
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
    // The first call fetches the source and the second runs it; the name is not cached, so a new
    // source takes effect at once.
    return DefaultFontNameSource()();
}

void OBFontSpec::SetDefaultFontNameSource(std::function<std::string()> source)
{
    // Calling an empty std::function would throw, so an empty source is replaced by the one that
    // answers an empty name.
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
    // Field names and order match those in Write; a change to one must be made in both.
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
