// The element types: one object per built-in kind of element, giving its code and where Tab
// leads from a paragraph of that kind.
#pragma once

#include "Common/elements/OBElement.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The twelve types exist for the whole program and differ only in their data; elements point at
// them and never own them.
class OBElement::OBElementType {
public:
    OBElementType(const OBElementType&) = delete;
    OBElementType& operator=(const OBElementType&) = delete;

    // The type of an element whose type is not resolved yet.
    static const OBElementType& Invalid();
    static const OBElementType& UserDefined();
    // The built-in type of exactly that name (case matters); nullptr for any other name.
    static const OBElementType* FindBuiltIn(std::string_view name);

    std::int32_t GetCode() const { return mCode; }
    // The code of the type that Tab switches a paragraph of this type to.
    std::int32_t TabTarget(bool shiftDown, bool paragraphEmpty) const;
    // The display name of the element Tab leads to from an empty paragraph without Shift.
    std::string TabTargetName() const;

private:
    // Indexed by 2 × paragraph empty + Shift down.
    using TabTargets = std::array<std::int32_t, 4>;

    OBElementType(std::int32_t code, TabTargets tabTargets, std::int32_t tabTargetNameEntry);
    static const OBElementType& OfCode(std::int32_t code);

    std::int32_t mCode;
    TabTargets mTabTargets;
    std::int32_t mTabTargetNameEntry;
};

// One of the seven standard element names, "General" to "Transition", exactly as written; "action", "Shot", "Act" and
// "Cast List" are not.
bool IsStandardElementName(std::string_view name);
