/*
 * Saves and restores a script's revision sets together with the options for showing them. Reading
 * loads the sets first and the options second, because the active set is stored by ID and can only
 * be turned into an index by searching the sets already loaded. Some options also fall back on
 * others read just before them. Unusable values are replaced by defaults, while sets with unusable
 * IDs are left out.
 */
#include "Common/file-formats/xml-script/OBXMLRevisionsNode.h"

#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Common/file-formats/OBXMLAttributeBinding.h"
#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

namespace {

// 7.75 inches.
constexpr std::int32_t kDefaultLocation = 558;

// One table serves both directions, so the words written are the words recognised on reading.
constexpr OBXMLWordTable<OBRevisionMgr::Shown, 3> kShownWords{{
    {OBRevisionMgr::Shown::Active, "Active"},
    {OBRevisionMgr::Shown::Last, "Last"},
    {OBRevisionMgr::Shown::All, "All"},
}};

std::string OrDefault(std::string text, const char* fallback)
{
    return text.empty() ? fallback : text;
}

// Supplies the shown state when no usable word for it exists, from the two older switches: either
// one on gives All, both off give Active. It never gives Last.
OBRevisionMgr::Shown DerivedShown(const OBRevisionMgr& revisions)
{
    return revisions.GetShowAllSets() || revisions.GetShowAllMarks() ? OBRevisionMgr::Shown::All
                                                                      : OBRevisionMgr::Shown::Active;
}

void ReadOptions(const OBXML& xml, OBRevisionMgr& revisions)
{
    // Both switches must be set before RevisionsShown is read, since DerivedShown takes its answer
    // from the manager and would otherwise see the previous values.
    revisions.SetShowAllSets(OBXMLValues::ParseBool(xml.GetAttribute("ShowAllSets"), false));
    revisions.SetShowAllMarks(OBXMLValues::ParseBool(xml.GetAttribute("ShowAllMarks"), false));
    // The comparison is case-sensitive: "Last" is recognised, while "last" falls back to the
    // derived state.
    const auto exactly = [](std::string_view a, std::string_view b) { return a == b; };
    revisions.SetRevisionsShown(OBXMLValueOfWord(kShownWords, xml.GetAttribute("RevisionsShown"), exactly)
                                    .value_or(DerivedShown(revisions)));
    revisions.SetRevisionMode(OBXMLValues::ParseBool(xml.GetAttribute("RevisionMode"), false));
    // Storing an ID keeps the choice right when sets are dropped: if the file lists IDs 1, 1 and
    // 3, the repeat is skipped and ActiveSet 3 gives index 1. An ID not found selects index 0,
    // even when no set was loaded.
    const std::int32_t active = revisions.IndexOfRevisionID(OBXMLValues::ParseInt(xml.GetAttribute("ActiveSet")));
    revisions.SetCurrentRevisionIndex(active < 0 ? 0 : active);
    const std::optional<std::int32_t> location = OBXMLValues::ParsePoints(xml.GetAttribute("Location"));
    // Zero is a valid location; only a missing, unreadable or negative one takes the default,
    // which is 7.75 × 72 = 558 points.
    revisions.SetLocation(location && *location >= 0 ? *location : kDefaultLocation);
}

void WriteSet(OBXML& xml, const OBRevisionObject& set)
{
    const OBXMLNewNode node(xml, "Revision");
    xml.SetAttribute("ID", set.GetID());
    xml.SetAttribute("Name", set.GetName());
    xml.SetAttribute("Color", OBXMLValues::FormatColor(set.GetColor()));
    xml.SetAttribute("Style", OBXMLValues::FormatStyle(set.GetStyle()));
    xml.SetAttribute("Mark", set.GetMark());
    xml.SetAttribute("FullRevision", OBXMLValues::FormatBool(set.IsFullRevision()));
}

} // namespace

OBXMLRevisionDefinitionCollectionNodeReader::OBXMLRevisionDefinitionCollectionNodeReader(OBXML& xml,
                                                                                         OBRevisionMgr& revisions)
    : OBXMLCollectionReader(xml), mRevisions(revisions)
{
    // Making the reader already discards the old sets, so it must only be made once the section is
    // known to be there, as ReadRevisions does.
    mRevisions.GetRevisions().clear();
}

void OBXMLRevisionDefinitionCollectionNodeReader::ReadOne()
{
    const OBXML& xml = GetXML();
    const std::int32_t id = OBXMLValues::ParseInt(xml.GetAttribute("ID"));
    // IDs must stay positive and unique because lookups go by ID. Of two sets with the same ID the
    // first in the file wins.
    if (id <= 0 || mRevisions.IndexOfRevisionID(id) >= 0)
        return;
    OBRevisionObject set;
    set.SetID(id);
    // Only a missing name takes the default: a set named nothing is saved so and must read back so.
    set.SetName(xml.HasAttribute("Name") ? xml.GetAttribute("Name") : std::string("Revision"));
    const std::string color = xml.GetAttribute("Color");
    set.SetColor(OBXMLValues::IsColorText(color) ? OBXMLValues::ParseColor(color) : OBRevisionObject::FirstSetColor());
    set.SetStyle(OBXMLValues::ParseStyle(xml.GetAttribute("Style")));
    // Unlike the name, an empty mark counts as missing, so a set saved without a mark comes back
    // with "*".
    set.SetMark(OrDefault(xml.GetAttribute("Mark"), "*"));
    set.SetFullRevision(OBXMLValues::ParseBool(xml.GetAttribute("FullRevision"), false));
    mRevisions.GetRevisions().push_back(set);
}

void WriteRevisions(OBXML& xml, OBRevisionMgr& revisions)
{
    const OBXMLNewNode node(xml, "Revisions");
    xml.SetAttribute("RevisionMode", OBXMLValues::FormatBool(revisions.GetRevisionMode()));
    xml.SetAttribute("ActiveSet", revisions.RevisionIDAt(revisions.GetCurrentRevisionIndex()));
    xml.SetAttribute("Location", OBXMLValues::FormatInches(revisions.GetLocation()));
    xml.SetAttribute("ShowAllSets", OBXMLValues::FormatBool(revisions.GetShowAllSets()));
    xml.SetAttribute("ShowAllMarks", OBXMLValues::FormatBool(revisions.GetShowAllMarks()));
    // The fallback is computed even when it is not needed. Dereferencing it is valid because
    // DerivedShown gives only All or Active, and both are in the table.
    xml.SetAttribute("RevisionsShown", OBXMLWordOfValue(kShownWords, revisions.GetRevisionsShown())
                                           .value_or(*OBXMLWordOfValue(kShownWords, DerivedShown(revisions))));
    for (const OBRevisionObject& set : revisions.GetRevisions())
        WriteSet(xml, set);
}

void ReadRevisions(OBXML& xml, OBRevisionMgr& revisions)
{
    const OBXMLReadNode node(xml, "Revisions");
    if (!node.IsEntered())
        return;
    // The temporary reader clears and refills the sets within this statement, so ReadOptions looks
    // up the active set among the new ones.
    OBXMLRevisionDefinitionCollectionNodeReader(xml, revisions).ReadAll("Revision");
    ReadOptions(xml, revisions);
}
