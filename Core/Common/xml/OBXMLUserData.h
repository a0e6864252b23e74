// XML of other programs kept with a paragraph: each kept element is a small document of its own,
// written back unchanged, whose "Offset" attributes follow edits of the paragraph's text.
#pragma once

#include "Core/Common/xml/OBXML.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What a paragraph keeps: each document has the root "root" holding an empty text node, the
// kept element and another empty text node.
using OBXMLUserDataList = std::vector<std::shared_ptr<OBXML>>;

namespace OBXMLUserData {

// `kept` becomes a new document holding a copy of the cursor's current element.
void Keep(std::shared_ptr<OBXML>& kept, const OBXML& xml);

// A new value for an offset, or none to drop the attribute.
using OffsetMap = std::function<std::optional<int>(int offset)>;

// Passes every "Offset" attribute that is a number, on the current node and on every element inside it at any
// depth, through the map. The current node is kept.
void MapOffsets(OBXML& kept, const OffsetMap& map);

// Moves the "Offset" attributes of the kept document, on its current node and inside it, after `change`
// characters were inserted (positive) or deleted (negative) at `position` of the paragraph, which
// is `limit` characters long. An insertion moves offsets after the position; a deletion drops
// the offsets of the deleted characters and moves later ones back; an offset beyond the limit is
// dropped. The current node is kept.
void AdjustOffsets(OBXML& kept, int change, int position, int limit);

// The same for every document a paragraph keeps.
void AdjustOffsets(const OBXMLUserDataList& keptList, int change, int position, int limit);

} // namespace OBXMLUserData

// Writes kept documents back under the target's current node, each child of a kept root copied
// with an empty text node on either side.
class OBXMLUserDataNodeWriter {
public:
    explicit OBXMLUserDataNodeWriter(OBXML& target) : mTarget(&target) {}

    void operator()(const std::shared_ptr<OBXML>& kept) const;

private:
    OBXML* mTarget;
};
