/*
 * Keeps the categories in order, together with the highest ID among them, from which the next ID
 * is derived. Lists that are read or copied go through Replace, which checks every record before
 * the old contents go. A position is a place in the vector; the sort order stored in each category
 * is separate and can differ from it until Resort runs. Lookups hand out the shared objects
 * themselves, so a change made through a result shows in the list.
 */
#include "tagging/model/ZAZCategoryListManager.h"

#include "platform/rbframework/RBString.h"
#include "tagging/model/NextStoredID.h"
#include "tagging/model/TagBinaryForm.h"
#include "tagging/model/TagFormatException.h"
#include "tagging/model/TagXMLForm.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

struct DefaultCategory {
    std::string_view name;
    Color color;
};

// The order here decides the IDs, as LoadDefaultCategories adds the entries to an emptied list: an
// entry put in the middle shifts the ID of each one after it. The size must follow the entries,
// since with too few the array is filled up with nameless ones, which would be added as categories
// too.
const std::array<DefaultCategory, 21> kDefaultCategories{{
    {"Cast Members", {0, 24, 174}},
    {"Extras", {0, 135, 15}},
    {"Stunts", {208, 0, 36}},
    {"Vehicles", {8, 169, 190}},
    {"Props", {163, 99, 57}},
    {"Special Effects", {122, 169, 174}},
    {"Costumes", {253, 106, 1}},
    {"Makeup", {255, 0, 231}},
    {"Livestock", {168, 190, 0}},
    {"Animal Handler", {220, 172, 27}},
    {"Music", {6, 120, 128}},
    {"Sound", {153, 3, 132}},
    {"Set Dressing", {0, 241, 58}},
    {"Greenery", {0, 188, 102}},
    {"Special Equipment", {255, 0, 20}},
    {"Security", {0, 0, 0}},
    {"Additional Labor", {0, 0, 0}},
    {"Optical FX", {0, 0, 0}},
    {"Mechanical FX", {0, 0, 0}},
    {"Miscellaneous", {0, 0, 0}},
    {"Notes", {0, 0, 0}},
}};

constexpr std::string_view kCategoryListElement = "CategoryList";
// The oldest tag documents hold a position in 16 unsigned bits; a larger one is no position at all.
constexpr std::int32_t kHighestPosition = 65535;

bool IsPosition(std::int32_t position, std::size_t size)
{
    return position >= 0 && static_cast<std::size_t>(position) < size;
}

} // namespace

// The sort order follows the ID and can run ahead of the position: after IDs 0, 1 and 4 the new
// category gets ID 5 and sort order 5, though it stands at position 3. An ID of 70000 in a list of
// 12 gets sort order 12 instead.
void ZAZCategoryListManager::AddCategory(std::string_view name, const Color& color, std::int32_t bold,
                                         std::int32_t italic, std::int32_t underline)
{
    const std::int32_t id = NextStoredID(mHighestID, 0, mList, [](const ZAZCategory& c) { return c.ID(); });
    // A sort order is stored as a position, which the oldest documents hold in 16 bits.
    const std::int32_t sortOrder =
        id <= kHighestPosition ? id : std::min(static_cast<std::int32_t>(mList.size()), kHighestPosition);
    auto category = std::make_shared<ZAZCategory>(name, id, sortOrder);
    category->SetTextColor(color);
    // Also overrides the bold that the constructor sets.
    category->SetTextStyle(bold, italic, underline);
    mList.push_back(std::move(category));
    // The new ID can be a free one below the highest, so the highest must not simply be set to it.
    mHighestID = std::max(mHighestID, id);
}

void ZAZCategoryListManager::LoadDefaultCategories()
{
    // Also puts the highest ID back to -1; without that the defaults would be numbered on from the
    // old contents.
    FreeList();
    for (const DefaultCategory& category : kDefaultCategories)
        AddCategory(category.name, category.color, 1, 0, 0);
}

void ZAZCategoryListManager::FreeList()
{
    mList.clear();
    mHighestID = -1;
}

void ZAZCategoryListManager::CopyList(const ZAZCategoryListManager& other)
{
    // Each category is copied, not shared, so later changes in one list do not show in the other.
    // The user's order survives the zeroed sort orders because it lies in the vector.
    std::vector<Ref> copies;
    for (const Ref& category : other.mList) {
        copies.push_back(std::make_shared<ZAZCategory>(*category));
        copies.back()->SetSortOrder(0);
    }
    Replace(std::move(copies));
}

ZAZCategoryListManager::Ref ZAZCategoryListManager::GetCategoryByID(std::int32_t id) const
{
    const auto found = std::find_if(mList.begin(), mList.end(), [id](const Ref& c) { return c->ID() == id; });
    // Because of the fallback a result does not prove that the ID exists; a caller that needs to
    // know must compare the ID of what it gets.
    return found != mList.end() ? *found : GetCategory(0);
}

std::int32_t ZAZCategoryListManager::GetCategoryByName(std::string_view name) const
{
    const auto found = std::find_if(mList.begin(), mList.end(),
                                    [name](const Ref& c) { return RBString::Equal(c->GetText(), name); });
    if (found != mList.end())
        return (*found)->ID();
    return mList.empty() ? -1 : mList.front()->ID();
}

ZAZCategoryListManager::Ref ZAZCategoryListManager::GetCategory(std::int32_t position) const
{
    return IsPosition(position, mList.size()) ? mList[static_cast<std::size_t>(position)] : nullptr;
}

ZAZCategoryListManager::Ref ZAZCategoryListManager::GetCategoryBySortorder(std::int32_t position) const
{
    // Goes by place in the list, not by the stored sort orders. In an empty list GetUbound is -1,
    // and std::clamp must not get an upper bound below its lower one; the inner max makes it 0,
    // and GetCategory then returns null.
    return GetCategory(std::clamp(position, 0, std::max(GetUbound(), 0)));
}

void ZAZCategoryListManager::UpdateCategory(const ZAZCategory& category, std::int32_t position)
{
    const Ref target = GetCategory(position);
    if (!target)
        return;
    // ID and sort order stay the target's own, so references by ID still lead to it.
    target->SetText(category.GetText());
    target->SetTextColor(category.TextColor());
    target->SetTextStyle(category.TextBold(), category.TextItalic(), category.TextUnderline());
}

void ZAZCategoryListManager::MoveARow(std::int32_t from, std::int32_t to)
{
    // The null test doubles as the range check that the erase below relies on, and this reference
    // keeps the category alive while it is out of the list.
    const Ref moving = GetCategory(from);
    if (!moving)
        return;
    mList.erase(mList.begin() + from);
    // Measured after the erase, so the size itself is a valid place, the end. Moving from 0 to 3
    // in A, B, C, D leaves B, C, D, gives place 2 and ends as B, C, A, D.
    const std::int32_t place = std::clamp(to - 1, 0, static_cast<std::int32_t>(mList.size()));
    mList.insert(mList.begin() + place, moving);
    Resort();
}

void ZAZCategoryListManager::Resort()
{
    for (std::size_t position = 0; position < mList.size(); ++position)
        mList[position]->SetSortOrder(static_cast<std::int32_t>(position));
}

void ZAZCategoryListManager::DeleteCategory(std::int32_t id)
{
    const auto found = std::find_if(mList.begin(), mList.end(), [id](const Ref& c) { return c->ID() == id; });
    if (found == mList.end())
        return;
    mList.erase(found);
    // Only losing the highest ID can lower the maximum. A deleted highest ID is given out again:
    // after 2 goes from 0, 1, 2, the highest is 1 and the next addition gets 2.
    if (id == mHighestID)
        FindHighestID();
}

void ZAZCategoryListManager::Write(BinaryStream& stream) const
{
    TagBinaryForm::WriteList(stream, mList, ZAZCategory::kListName, &ZAZCategory::Write);
}

void ZAZCategoryListManager::Read(BinaryStream& stream, TagFileType generation)
{
    Replace(TagBinaryForm::ReadList<ZAZCategory>(stream, generation, ZAZCategory::kListName, &ZAZCategory::Read));
}

obXMLElement::Ref ZAZCategoryListManager::WriteXML(ListWriteProgress& progress) const
{
    return TagXMLForm::WriteList(kCategoryListElement, mList, &ZAZCategory::WriteXML, progress);
}

obXMLElement::Ref ZAZCategoryListManager::WriteOBXML(ListWriteProgress& progress) const
{
    return TagXMLForm::WriteList(kCategoryListElement, mList, &ZAZCategory::WriteOBXML, progress);
}

void ZAZCategoryListManager::ReadXML(const obXMLElement& parent)
{
    static_cast<void>(ReadElements(parent, &ZAZCategory::ReadXML));
}

bool ZAZCategoryListManager::ReadOBXML(const obXMLElement& parent)
{
    return ReadElements(parent, &ZAZCategory::ReadOBXML);
}

// The member pointer selects the XML form; finding the list is the same for both. No list and an
// empty list differ: without one the contents stay and the result is false, while a count of 0
// empties the contents and returns true.
bool ZAZCategoryListManager::ReadElements(const obXMLElement& parent, RecordReader read)
{
    auto categories = TagXMLForm::ReadList<ZAZCategory>(parent, kCategoryListElement, read);
    if (!categories)
        return false;
    Replace(std::move(*categories));
    return true;
}

void ZAZCategoryListManager::Replace(std::vector<Ref> categories)
{
    // All checks come before the assignment, so a throw leaves both the list and the highest ID
    // untouched. Negative and duplicate IDs pass; lookups by ID then find the first of the
    // duplicates.
    for (const Ref& category : categories) {
        TagFormatException::CheckWithin(category->ID(), std::numeric_limits<std::int32_t>::min(),
                                        TagFormatException::kHighestStoredID, "category ID");
        TagFormatException::CheckWithin(category->SortOrder(), 0, kHighestPosition, "category position");
    }
    mList = std::move(categories);
    FindHighestID();
}

void ZAZCategoryListManager::FindHighestID()
{
    // Starting at -1 makes a list with only negative IDs count like an empty one.
    mHighestID = -1;
    for (const Ref& category : mList)
        mHighestID = std::max(mHighestID, category->ID());
}
