// The ordered element definitions of one script, with the indices of seven common types cached.
#pragma once

#include "Common/elements/OBElement.h"
#include "Core/Common/values/OBStyleSheetID.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Invariant: a cached index, once set, is the index of the first element of its type. Elements
// are only appended or assigned in place; replacing the vector otherwise means replacing the list.
// Every search scans from the front and answers the first match.
class OBElementList {
public:
    OBElementList();

    std::vector<OBElement>& GetElements() { return mElements; }
    const std::vector<OBElement>& GetElements() const { return mElements; }

    // Null for an index outside the list.
    OBElement* At(std::int32_t index);
    const OBElement* At(std::int32_t index) const;
    // The index of the element stored at that address; -1 when it is not one of the list's.
    std::int32_t IndexOfElement(const OBElement* element) const;
    // -1 when no element has that type code.
    std::int32_t IndexOfType(std::int32_t typeCode) const;

    // Null when nothing matches.
    OBElement* FindByType(std::int32_t typeCode);
    // Case matters.
    OBElement* FindByName(const std::string& name);
    OBElement* FindByShortcut(const std::string& shortcut);
    OBElement* FindByDisplayName(const std::string& displayName);
    // By paragraph style, whatever its sign.
    OBElement* FindByStyleSheetID(const OBStyleSheetID& id);

    // The first element of each type; null while the list holds none.
    OBElement* GetGeneral() { return GetCached(0); }
    OBElement* GetSceneHeading() { return GetCached(1); }
    OBElement* GetAction() { return GetCached(2); }
    OBElement* GetCharacter() { return GetCached(3); }
    OBElement* GetParenthetical() { return GetCached(4); }
    OBElement* GetDialogue() { return GetCached(5); }
    OBElement* GetTransition() { return GetCached(6); }

    // Appends, for each of the seven common types above that the list lacks, the first element of that type in
    // the defaults; answers the index of the first one appended, or the list's size when nothing was missing.
    std::int32_t CompleteFrom(const OBElementList& defaults);

private:
    template <class Predicate> OBElement* FindFirst(Predicate matches);
    // Slot 0 is General, type code 2, and so on up to Transition.
    OBElement* GetCached(std::size_t slot);

    std::vector<OBElement> mElements;
    std::array<std::int32_t, 7> mCachedIndices;
};
