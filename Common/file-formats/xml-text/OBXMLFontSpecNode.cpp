/*
 * Converts between a font and its FontSpec element by way of OBFontDesc, which records which
 * fields are valid. Read fills a description from the attributes, and Apply copies just the valid
 * fields to an existing font, so what the file lacks keeps that font's value.
 */
#include "Common/file-formats/xml-text/OBXMLFontSpecNode.h"

#include "Common/file-formats/xml-text/OBXMLTextAttributes.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

namespace {

constexpr std::string_view kElementName = "FontSpec";

} // namespace

namespace OBXMLFontSpecNode {

void Write(OBXML& xml, const OBFontDesc& desc)
{
    const OBXMLNewNode node(xml, kElementName);
    OBXMLTextAttributes(xml).Write(desc);
}

void Write(OBXML& xml, const OBFontSpec& spec)
{
    Write(xml, OBFontDescFromSpec(spec));
}

OBFontDesc Read(OBXML& xml)
{
    OBFontDesc desc;
    const OBXMLReadNode node(xml, kElementName);
    if (node.IsEntered())
        OBXMLTextAttributes(xml).Read(desc);
    return desc;
}

void Apply(const OBFontDesc& desc, OBFontSpec& spec)
{
    if (desc.IsFontValid())
        spec.SetName(desc.GetName());
    if (desc.IsSizeValid())
        spec.SetSize(desc.GetSize());
    // The former style is not merged in: a described style of 3 with valid styles of 1 passes 1 to
    // the font.
    if (desc.GetValidStyles() != 0)
        spec.SetStyle(desc.GetStyle() & desc.GetValidStyles());
    if (desc.IsTextColorValid())
        spec.SetTextColor(desc.GetTextColor());
    if (desc.IsBackgroundColorValid())
        spec.SetBackgroundColor(desc.GetBackgroundColor());
    if (desc.IsCustomStyleValid())
        spec.SetCustomStyle(desc.GetCustomStyle());
    if (desc.IsAdornmentStyleValid())
        spec.SetAdornmentStyle(desc.GetAdornmentStyle());
}

} // namespace OBXMLFontSpecNode
