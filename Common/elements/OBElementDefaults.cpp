/*
 * Keeps the two built-in element sets as constant tables and turns their rows into elements. A
 * caller takes a span over one table and passes it to OBAppendDefaultElements, which reads the
 * shortcut preference once and adds to whatever the list already holds. The spans refer to static
 * data and stay valid for the whole run.
 */
#include "Common/elements/OBElementDefaults.h"

#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Common/values/OBUnits.h"

#include <array>

namespace {

constexpr std::uint32_t kPlain = 0;
constexpr std::uint32_t kCaps = OBFontStyle::AllCaps;
constexpr std::uint32_t kCapsUnderlined = OBFontStyle::AllCaps | OBFontStyle::Underline;
constexpr std::int32_t kDoubleSpacing = 0x20000;

// Names must match the built-in names exactly, case included, or the element becomes user-defined.
// The Return and paginate-as names refer to other rows of the same table. Both indents count from
// the same origin, so Dialogue is 6.0 - 2.5 = 3.5 inches wide. Fields left out at the end of a row
// take the defaults of the struct.
constexpr std::array kScriptElements = std::to_array<OBElementDefault>({
    {"General", 1.5, 7.5, 0, kPlain, "General", "", 0x20014, "0"},
    {"Scene Heading", 1.5, 7.5, 1, kCaps, "Action", "", 0x2000D, "1"},
    {"Action", 1.5, 7.5, 1, kPlain, "Action", "", 0x2000E, "2"},
    {"Character", 3.5, 7.25, 1, kCaps, "Dialogue", "", 0x2000F, "3"},
    {"Parenthetical", 3.0, 5.5, 0, kPlain, "Dialogue", "", 0x20010, "4"},
    {"Dialogue", 2.5, 6.0, 0, kPlain, "Action", "", 0x20011, "5"},
    {"Transition", 5.5, 7.125, 1, kCaps, "Scene Heading", "", 0x20012, "6"},
    {"Shot", 1.5, 7.5, 1, kCaps, "Action", "Scene Heading", 0x20013, "7"},
    {"Cast List", 1.5, 7.5, 0, kCaps, "Action", "Action", 0x20015, "8"},
});

// Function keys 1 to 11 without 6.
constexpr std::array kImportElements = std::to_array<OBElementDefault>({
    {"General", 1.25, 7.25, 0, kPlain, "General", "", OBKey::kF1, "0"},
    {"Scene Heading", 1.25, 7.25, 1, kCapsUnderlined, "Action", "", OBKey::kF1 + 1, "1"},
    {"Action", 1.25, 5.0, 1, kCaps, "Action", "", OBKey::kF1 + 2, "2"},
    {"Character", 3.5, 6.25, 1, kCaps, "Dialogue", "", OBKey::kF1 + 3, "3"},
    {"Parenthetical", 2.75, 5.5, 0, kPlain, "Dialogue", "", OBKey::kF1 + 4, "4"},
    {"Dialogue", 2.25, 6.0, 0, kPlain, "Action", "", OBKey::kF1 + 6, "5", kDoubleSpacing},
    {"Transition", 4.0, 7.25, 1, kCaps, "Scene Heading", "", OBKey::kF1 + 7, "6", 0, OBAlignment::Right},
    {"Cast List", 1.25, 7.25, 0, kPlain, "Action", "", OBKey::kF1 + 8, "7"},
    {"Act", 1.25, 7.25, 0, kCapsUnderlined, "Scene", "", OBKey::kF1 + 9, "8", 0, OBAlignment::Center, true},
    {"Scene", 1.25, 7.25, 1, kCapsUnderlined, "Scene Heading", "", OBKey::kF1 + 10, "9", 0, OBAlignment::Center},
});

// The name alone settles the type: "Scene" of the import set is no built-in name and so resolves
// as user-defined.
OBElement MakeElement(const OBElementDefault& row, bool keyNames)
{
    OBElement element;
    element.SetName(row.mName);
    element.GetFontSpec() = OBFontSpec("Courier Ombrel", 12, row.mStyle, OBColor::Black(), OBColor::White(), 0, 0);
    OBParagraphSpec& paragraph = element.GetParagraphSpec();
    // The tables are in inches and the format in points: 1.5 inches are 108 points.
    paragraph.SetLeftIndent(OBInchesToPoints(row.mLeftIndent));
    paragraph.SetRightIndent(OBInchesToPoints(row.mRightIndent));
    paragraph.SetSpaceBefore(row.mSpaceBefore);
    paragraph.SetSpacing(row.mSpacing);
    paragraph.SetAlignment(row.mAlignment);
    paragraph.SetNewPage(row.mNewPage);
    element.SetReturnKey(row.mReturnKey);
    element.SetPaginateAs(row.mPaginateAs);
    // Only the chosen text is stored, so an element does not follow a later change of the
    // preference.
    element.SetShortcut(keyNames ? OBKey(row.mKeyID).GetName() : std::string(row.mDigit));
    return element;
}

} // namespace

// Nothing is cleared or checked for duplicates, so a second call with the same rows adds them
// again. Appending can move the vector's storage, which invalidates element pointers taken
// earlier.
void OBAppendDefaultElements(OBElementList& list, std::span<const OBElementDefault> rows)
{
    const bool keyNames = OBAppPrefs::Instance().GetElementShortcuts();
    for (const OBElementDefault& row : rows)
        list.GetElements().push_back(MakeElement(row, keyNames));
}

std::span<const OBElementDefault> OBScriptDefaultElements()
{
    return kScriptElements;
}

std::span<const OBElementDefault> OBImportDefaultElements()
{
    return kImportElements;
}
