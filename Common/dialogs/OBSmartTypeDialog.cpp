/*
 * Edits six name lists in place inside the script's text data. Row operations go through the
 * adapter that mCurrentList selects, while sorting, tidying and restoring work on the vectors
 * behind the adapters, so both routes reach the same entries. The constructor copies all six lists
 * before an edit can happen; RestoreLists and ListsChanged both go by that copy, which is not
 * refreshed while the dialog lives.
 */
#include "Common/dialogs/OBSmartTypeDialog.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::uint32_t kAllCapitalsStyle = 0x8000;

// The sort is stable, so names equal ignoring case keep their order, and sorting does not change
// which of them DropEmptyAndRepeatedNames later keeps.
template <class Entry>
void SortByNameIgnoringCase(std::vector<Entry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return OBStringUtil::CompareNoCase(a.GetName(), b.GetName()) < 0;
    });
}

// Case counts here, unlike in sorting and tidying, so "Bob" retyped as "BOB" is a change.
bool SameEntry(const OBNameObject& a, const OBNameObject& b)
{
    return a.GetName() == b.GetName();
}

// Overload resolution prefers this one for characters, so a changed actor alone makes two entries
// differ.
bool SameEntry(const OBCharacter& a, const OBCharacter& b)
{
    return a.GetName() == b.GetName() && a.ActorName() == b.ActorName();
}

template <class Entry> bool SameEntries(const std::vector<Entry>& a, const std::vector<Entry>& b)
{
    // With both ends given, lists of different length are unequal and neither is read past its
    // end. Order counts too, so a list that was merely sorted differs.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Entry& x, const Entry& y) { return SameEntry(x, y); });
}

// The first of names equal ignoring case stays, with what else it holds.
template <class Entry> void DropEmptyAndRepeatedNames(std::vector<Entry>& entries)
{
    std::vector<Entry> kept;
    for (Entry& entry : entries) {
        const bool repeated = std::any_of(kept.begin(), kept.end(), [&entry](const Entry& earlier) {
            return OBStringUtil::EqualNoCase(earlier.GetName(), entry.GetName());
        });
        // The name is compared before the entry is moved from. "Bob", "", "BOB", "Al" leaves
        // "Bob", "Al", in their old order.
        if (!entry.GetName().empty() && !repeated)
            kept.push_back(std::move(entry));
    }
    entries = std::move(kept);
}

} // namespace

// Members are initialised in the header's order, so mText must stay declared ahead of the capitals
// flags, whose initialisers read it. The saved lists are filled by position, and five of them
// share one type, so a swapped pair would still compile. The flags are read once and do not follow
// a later change of style.
OBSmartTypeDialog::OBSmartTypeDialog(OBSPText& text)
    : mText(text), mCharacterCapitals(IsElementAllCaps(OBElement::kCharacter)),
      mSceneHeadingCapitals(IsElementAllCaps(OBElement::kSceneHeading)),
      mTransitionCapitals(IsElementAllCaps(OBElement::kTransition)),
      mSaved{text.Data().Data().mSmartTypeCharacters,  text.Data().Data().mSmartTypeExtensions,
             text.Data().Data().mSmartTypeSceneIntros, text.Data().Data().mSmartTypeLocations,
             text.Data().Data().mSmartTypeTimesOfDay,  text.Data().Data().mSmartTypeTransitions},
      mCharacters(text.Data().Data().mSmartTypeCharacters), mExtensions(text.Data().Data().mSmartTypeExtensions),
      mSceneIntros(text.Data().Data().mSmartTypeSceneIntros), mLocations(text.Data().Data().mSmartTypeLocations),
      mTimesOfDay(text.Data().Data().mSmartTypeTimesOfDay), mTransitions(text.Data().Data().mSmartTypeTransitions)
{
}

bool OBSmartTypeDialog::IsElementAllCaps(std::int32_t elementType) const
{
    // A script without an element of this type counts as not capitalised.
    const OBElement* element = mText.Elements().FindByType(elementType);
    return element != nullptr && (element->GetFontSpec().GetStyle() & kAllCapitalsStyle) != 0;
}

void OBSmartTypeDialog::SetCurrentList(List list)
{
    mCurrentList = list;
}

void OBSmartTypeDialog::SetCurrentKind(std::int32_t kind)
{
    // The pop-up counts from 1 and the enum from 0, so 1 becomes Characters and 6 Transitions. The
    // range test keeps the cast within the enumerators.
    mCurrentList = kind >= 1 && kind <= 6 ? static_cast<List>(kind - 1) : List::Characters;
}

OBBaseListAdapter<OBNameObject>& OBSmartTypeDialog::CurrentAdapter()
{
    // The as_const picks the const overload; without it this function would call itself. Casting
    // const away is allowed because the adapters are non-const members of a non-const object.
    return const_cast<OBBaseListAdapter<OBNameObject>&>(std::as_const(*this).CurrentAdapter());
}

const OBBaseListAdapter<OBNameObject>& OBSmartTypeDialog::CurrentAdapter() const
{
    // The order must match the enumerators of List, whose value is the index.
    const std::array<const OBBaseListAdapter<OBNameObject>*, 6> views = {&mCharacters, &mExtensions, &mSceneIntros,
                                                                         &mLocations,  &mTimesOfDay, &mTransitions};
    return *views.at(static_cast<std::size_t>(mCurrentList));
}

std::size_t OBSmartTypeDialog::GetListCount() const
{
    return CurrentAdapter().Count();
}

void OBSmartTypeDialog::AppendToCurrentList(const std::string& name)
{
    // An empty or repeated name is not refused here; TidyLists drops those.
    CurrentAdapter().Insert(CurrentAdapter().Count(), OBNameObject(name));
}

void OBSmartTypeDialog::RemoveFromCurrentList(std::int32_t row)
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (row >= 0)
        CurrentAdapter().Erase(static_cast<std::size_t>(row));
}

OBNameObject* OBSmartTypeDialog::GetListItem(std::int32_t row)
{
    // The pointer leads into the script's list, so it should not be kept across an append,
    // removal, sort, rebuild or restore.
    return row < 0 ? nullptr : CurrentAdapter().At(static_cast<std::size_t>(row));
}

bool OBSmartTypeDialog::IsCurrentListAllCaps() const
{
    // Extensions follow the character element, and intros, locations and times of day share the
    // scene heading.
    switch (mCurrentList) {
    case List::Characters:
    case List::Extensions:
        return mCharacterCapitals;
    case List::Transitions:
        return mTransitionCapitals;
    default:
        return mSceneHeadingCapitals;
    }
}

void OBSmartTypeDialog::SortCurrentList()
{
    // Works on the typed vector because the adapter shows entries only as OBNameObject, and whole
    // characters have to move.
    OBSPTextData::Stored& lists = mText.Data().Data();
    switch (mCurrentList) {
    case List::Characters:
        return SortByNameIgnoringCase(lists.mSmartTypeCharacters);
    case List::Extensions:
        return SortByNameIgnoringCase(lists.mSmartTypeExtensions);
    case List::SceneIntros:
        return SortByNameIgnoringCase(lists.mSmartTypeSceneIntros);
    case List::Locations:
        return SortByNameIgnoringCase(lists.mSmartTypeLocations);
    case List::TimesOfDay:
        return SortByNameIgnoringCase(lists.mSmartTypeTimesOfDay);
    case List::Transitions:
        return SortByNameIgnoringCase(lists.mSmartTypeTransitions);
    }
}

void OBSmartTypeDialog::RebuildCurrentList()
{
    OBSmartTypeMgr::Get().RebuildList(mText, GetCurrentKind());
}

void OBSmartTypeDialog::RestoreLists()
{
    // Assigning to the existing vectors leaves the vector objects the adapters were built on in
    // place. The saved lists are copied, not moved, so they can be restored again.
    OBSPTextData::Stored& lists = mText.Data().Data();
    lists.mSmartTypeCharacters = mSaved.mCharacters;
    lists.mSmartTypeExtensions = mSaved.mExtensions;
    lists.mSmartTypeSceneIntros = mSaved.mSceneIntros;
    lists.mSmartTypeLocations = mSaved.mLocations;
    lists.mSmartTypeTimesOfDay = mSaved.mTimesOfDay;
    lists.mSmartTypeTransitions = mSaved.mTransitions;
}

void OBSmartTypeDialog::TidyLists()
{
    OBSPTextData::Stored& lists = mText.Data().Data();
    DropEmptyAndRepeatedNames(lists.mSmartTypeCharacters);
    DropEmptyAndRepeatedNames(lists.mSmartTypeExtensions);
    DropEmptyAndRepeatedNames(lists.mSmartTypeSceneIntros);
    DropEmptyAndRepeatedNames(lists.mSmartTypeLocations);
    DropEmptyAndRepeatedNames(lists.mSmartTypeTimesOfDay);
    DropEmptyAndRepeatedNames(lists.mSmartTypeTransitions);
}

bool OBSmartTypeDialog::ListsChanged() const
{
    // The saved lists are untidied, so a script that opened with empty or repeated names reports a
    // change after TidyLists even without an edit.
    const OBSPTextData::Stored& lists = mText.Data().Data();
    return !SameEntries(lists.mSmartTypeCharacters, mSaved.mCharacters) ||
           !SameEntries(lists.mSmartTypeExtensions, mSaved.mExtensions) ||
           !SameEntries(lists.mSmartTypeSceneIntros, mSaved.mSceneIntros) ||
           !SameEntries(lists.mSmartTypeLocations, mSaved.mLocations) ||
           !SameEntries(lists.mSmartTypeTimesOfDay, mSaved.mTimesOfDay) ||
           !SameEntries(lists.mSmartTypeTransitions, mSaved.mTransitions);
}
