#include "Common/dialogs/OBSmartTypeDialog.h"

OBSmartTypeDialog::OBSmartTypeDialog(OBSPTextData::Stored& lists)
    : mCharacters(lists.mSmartTypeCharacters), mExtensions(lists.mSmartTypeExtensions),
      mSceneIntros(lists.mSmartTypeSceneIntros), mLocations(lists.mSmartTypeLocations),
      mTimesOfDay(lists.mSmartTypeTimesOfDay), mTransitions(lists.mSmartTypeTransitions), mCurrentList(&mCharacters)
{
}

void OBSmartTypeDialog::SetCurrentList(List list)
{
    const std::array<OBBaseListAdapter<OBNameObject>*, 6> views = {&mCharacters, &mExtensions, &mSceneIntros,
                                                                   &mLocations,  &mTimesOfDay, &mTransitions};
    mCurrentList = views.at(static_cast<std::size_t>(list));
}

OBNameObject* OBSmartTypeDialog::GetListItem(std::int32_t row) const
{
    return row < 0 ? nullptr : mCurrentList->At(static_cast<std::size_t>(row));
}
