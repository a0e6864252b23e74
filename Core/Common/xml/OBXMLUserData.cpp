#include "Core/Common/xml/OBXMLUserData.h"

namespace {

constexpr const char* kOffset = "Offset";

void MapNodeOffset(OBXML& kept, const OBXMLUserData::OffsetMap& map)
{
    if (kept.GetAttribute(kOffset).empty())
        return;
    const int offset = kept.GetIntAttribute(kOffset);
    // An offset that is no number is not ours to change.
    if (offset < 0)
        return;
    const std::optional<int> mapped = map(offset);
    if (!mapped)
        kept.RemoveAttribute(kOffset);
    else if (*mapped != offset)
        kept.SetAttribute(kOffset, *mapped);
}

// Depth first, so that offsets are visited in document order at every depth.
void MapSubtreeOffsets(OBXML& kept, const OBXMLUserData::OffsetMap& map)
{
    MapNodeOffset(kept, map);
    if (!kept.MoveToFirstChild())
        return;
    do
        MapSubtreeOffsets(kept, map);
    while (kept.MoveToNextSibling());
    kept.MoveToParent();
}

} // namespace

namespace OBXMLUserData {

void Keep(std::shared_ptr<OBXML>& kept, const OBXML& xml)
{
    kept = xml.CopyToNewDocument();
}

void MapOffsets(OBXML& kept, const OffsetMap& map)
{
    const OBXMLNode start = kept.GetCurrentNode();
    MapSubtreeOffsets(kept, map);
    kept.SetCurrentNode(start);
}

void AdjustOffsets(OBXML& kept, int change, int position, int limit)
{
    MapOffsets(kept, [change, position, limit](int offset) -> std::optional<int> {
        const bool wasDeleted = change < 0 && position <= offset && offset < position - change;
        // An offset at the place of an insertion stays before it, so a return typed at a paragraph's end leaves
        // an offset at that end in the paragraph.
        const long long moved = offset > position ? static_cast<long long>(offset) + change : offset;
        if (wasDeleted || moved > limit)
            return std::nullopt;
        return static_cast<int>(moved);
    });
}

void AdjustOffsets(const OBXMLUserDataList& keptList, int change, int position, int limit)
{
    for (const std::shared_ptr<OBXML>& kept : keptList)
        AdjustOffsets(*kept, change, position, limit);
}

} // namespace OBXMLUserData

void OBXMLUserDataNodeWriter::operator()(const std::shared_ptr<OBXML>& kept) const
{
    if (!kept->MoveToFirstChild())
        return;
    do
        mTarget->AppendCopy(*kept);
    while (kept->MoveToNextSibling());
    kept->MoveToParent();
}
