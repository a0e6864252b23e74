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
// New documents holding copies of the kept elements, in order, for edits that must leave these as they are.
OBXMLUserDataList Copied(const OBXMLUserDataList& keptList);

// How a place in the paragraph is taken: "Offset" alone names the character at it; with a "Length" above 0 the
// element covers that many characters from it, its start going with the character after it and its end with the
// character before it.
enum class Place { kCharacter, kStart, kEnd };

// A new value for a place, or none to drop the element's "Offset".
using OffsetMap = std::function<std::optional<int>(int offset, Place place)>;

// Passes every "Offset" attribute that is a number, on the current node and on every element inside it at any
// depth, through the map, and the end of the span a "Length" beside it gives; the Length then spans what the
// start and end became. An Offset is dropped when the map drops either, or when the span's characters are all
// gone. The current node is kept.
void MapOffsets(OBXML& kept, const OffsetMap& map);

// Moves the "Offset" attributes of the kept document, on its current node and inside it, and the spans of their
// "Length" attributes, after `change` characters were inserted (positive) or deleted (negative) at `position` of
// the paragraph, which is `limit` characters long. An insertion moves the places after the position, and a start
// or character at it, as long as the paragraph still holds the character that followed it: text typed at a
// tagged word's start moves the tag with its word, while a return typed at a paragraph's end leaves an offset
// at that end in the paragraph. A deletion drops the offsets of the deleted characters, brings a span's start or
// end inside it to its place and moves later ones back; a place beyond the limit is dropped. The current node
// is kept.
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
