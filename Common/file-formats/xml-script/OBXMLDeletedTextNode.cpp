/*
 * Saves and restores deletion points as pairs of revision and text offset. Reading collects the
 * acceptable points in the collection reader first, then hands them to the manager in one
 * assignment, in file order.
 */
#include "Common/file-formats/xml-script/OBXMLDeletedTextNode.h"

#include "Common/script-text/revisions/OBDeletionMgr.h"
#include "Common/file-formats/OBXMLValues.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

namespace {

constexpr std::string_view kSection = "DeletedText";

std::int32_t ParseNumber(const std::string& text)
{
    // A missing number becomes -1, which ReadOne rejects, while 0 stays a usable revision or
    // offset.
    return text.empty() ? -1 : OBXMLValues::ParseInt(text);
}

} // namespace

OBXMLDeletedTextCollectionNodeReader::OBXMLDeletedTextCollectionNodeReader(OBXML& xml, OBDeletionMgr& deletions,
                                                                           std::int32_t textLength)
    : OBXMLCollectionReader(xml), mTextLength(textLength)
{
    deletions.AssignRuns({});
}

void OBXMLDeletedTextCollectionNodeReader::ReadOne()
{
    const std::int32_t revision = ParseNumber(GetXML().GetAttribute("RevisionID"));
    const std::int32_t offset = ParseNumber(GetXML().GetAttribute("Offset"));
    // The end of the text is itself a valid point: with a length of 10, offset 10 is kept and 11
    // is dropped.
    if (revision >= 0 && offset >= 0 && offset <= mTextLength)
        mRuns.emplace_back(offset, revision);
}

void WriteDeletedText(OBXML& xml, const OBDeletionMgr& deletions)
{
    if (deletions.GetRuns().empty())
        return;
    const OBXMLNewNode node(xml, kSection);
    for (const OBDeletionRun& run : deletions.GetRuns()) {
        const OBXMLNewNode point(xml, "DeletedTextLocation");
        xml.SetAttribute("RevisionID", run.GetRevisionID());
        xml.SetAttribute("Offset", run.GetOffset());
    }
}

void ReadDeletedText(OBXML& xml, OBDeletionMgr& deletions, std::int32_t textLength)
{
    const OBXMLReadNode node(xml, kSection);
    if (!node.IsEntered())
        return;
    // Making the reader empties the manager, so it is made only once the section is known to
    // exist; otherwise a missing section would lose the points.
    OBXMLDeletedTextCollectionNodeReader reader(xml, deletions, textLength);
    reader.ReadAll("DeletedTextLocation");
    deletions.AssignRuns(std::move(reader.GetRuns()));
}
