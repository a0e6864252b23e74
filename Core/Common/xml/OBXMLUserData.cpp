#include "Core/Common/xml/OBXMLUserData.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kOffset = "Offset";
constexpr const char* kLength = "Length";

using OBXMLUserData::Place;

// The attribute's value when it is a number; anything else is not ours to change.
std::optional<int> NumberAttribute(const OBXML& kept, const char* name)
{
    if (kept.GetAttribute(name).empty())
        return std::nullopt;
    const int value = kept.GetIntAttribute(name);
    return value < 0 ? std::nullopt : std::optional<int>(value);
}

void MapSpan(OBXML& kept, const OBXMLUserData::OffsetMap& map, int offset, int length)
{
    const std::optional<int> start = map(offset, Place::kStart);
    const long long spanEnd = static_cast<long long>(offset) + length;
    const std::optional<int> end =
        map(static_cast<int>(std::min<long long>(spanEnd, std::numeric_limits<int>::max())), Place::kEnd);
    if (!start || !end || *end <= *start) {
        kept.RemoveAttribute(kOffset);
        return;
    }
    if (*start != offset)
        kept.SetAttribute(kOffset, *start);
    if (*end - *start != length)
        kept.SetAttribute(kLength, *end - *start);
}

void MapNodeOffset(OBXML& kept, const OBXMLUserData::OffsetMap& map)
{
    const std::optional<int> offset = NumberAttribute(kept, kOffset);
    if (!offset)
        return;
    if (const std::optional<int> length = NumberAttribute(kept, kLength); length && *length > 0) {
        MapSpan(kept, map, *offset, *length);
        return;
    }
    const std::optional<int> mapped = map(*offset, Place::kCharacter);
    if (!mapped)
        kept.RemoveAttribute(kOffset);
    else if (*mapped != *offset)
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

// Where a place goes when characters are inserted: one after the position moves, and a start or a character at
// it moves too unless the paragraph no longer holds the character that followed it (a return typed there).
long long AfterInsertion(int offset, Place place, int change, int position, int limit)
{
    const bool followsCharacter = place != Place::kEnd && position + static_cast<long long>(change) < limit;
    const bool follows = offset > position || (offset == position && followsCharacter);
    return follows ? static_cast<long long>(offset) + change : offset;
}

// Where a place goes when characters from the position on are deleted: none for a deleted character, the
// position for a span's start or end among them.
std::optional<long long> AfterDeletion(int offset, Place place, int change, int position)
{
    if (offset < position)
        return offset;
    if (offset >= static_cast<long long>(position) - change)
        return static_cast<long long>(offset) + change;
    return place == Place::kCharacter ? std::nullopt : std::optional<long long>(position);
}

} // namespace

namespace OBXMLUserData {

void Keep(std::shared_ptr<OBXML>& kept, const OBXML& xml)
{
    kept = xml.CopyToNewDocument();
}

OBXMLUserDataList Copied(const OBXMLUserDataList& keptList)
{
    OBXMLUserDataList copies;
    for (const std::shared_ptr<OBXML>& kept : keptList) {
        const OBXMLNode start = kept->GetCurrentNode();
        bool onElement = kept->MoveToFirstChild();
        while (onElement && kept->GetNodeType() != OBXMLNodeType::kElement)
            onElement = kept->MoveToNextSibling();
        if (!onElement)
            kept->SetCurrentNode(start);
        Keep(copies.emplace_back(), *kept);
        kept->SetCurrentNode(start);
    }
    return copies;
}

void MapOffsets(OBXML& kept, const OffsetMap& map)
{
    const OBXMLNode start = kept.GetCurrentNode();
    MapSubtreeOffsets(kept, map);
    kept.SetCurrentNode(start);
}

void AdjustOffsets(OBXML& kept, int change, int position, int limit)
{
    MapOffsets(kept, [change, position, limit](int offset, Place place) -> std::optional<int> {
        const std::optional<long long> moved = change >= 0 ? AfterInsertion(offset, place, change, position, limit)
                                                           : AfterDeletion(offset, place, change, position);
        if (!moved || *moved > limit)
            return std::nullopt;
        return static_cast<int>(*moved);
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
