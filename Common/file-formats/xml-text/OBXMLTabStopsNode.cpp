/*
 * Translates tab stops between Tabstop elements and a list in memory, where positions are in
 * points. One word table serves both directions, so a kind written by its word reads back as the
 * same kind. Reading only fills a list and leaves it to the caller to apply it to a text.
 */
#include "Common/file-formats/xml-text/OBXMLTabStopsNode.h"

#include "Common/file-formats/OBXMLAttributeBinding.h"
#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

namespace {

constexpr OBXMLWordTable<std::int32_t, 4> kKindWords{{
    {OBTabStop::kLeft, "Left"},
    {OBTabStop::kCenter, "Center"},
    {OBTabStop::kRight, "Right"},
    {OBTabStop::kDecimal, "Decimal"},
}};

} // namespace

void OBXMLTabStopCollectionNodeReader::ReadOne()
{
    const std::optional<std::int32_t> position = OBXMLValues::ParsePoints(GetXML().GetAttribute("Position"));
    // The comparison respects case, so "left" matches no kind.
    const auto exactly = [](std::string_view a, std::string_view b) { return a == b; };
    const std::optional<std::int32_t> kind = OBXMLValueOfWord(kKindWords, GetXML().GetAttribute("Type"), exactly);
    // Position 0 is accepted. The third field has no attribute in the file and is set to 1.
    if (position && *position >= 0 && kind)
        mTabStops.push_back({*position, *kind, 1});
}

void OBXMLTabStopsNodeWriter::Write()
{
    for (const OBTabStop& tabStop : mTabStops) {
        const OBXMLNewNode node(GetXML(), "Tabstop");
        GetXML().SetAttribute("Position", OBXMLValues::FormatInches(tabStop.mPosition));
        GetXML().SetAttribute("Type", OBXMLWordOfValue(kKindWords, tabStop.mKind).value_or(""));
    }
}

std::vector<OBTabStop> OBReadTabStops(OBXML& xml)
{
    const OBXMLReadNode node(xml, "Tabstops");
    if (!node.IsEntered())
        return {};
    OBXMLTabStopCollectionNodeReader reader(xml);
    reader.ReadAll("Tabstop");
    return reader.GetTabStops();
}
