/*
 * Maps a font description to and from XML attributes through one table of bindings. Each binding
 * joins an attribute name to the functions that parse, set, test, get and format its field. Read
 * and Write both hand this table to shared helpers, so a binding added here takes part in both
 * directions. The parsers answer nullopt for text they refuse, which keeps bad text apart from a
 * real value.
 */
#include "Common/file-formats/xml-text/OBXMLTextAttributes.h"

#include "Common/file-formats/OBXMLAttributeBinding.h"
#include "Common/file-formats/OBXMLValues.h"

#include <cstdint>

namespace {

using Desc = OBFontDesc;
template <class Value> using Binding = OBXMLAttributeBinding<Desc, Value>;
using OBXMLEmptyAttribute::Ignored;

std::optional<std::int32_t> ParseSize(std::string_view text)
{
    const std::int32_t size = OBXMLValues::ParseInt(text);
    // Zero is refused along with negative numbers: "12" gives 12, while "0" and "-3" give nothing.
    // Text that is no number parses as -1 and is refused too.
    return size > 0 ? std::optional(size) : std::nullopt;
}

std::optional<std::int32_t> ParseRevision(std::string_view text)
{
    const std::int32_t revision = OBXMLValues::ParseInt(text);
    // Unlike a size, a revision may be 0. The -1 that stands for text that is no number is
    // refused.
    return revision >= 0 ? std::optional(revision) : std::nullopt;
}

// A text that is no number stores -1.
std::optional<std::int32_t> ParseAdornment(std::string_view text)
{
    return OBXMLValues::ParseInt(text);
}

std::optional<std::uint32_t> ParseStyle(std::string_view text)
{
    // Text that fails the check gives nullopt, which is not the same as a style of 0.
    return OBXMLValues::IsStyleText(text) ? std::optional(OBXMLValues::ParseStyle(text)) : std::nullopt;
}

std::optional<OBColor> ParseColor(std::string_view text)
{
    return OBXMLValues::IsColorText(text) ? std::optional(OBXMLValues::ParseColor(text)) : std::nullopt;
}

std::optional<std::string> IntText(std::int32_t value)
{
    return OBXMLValues::FormatInt(value);
}

std::optional<std::string> ColorText(OBColor color)
{
    return OBXMLValues::FormatColor(color);
}

const auto& Bindings()
{
    // Built on the first call and shared by later ones; its lambdas capture nothing, so it holds
    // no state of any one description. A tuple is needed because the bindings differ in value
    // type. Style is the only binding that reads an empty attribute; the others ignore it.
    static const auto bindings = std::make_tuple(
        Binding<std::string>{
            "Font", Ignored, [](std::string_view text) { return std::optional(std::string(text)); },
            [](Desc& desc, std::string name) { desc.SetName(name); },
            [](const Desc& desc) { return desc.IsFontValid(); },
            [](const Desc& desc) { return desc.GetName(); },
            [](std::string name) { return std::optional(std::move(name)); }},
        Binding<std::int32_t>{
            "Size", Ignored, ParseSize, [](Desc& desc, std::int32_t size) { desc.SetSize(size); },
            [](const Desc& desc) { return desc.IsSizeValid(); },
            [](const Desc& desc) { return desc.GetSize(); }, IntText},
        Binding<std::uint32_t>{
            "Style", OBXMLEmptyAttribute::Read, ParseStyle,
            [](Desc& desc, std::uint32_t style) {
                desc.SetStyle(style);
                // The attribute speaks for the whole set of styles, so those it leaves out are
                // marked as valid and off, not as unspecified.
                desc.SetValidStyles(OBFontDesc::kAllStyles);
            },
            [](const Desc& desc) { return desc.GetValidStyles() != 0; },
            [](const Desc& desc) { return desc.GetStyle(); },
            [](std::uint32_t style) { return std::optional(OBXMLValues::FormatStyle(style)); }},
        Binding<OBColor>{
            "Color", Ignored, ParseColor, [](Desc& desc, OBColor color) { desc.SetTextColor(color); },
            [](const Desc& desc) { return desc.IsTextColorValid(); },
            [](const Desc& desc) { return desc.GetTextColor(); }, ColorText},
        Binding<OBColor>{
            "Background", Ignored, ParseColor, [](Desc& desc, OBColor color) { desc.SetBackgroundColor(color); },
            [](const Desc& desc) { return desc.IsBackgroundColorValid(); },
            [](const Desc& desc) { return desc.GetBackgroundColor(); }, ColorText},
        Binding<std::int32_t>{
            "RevisionID", Ignored, ParseRevision,
            [](Desc& desc, std::int32_t revision) { desc.SetCustomStyle(revision); },
            [](const Desc& desc) { return desc.IsCustomStyleValid(); },
            [](const Desc& desc) { return desc.GetCustomStyle(); }, IntText},
        Binding<std::int32_t>{
            "AdornmentStyle", Ignored, ParseAdornment,
            [](Desc& desc, std::int32_t adornment) { desc.SetAdornmentStyle(adornment); },
            [](const Desc& desc) { return desc.IsAdornmentStyleValid(); },
            [](const Desc& desc) { return desc.GetAdornmentStyle(); }, IntText});
    return bindings;
}

} // namespace

void OBXMLTextAttributes::Read(OBFontDesc& desc) const
{
    OBXMLReadAttributes(Bindings(), mXML, desc);
}

void OBXMLTextAttributes::Write(const OBFontDesc& desc) const
{
    OBXMLWriteAttributes(Bindings(), mXML, desc);
}
