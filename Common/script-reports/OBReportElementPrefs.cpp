/*
 * Builds the eight line formats from a fixed table and keeps them all in one font. Reading and
 * writing pass just the font's name through the stream; SetFontName then carries a new name into
 * each format. Callers get copies from FindElement, so a report can change its indents without
 * touching this record.
 */
#include "Common/script-reports/OBReportElementPrefs.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/values/OBParagraphSpec.h"

#include <algorithm>
#include <array>

namespace {

// What differs between the kinds; the font name, colours and indents are shared.
struct DefaultLine {
    std::int32_t size;
    std::uint32_t style;
    OBAlignment alignment;
};

// Kinds 1 to 8: title, group heading, second-level heading, scene line, cast line, detail, page header, footer.
constexpr std::array<DefaultLine, 8> kDefaultLines = {{
    {18, OBFontStyle::Bold | OBFontStyle::Underline | OBFontStyle::AllCaps, OBAlignment::Center},
    {14, OBFontStyle::Bold | OBFontStyle::Italic | OBFontStyle::AllCaps, OBAlignment::Left},
    {12, OBFontStyle::Bold | OBFontStyle::Underline, OBAlignment::Left},
    {12, OBFontStyle::Bold | OBFontStyle::AllCaps, OBAlignment::Left},
    {12, OBFontStyle::AllCaps, OBAlignment::Left},
    {12, 0, OBAlignment::Left},
    {10, OBFontStyle::Bold | OBFontStyle::AllCaps, OBAlignment::Left},
    {10, OBFontStyle::Bold | OBFontStyle::AllCaps, OBAlignment::Right},
}};

// Both are measured from the same left edge, so a line is 540 - 72 = 468 points wide.
constexpr std::int32_t kLeftIndent = 72;
constexpr std::int32_t kRightIndent = 540;

OBReportElement DefaultElement(std::int32_t kind, const DefaultLine& line)
{
    const OBFontSpec font(OBReportElementPrefs::kDefaultFontName, line.size, line.style, OBColor::Black(),
                          OBColor::White(), 0, 0);
    OBParagraphDesc paragraph = OBParagraphDescFromSpec(OBParagraphSpec());
    paragraph.SetLeftIndent(kLeftIndent);
    paragraph.SetRightIndent(kRightIndent);
    paragraph.SetAlignment(line.alignment);
    return OBReportElement(kind, paragraph, font);
}

} // namespace

OBReportElementPrefs::OBReportElementPrefs()
{
    std::int32_t kind = 0;
    // The kind is the place in the table plus one, so reordering the rows would change which
    // format a report line gets.
    for (const DefaultLine& line : kDefaultLines)
        mElements.push_back(DefaultElement(++kind, line));
}

void OBReportElementPrefs::Read(OBIStream& stream)
{
    std::string name;
    stream.ReadString(name);
    if (!name.empty())
        SetFontName(name);
}

void OBReportElementPrefs::Write(OBOStream& stream) const
{
    stream.WriteString(mFontName);
}

void OBReportElementPrefs::SetFontName(const std::string& name)
{
    // Holds because the constructor builds the elements in the same font mFontName starts with.
    if (name == mFontName)
        return;
    mFontName = name;
    for (OBReportElement& element : mElements) {
        // Changed on a copy and set back, which keeps the size and style of the line.
        OBFontSpec font = element.GetFontSpec();
        font.SetName(name);
        element.SetFont(font);
    }
}

OBReportElement OBReportElementPrefs::FindElement(std::int32_t kind) const
{
    const auto found = std::find_if(mElements.begin(), mElements.end(),
                                    [kind](const OBReportElement& element) { return element.GetKind() == kind; });
    return found != mElements.end() ? *found : OBReportElement();
}
