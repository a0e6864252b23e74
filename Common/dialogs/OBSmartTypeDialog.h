// The model of the sheet that edits a script's six SmartType lists: one view of each list, the list being edited,
// and its entries by row. The views show the script's own lists, so an entry changed through them changes the script.
#pragma once

#include "Common/script-text/characters/OBCharacter.h"
#include "Common/script-document/OBDerivedListAdapter.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/base/OBNameObject.h"

#include <array>
#include <cstdint>

class OBSmartTypeDialog {
public:
    // In the order of the sheet's list pop-up.
    enum class List : std::int32_t { Characters, Extensions, SceneIntros, Locations, TimesOfDay, Transitions };

    // Opens on the Characters list. The lists must outlive the dialog.
    explicit OBSmartTypeDialog(OBSPTextData::Stored& lists);

    void SetCurrentList(List list);
    // The entry itself, not a copy; none for a row at or past the list's end, or negative.
    OBNameObject* GetListItem(std::int32_t row) const;

private:
    OBDerivedListAdapter<OBNameObject, OBCharacter> mCharacters;
    OBDerivedListAdapter<OBNameObject, OBNameObject> mExtensions;
    OBDerivedListAdapter<OBNameObject, OBNameObject> mSceneIntros;
    OBDerivedListAdapter<OBNameObject, OBNameObject> mLocations;
    OBDerivedListAdapter<OBNameObject, OBNameObject> mTimesOfDay;
    OBDerivedListAdapter<OBNameObject, OBNameObject> mTransitions;
    OBBaseListAdapter<OBNameObject>* mCurrentList;
};
