/*
 * Resolves an element name to a shared type object in two steps: the name gives a code, and the
 * code finds the object in the static table inside OfCode. References handed out point into that
 * table, so callers may keep them and compare types by address, as OBElement does with its caches.
 * The object then answers what Tab switches to.
 */
#include "Common/elements/OBElementType.h"

#include "Common/elements/OBElementDisplayNames.h"

#include <algorithm>
#include <utility>

namespace {

// Matched exactly, case included. The invalid and user-defined types have no name here, so
// FindBuiltIn cannot return them.
constexpr std::array<std::pair<std::string_view, std::int32_t>, 10> kBuiltInNames = {{
    {"General", OBElement::kGeneral},
    {"Scene Heading", OBElement::kSceneHeading},
    {"Action", OBElement::kAction},
    {"Character", OBElement::kCharacter},
    {"Parenthetical", OBElement::kParenthetical},
    {"Dialogue", OBElement::kDialogue},
    {"Transition", OBElement::kTransition},
    {"Cast List", OBElement::kCastList},
    {"Act", OBElement::kAct},
    {"Shot", OBElement::kShot},
}};

} // namespace

OBElement::OBElementType::OBElementType(std::int32_t code, TabTargets tabTargets, std::int32_t tabTargetNameEntry)
    : mCode(code), mTabTargets(tabTargets), mTabTargetNameEntry(tabTargetNameEntry)
{
}

// The table is built on the first call, so elements constructed during static initialisation can
// already use it.
const OBElement::OBElementType& OBElement::OBElementType::OfCode(std::int32_t code)
{
    // Tab targets: not empty without and with Shift, then empty without and with Shift. The
    // name entries are those of the display names of General to Transition.
    static const std::array<OBElementType, 12> types = {
        OBElementType(kInvalidType, {0, 0, 0, 0}, OBElementDisplayNames::kGeneral),
        OBElementType(kUserDefined, {1, 1, 1, 1}, OBElementDisplayNames::kAction),
        OBElementType(kGeneral, {2, 2, 2, 2}, OBElementDisplayNames::kGeneral),
        OBElementType(kSceneHeading, {4, 8, 4, 8}, OBElementDisplayNames::kAction),
        OBElementType(kAction, {4, 4, 5, 3}, OBElementDisplayNames::kCharacter),
        OBElementType(kCharacter, {6, 6, 8, 4}, OBElementDisplayNames::kTransition),
        OBElementType(kParenthetical, {7, 7, 7, 7}, OBElementDisplayNames::kDialogue),
        OBElementType(kDialogue, {6, 6, 6, 6}, OBElementDisplayNames::kParenthetical),
        OBElementType(kTransition, {3, 5, 3, 5}, OBElementDisplayNames::kSceneHeading),
        OBElementType(kShot, {9, 9, 9, 9}, OBElementDisplayNames::kAction),
        OBElementType(kAct, {10, 10, 10, 10}, OBElementDisplayNames::kAction),
        OBElementType(kCastList, {12, 12, 12, 12}, OBElementDisplayNames::kAction),
    };
    // Searched by code and not indexed, because code 11 is not used and Cast List, code 12, stands
    // at position 11.
    const auto found = std::find_if(types.begin(), types.end(), [code](const OBElementType& type) {
        return type.mCode == code;
    });
    // An unknown code gets the first row, which therefore has to stay the invalid type.
    return found == types.end() ? types.front() : *found;
}

const OBElement::OBElementType& OBElement::OBElementType::Invalid()
{
    return OfCode(kInvalidType);
}

const OBElement::OBElementType& OBElement::OBElementType::UserDefined()
{
    return OfCode(kUserDefined);
}

const OBElement::OBElementType* OBElement::OBElementType::FindBuiltIn(std::string_view name)
{
    for (const auto& [builtInName, code] : kBuiltInNames)
        if (builtInName == name)
            return &OfCode(code);
    return nullptr;
}

std::int32_t OBElement::OBElementType::TabTarget(bool shiftDown, bool paragraphEmpty) const
{
    // Empty adds 2 and Shift adds 1. For Action, {4, 4, 5, 3}, Shift-Tab in an empty paragraph
    // reads index 3 and gives 3, Scene Heading; Tab in one with text stays at 4.
    return mTabTargets[(paragraphEmpty ? 2 : 0) + (shiftDown ? 1 : 0)];
}

// The name has its own entry and is not derived from the targets: Shot stays a Shot on Tab, yet
// names Action.
std::string OBElement::OBElementType::TabTargetName() const
{
    return OBElementDisplayNames::Get(mTabTargetNameEntry);
}

// Narrower than being built in: "Shot", "Act" and "Cast List" are found, but their codes 9, 10 and
// 12 lie beyond Transition, so they answer false.
bool IsStandardElementName(std::string_view name)
{
    const OBElement::OBElementType* type = OBElement::OBElementType::FindBuiltIn(name);
    return type && type->GetCode() >= OBElement::kGeneral && type->GetCode() <= OBElement::kTransition;
}
