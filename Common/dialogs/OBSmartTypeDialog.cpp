#include "Common/dialogs/OBSmartTypeDialog.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kAllCapitalsStyle = 0x8000;

template <class Entry>
void SortByNameIgnoringCase(std::vector<Entry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return OBStringUtil::CompareNoCase(a.GetName(), b.GetName()) < 0;
    });
}

} // namespace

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
    const OBElement* element = mText.Elements().FindByType(elementType);
    return element != nullptr && (element->GetFontSpec().GetStyle() & kAllCapitalsStyle) != 0;
}

void OBSmartTypeDialog::SetCurrentList(List list)
{
    mCurrentList = list;
}

OBBaseListAdapter<OBNameObject>& OBSmartTypeDialog::CurrentAdapter()
{
    const std::array<OBBaseListAdapter<OBNameObject>*, 6> views = {&mCharacters, &mExtensions, &mSceneIntros,
                                                                   &mLocations,  &mTimesOfDay, &mTransitions};
    return *views.at(static_cast<std::size_t>(mCurrentList));
}

OBNameObject* OBSmartTypeDialog::GetListItem(std::int32_t row)
{
    return row < 0 ? nullptr : CurrentAdapter().At(static_cast<std::size_t>(row));
}

bool OBSmartTypeDialog::IsCurrentListAllCaps() const
{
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
    OBSPTextData::Stored& lists = mText.Data().Data();
    lists.mSmartTypeCharacters = mSaved.mCharacters;
    lists.mSmartTypeExtensions = mSaved.mExtensions;
    lists.mSmartTypeSceneIntros = mSaved.mSceneIntros;
    lists.mSmartTypeLocations = mSaved.mLocations;
    lists.mSmartTypeTimesOfDay = mSaved.mTimesOfDay;
    lists.mSmartTypeTransitions = mSaved.mTransitions;
}
