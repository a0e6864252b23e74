// The model of the sheet that edits a script's six SmartType lists: one view of each list, the list being edited,
// and its entries by row. The views show the script's own lists, so an entry changed through them changes the script;
// the lists as they were when the sheet opened are kept for Cancel.
#pragma once

#include "Common/script-text/characters/OBCharacter.h"
#include "Common/script-document/OBDerivedListAdapter.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/base/OBNameObject.h"

#include <array>
#include <cstdint>
#include <string>

class OBSPText;

class OBSmartTypeDialog {
public:
    // In the order of the sheet's list pop-up.
    enum class List : std::int32_t { Characters, Extensions, SceneIntros, Locations, TimesOfDay, Transitions };

    // Opens on the Characters list. The text must outlive the dialog.
    explicit OBSmartTypeDialog(OBSPText& text);
    virtual ~OBSmartTypeDialog() = default;

    void SetCurrentList(List list);
    // As the pop-up's value; one outside 1 to 6 chooses the characters.
    void SetCurrentKind(std::int32_t kind);
    // 1 to 6, as the pop-up's values.
    std::int32_t GetCurrentKind() const { return static_cast<std::int32_t>(mCurrentList) + 1; }
    // The entry itself, not a copy; none for a row at or past the list's end, or negative.
    OBNameObject* GetListItem(std::int32_t row);
    // Whether the element the current list serves is styled all capitals.
    bool IsCurrentListAllCaps() const;
    std::size_t GetListCount() const;
    // At the end; in the characters as a character without an actor.
    void AppendToCurrentList(const std::string& name);
    // Nothing for an index outside the list.
    void RemoveFromCurrentList(std::int32_t row);

    // By name ignoring case; characters keep their voice actors.
    void SortCurrentList();
    // From the script, most used first.
    void RebuildCurrentList();
    // Every list back as it was when the dialog opened.
    void RestoreLists();
    // By the lists' own rule: empty names go, and names equal ignoring case collapse to the first.
    void TidyLists();
    // Whether any list differs from what it was when the dialog opened, actors included.
    bool ListsChanged() const;

private:
    struct SavedLists {
        std::vector<OBCharacter> mCharacters;
        std::vector<OBNameObject> mExtensions;
        std::vector<OBNameObject> mSceneIntros;
        std::vector<OBNameObject> mLocations;
        std::vector<OBNameObject> mTimesOfDay;
        std::vector<OBNameObject> mTransitions;
    };

    bool IsElementAllCaps(std::int32_t elementType) const;
    OBBaseListAdapter<OBNameObject>& CurrentAdapter();
    const OBBaseListAdapter<OBNameObject>& CurrentAdapter() const;

    OBSPText& mText;
    bool mCharacterCapitals;
    bool mSceneHeadingCapitals;
    bool mTransitionCapitals;
    SavedLists mSaved;
    OBDerivedListAdapter<OBNameObject, OBCharacter> mCharacters;
    OBDerivedListAdapter<OBNameObject, OBNameObject> mExtensions;
    OBDerivedListAdapter<OBNameObject, OBNameObject> mSceneIntros;
    OBDerivedListAdapter<OBNameObject, OBNameObject> mLocations;
    OBDerivedListAdapter<OBNameObject, OBNameObject> mTimesOfDay;
    OBDerivedListAdapter<OBNameObject, OBNameObject> mTransitions;
    List mCurrentList = List::Characters;
};
