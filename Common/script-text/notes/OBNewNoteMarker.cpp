/*
 * Builds a note definition and appends it to the given list. Each helper scans the list afresh and
 * reserves nothing, so two calls without an append between them give the same answer. ID and name
 * come out unused, but the marker repeats once the alphabet runs out.
 */
#include "Common/script-text/notes/OBNewNoteMarker.h"

#include "Core/Common/strings/OBOmbrelString.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int32_t kMarkerAlphabet = 49;
constexpr std::int32_t kBaseNoteName = 197;
constexpr char kMarkerWhenAllTaken = 'X';

bool IsNameTaken(const std::vector<OBNoteMarker>& definitions, const std::string& name)
{
    return std::any_of(definitions.begin(), definitions.end(),
                       [&](const OBNoteMarker& definition) { return definition.GetName() == name; });
}

} // namespace

std::int32_t GetNextNoteMarkerID(const std::vector<OBNoteMarker>& definitions)
{
    // An empty list gives ID 1; IDs 3 and 7 give 8, leaving the gap unfilled.
    std::int32_t largest = 0;
    for (const OBNoteMarker& definition : definitions)
        largest = std::max(largest, definition.GetID());
    return largest + 1;
}

char GetFreeNoteMarkerChar(const std::vector<OBNoteMarker>& definitions)
{
    std::array<bool, 256> used{};
    for (const OBNoteMarker& definition : definitions)
        used[static_cast<unsigned char>(definition.Marker())] = true;
    for (const char candidate : OBOmbrelString(kMarkerAlphabet)) {
        // The cast keeps the index within 0 to 255 where char is signed.
        if (!used[static_cast<unsigned char>(candidate)])
            return candidate;
    }
    return kMarkerWhenAllTaken;
}

std::string GetFreeNoteMarkerName(const std::vector<OBNoteMarker>& definitions)
{
    const std::string base = OBOmbrelString(kBaseNoteName);
    std::string name = base;
    // With the base name and base name 1 taken, the result ends in 2.
    for (int number = 1; IsNameTaken(definitions, name); ++number)
        name = base + std::to_string(number);
    return name;
}

void AddNewNoteMarker(std::vector<OBNoteMarker>& definitions)
{
    OBNoteMarker definition;
    definition.SetMarker(GetFreeNoteMarkerChar(definitions));
    definition.SetID(GetNextNoteMarkerID(definitions));
    definition.SetName(GetFreeNoteMarkerName(definitions));
    definitions.push_back(definition);
}
