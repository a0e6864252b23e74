/*
 * Keeps copies of user XML and moves their "Offset" attributes along when text is inserted or
 * deleted. The adjustment walks on from the current node, and the writer copies a kept node's
 * children into a target.
 */
#include "Core/Common/OBXMLUserData.h"

namespace {

constexpr const char* kOffset = "Offset";

void AdjustNodeOffset(OBXML& kept, int change, int position, int limit)
{
    if (kept.GetAttribute(kOffset).empty())
        return;
    const int offset = kept.GetIntAttribute(kOffset);
    // With change -3 at position 5, offsets 5 to 7 lose their attribute and 8 becomes 5.
    const bool wasDeleted = change < 0 && position <= offset && offset < position - change;
    // The wider type keeps the sum from overflowing an int before it meets the limit.
    long long moved = offset;
    if (change != 0 && offset >= position)
        moved += change;
    if (wasDeleted || moved > limit)
        kept.RemoveAttribute(kOffset);
    else if (moved != offset)
        kept.SetAttribute(kOffset, static_cast<int>(moved));
}

} // namespace

namespace OBXMLUserData {

void Keep(std::shared_ptr<OBXML>& kept, const OBXML& xml)
{
    kept = xml.CopyToNewDocument();
}

void AdjustOffsets(OBXML& kept, int change, int position, int limit)
{
    const OBXMLNode start = kept.GetCurrentNode();
    do
        AdjustNodeOffset(kept, change, position, limit);
    while (kept.MoveToNext());
    kept.SetCurrentNode(start);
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
    // Puts the cursor back on the parent, so that the same data can be written again.
    kept->MoveToParent();
}
