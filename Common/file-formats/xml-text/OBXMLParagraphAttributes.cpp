/*
 * Converts a paragraph format to and from XML attributes through one table that reading and
 * writing share. An entry pairs an attribute name with the functions that turn its text into a
 * value, store it, test whether the field is valid, fetch it and turn it back into text. The word
 * tables and small parsers above the table supply those conversions. Read and Write merely hand
 * the table, the cursor and the format to the generic helpers, so a change to an entry affects
 * both directions.
 */
#include "Common/file-formats/xml-text/OBXMLParagraphAttributes.h"

#include "Common/file-formats/OBXMLAttributeBinding.h"
#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <cstdint>

namespace {

using Desc = OBParagraphDesc;
// The members are filled by position: name, treatment of an empty attribute, parser, setter,
// validity test, getter, formatter.
template <class Value> using Binding = OBXMLAttributeBinding<Desc, Value>;
using OBXMLEmptyAttribute::Ignored;

// Line spacing in 16.16 fixed point: single, one and a half, double and triple.
constexpr OBXMLWordTable<std::int32_t, 4> kSpacingWords = {{
    {0, "1"},
    {0x18000, "1.5"},
    {0x20000, "2"},
    {0x30000, "3"},
}};

// Leading is held as a step from -2 to 1, not in points. A step of 2 has no word and so isn't
// written.
constexpr OBXMLWordTable<std::int32_t, 4> kLeadingWords = {{
    {-2, "Very Tight"},
    {-1, "Tight"},
    {0, "Regular"},
    {1, "Loose"},
}};

// The words are picked by index, so the order of kOBAlignmentWords must match this one; moving a
// word there would change the meaning of existing documents.
constexpr OBXMLWordTable<OBAlignment, 6> kAlignmentWords = {{
    {OBAlignment::Left, kOBAlignmentWords[0]},
    {OBAlignment::Center, kOBAlignmentWords[1]},
    {OBAlignment::Right, kOBAlignmentWords[2]},
    {OBAlignment::Full, kOBAlignmentWords[3]},
    {OBAlignment::ForceLeft, kOBAlignmentWords[4]},
    {OBAlignment::ForceRight, kOBAlignmentWords[5]},
}};

// Used for spacing and leading, where "tight" or "1.50" finds no word.
bool Exactly(std::string_view a, std::string_view b)
{
    return a == b;
}

// Alignment words are accepted in any case; writing uses the table's spelling.
bool IgnoringCase(std::string_view a, std::string_view b)
{
    return OBStringUtil::EqualNoCase(a, b);
}

// A negative number is refused rather than clamped: "12" gives 12 and "0" gives 0, but "-3" gives
// no value, and the field stays as it was.
std::optional<std::int32_t> ParseSpaceBefore(std::string_view text)
{
    const std::int32_t points = OBXMLValues::ParseInt(text);
    return points >= 0 ? std::optional(points) : std::nullopt;
}

// Wrapped as an optional because a formatter may have no text to give, as the word lookups do for
// a value outside their table.
std::optional<std::string> IntText(std::int32_t value)
{
    return OBXMLValues::FormatInt(value);
}

// Indents are held in whole points but written in inches, so 72 points stand for one inch.
// ParsePoints is the counterpart on reading; space before stays a plain number of points.
std::optional<std::string> InchesText(std::int32_t points)
{
    return OBXMLValues::FormatInches(points);
}

// Any text reads: "Yes" as true, everything else as false.
std::optional<bool> ParseNewPage(std::string_view text)
{
    return OBXMLValues::ParseBool(text, false);
}

// The field's validity, not its value, decides whether the formatter is asked at all.
std::optional<std::string> BoolText(bool value)
{
    return OBXMLValues::FormatBool(value);
}

// A tuple, because the entries differ in value type. It is built on the first call and shared
// afterwards, and the order of its entries is the order in which attributes are handled.
const auto& Bindings()
{
    static const auto bindings = std::make_tuple(
        Binding<OBAlignment>{
            "Alignment", Ignored,
            [](std::string_view text) { return OBXMLValueOfWord(kAlignmentWords, text, IgnoringCase); },
            [](Desc& desc, OBAlignment value) { desc.SetAlignment(value); },
            [](const Desc& desc) { return desc.IsAlignmentValid(); },
            [](const Desc& desc) { return desc.GetAlignment(); },
            [](OBAlignment value) { return OBXMLWordOfValue(kAlignmentWords, value); }},
        Binding<std::int32_t>{
            "Spacing", Ignored,
            [](std::string_view text) { return OBXMLValueOfWord(kSpacingWords, text, Exactly); },
            [](Desc& desc, std::int32_t value) { desc.SetSpacing(value); },
            [](const Desc& desc) { return desc.IsSpacingValid(); },
            [](const Desc& desc) { return desc.GetSpacing(); },
            [](std::int32_t value) { return OBXMLWordOfValue(kSpacingWords, value); }},
        Binding<std::int32_t>{
            "SpaceBefore", Ignored, ParseSpaceBefore,
            [](Desc& desc, std::int32_t value) { desc.SetSpaceBefore(value); },
            [](const Desc& desc) { return desc.IsSpaceBeforeValid(); },
            [](const Desc& desc) { return desc.GetSpaceBefore(); }, IntText},
        Binding<std::int32_t>{
            "Leading", Ignored,
            [](std::string_view text) { return OBXMLValueOfWord(kLeadingWords, text, Exactly); },
            [](Desc& desc, std::int32_t value) { desc.SetLeading(value); },
            [](const Desc& desc) { return desc.IsLeadingValid(); },
            [](const Desc& desc) { return desc.GetLeading(); },
            [](std::int32_t value) { return OBXMLWordOfValue(kLeadingWords, value); }},
        Binding<std::int32_t>{
            "LeftIndent", Ignored, OBXMLValues::ParsePoints,
            [](Desc& desc, std::int32_t value) { desc.SetLeftIndent(value); },
            [](const Desc& desc) { return desc.IsLeftIndentValid(); },
            [](const Desc& desc) { return desc.GetLeftIndent(); }, InchesText},
        Binding<std::int32_t>{
            "RightIndent", Ignored, OBXMLValues::ParsePoints,
            [](Desc& desc, std::int32_t value) { desc.SetRightIndent(value); },
            [](const Desc& desc) { return desc.IsRightIndentValid(); },
            [](const Desc& desc) { return desc.GetRightIndent(); }, InchesText},
        Binding<std::int32_t>{
            "FirstIndent", Ignored, OBXMLValues::ParsePoints,
            [](Desc& desc, std::int32_t value) { desc.SetFirstIndent(value); },
            [](const Desc& desc) { return desc.IsFirstIndentValid(); },
            [](const Desc& desc) { return desc.GetFirstIndent(); }, InchesText},
        Binding<bool>{
            "StartsNewPage", Ignored, ParseNewPage,
            [](Desc& desc, bool value) { desc.SetNewPage(value); },
            [](const Desc& desc) { return desc.IsPageBreakValid(); },
            [](const Desc& desc) { return desc.GetNewPage(); }, BoolText});
    return bindings;
}

} // namespace

// Fields without an accepted attribute keep what the caller put in them, so the format can be
// filled beforehand.
void OBXMLParagraphAttributes::Read(OBParagraphDesc& desc) const
{
    OBXMLReadAttributes(Bindings(), mXML, desc);
}

void OBXMLParagraphAttributes::Write(const OBParagraphDesc& desc) const
{
    OBXMLWriteAttributes(Bindings(), mXML, desc);
}
