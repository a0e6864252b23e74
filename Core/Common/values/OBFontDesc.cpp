/*
 * Pairs each attribute of a font spec with a validity flag, so that a description can state a
 * change to some attributes and leave the rest alone. The setters store the value in the base
 * class and then raise the flag; the flag setters change validity without touching the value. The
 * factory functions start from a description with nothing valid and use both kinds, above all for
 * styles, where the pair of style bits and valid bits tells on, off and unchanged apart.
 */
#include "Core/Common/values/OBFontDesc.h"

#include "Core/Common/values/OBDescHelpers.h"
#include "Core/Common/questions/OBCommonDialogFactory.h"
#include "Core/Common/streams/OBNamedField.h"

// The values go straight to the base constructor, not through the setters, so every flag stays
// false. The default font name is asked for at each construction.
OBFontDesc::OBFontDesc()
    : OBFontSpec(DefaultFontName(), 12, 0, OBColor::Black(), OBColor::White(), 0, 0)
{
}

void OBFontDesc::Read(OBIStream& stream)
{
    // The base reads into its fields without calling the setters, so reading a value does not mark
    // it valid; only the flag fields below decide that.
    OBFontSpec::Read(stream);
    stream >> OBField("FontValid", mFontValid) >> OBField("SizeValid", mSizeValid) >>
        OBField("ValidStyles", mValidStyles) >> OBField("TextColorValid", mTextColorValid) >>
        OBField("BackgroundColorValid", mBackgroundColorValid) >>
        OBField("CustomStyleValid", mCustomStyleValid) >> OBField("AdornmentStyleValid", mAdornmentStyleValid);
}

void OBFontDesc::Write(OBOStream& stream) const
{
    OBFontSpec::Write(stream);
    stream << OBField("FontValid", mFontValid) << OBField("SizeValid", mSizeValid)
           << OBField("ValidStyles", mValidStyles) << OBField("TextColorValid", mTextColorValid)
           << OBField("BackgroundColorValid", mBackgroundColorValid)
           << OBField("CustomStyleValid", mCustomStyleValid) << OBField("AdornmentStyleValid", mAdornmentStyleValid);
}

void OBFontDesc::SetName(const std::string& name)
{
    OBFontSpec::SetName(name);
    mFontValid = true;
}

void OBFontDesc::SetSize(std::int32_t size)
{
    OBFontSpec::SetSize(size);
    mSizeValid = true;
}

void OBFontDesc::SetStyle(std::uint32_t style)
{
    OBFontSpec::SetStyle(style);
    // Replaces the valid bits rather than adding to them: setting Bold and then Italic leaves only
    // Italic valid, and setting 0 leaves none. To make a cleared bit count, call SetValidStyles
    // afterwards.
    mValidStyles = style;
}

void OBFontDesc::SetTextColor(const OBColor& color)
{
    OBFontSpec::SetTextColor(color);
    mTextColorValid = true;
}

void OBFontDesc::SetBackgroundColor(const OBColor& color)
{
    OBFontSpec::SetBackgroundColor(color);
    mBackgroundColorValid = true;
}

void OBFontDesc::SetCustomStyle(std::int32_t style)
{
    OBFontSpec::SetCustomStyle(style);
    mCustomStyleValid = true;
}

void OBFontDesc::SetAdornmentStyle(std::int32_t style)
{
    OBFontSpec::SetAdornmentStyle(style);
    mAdornmentStyleValid = true;
}

// Not virtual: comparing through OBFontSpec references uses the base operator, which ignores the
// flags.
bool OBFontDesc::operator==(const OBFontDesc& o) const
{
    return OBEqualWhereValid(mFontValid, o.mFontValid, GetName(), o.GetName()) &&
           OBEqualWhereValid(mSizeValid, o.mSizeValid, GetSize(), o.GetSize()) &&
           mValidStyles == o.mValidStyles && (mValidStyles == 0 || GetStyle() == o.GetStyle()) &&
           OBEqualWhereValid(mTextColorValid, o.mTextColorValid, GetTextColor(), o.GetTextColor()) &&
           OBEqualWhereValid(mBackgroundColorValid, o.mBackgroundColorValid, GetBackgroundColor(),
                           o.GetBackgroundColor()) &&
           OBEqualWhereValid(mCustomStyleValid, o.mCustomStyleValid, GetCustomStyle(), o.GetCustomStyle()) &&
           OBEqualWhereValid(mAdornmentStyleValid, o.mAdornmentStyleValid, GetAdornmentStyle(),
                           o.GetAdornmentStyle());
}

OBFontDesc OBFontDescFromSpec(const OBFontSpec& spec)
{
    OBFontDesc desc;
    // Assigns only the base part and calls no setter, so the flags have to be raised one by one
    // below.
    static_cast<OBFontSpec&>(desc) = spec;
    desc.SetFontValid(true);
    desc.SetSizeValid(true);
    // The mask omits the top four bits: they are copied with the style but not marked valid.
    desc.SetValidStyles(OBFontDesc::kAllStyles);
    desc.SetTextColorValid(true);
    desc.SetBackgroundColorValid(true);
    desc.SetCustomStyleValid(true);
    desc.SetAdornmentStyleValid(true);
    return desc;
}

OBFontDesc OBFontDescName(const std::string& name)
{
    // The template arguments are spelled out because the setter would deduce a const reference and
    // the argument a plain string, which conflict.
    return OBDescWith<OBFontDesc, const std::string&>(&OBFontDesc::SetName, name);
}

OBFontDesc OBFontDescSize(std::int32_t size)
{
    return OBDescWith(&OBFontDesc::SetSize, size);
}

OBFontDesc OBFontDescStyle(std::uint32_t style)
{
    OBFontDesc desc = OBDescWith(&OBFontDesc::SetStyle, style);
    // SetStyle marked only the given bits. Widening the mask makes the zeros count too: for Bold
    // the style is 0x1 and the valid bits are 0x0FFFFFFF.
    desc.SetValidStyles(OBFontDesc::kAllStyles);
    return desc;
}

OBFontDesc OBFontDescAddStyle(std::uint32_t bits)
{
    // Style and valid bits are the same here, so no bit is valid and off.
    return OBDescWith(&OBFontDesc::SetStyle, bits);
}

OBFontDesc OBFontDescStyleMask(std::uint32_t bits)
{
    // The typed zero matches the setter's parameter; a plain 0 would deduce int and not compile.
    // For Bold the result is style 0 with valid bits 0x1, which reads as Bold off.
    OBFontDesc desc = OBDescWith(&OBFontDesc::SetStyle, std::uint32_t{0});
    desc.SetValidStyles(bits);
    return desc;
}

OBFontDesc OBFontDescTextColor(const OBColor& color)
{
    return OBDescWith<OBFontDesc, const OBColor&>(&OBFontDesc::SetTextColor, color);
}

OBFontDesc OBFontDescBackgroundColor(const OBColor& color)
{
    return OBDescWith<OBFontDesc, const OBColor&>(&OBFontDesc::SetBackgroundColor, color);
}

OBFontDesc OBFontDescCustomStyle(std::int32_t style)
{
    return OBDescWith(&OBFontDesc::SetCustomStyle, style);
}

OBFontDesc OBFontDescAdornmentStyle(std::int32_t style)
{
    return OBDescWith(&OBFontDesc::SetAdornmentStyle, style);
}

OBFontDescChoice OBFontDescChoice::AskUser(const OBFontDesc& current)
{
    // The dialog works on a copy, so the caller's description stays as it was, and the copy is
    // dropped on cancel.
    OBFontDesc desc = current;
    return OBCommonDialogFactory::Get().RunFontDialog(desc) ? OBFontDescChoice(desc) : OBFontDescChoice();
}
