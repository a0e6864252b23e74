// Renames a breakdown element or moves it to another category: the element keeps its ID and links, and its
// tags and scene entries follow it to the new category. An element stays the only one of its text in its
// category. The links window then shows it again. Autosave is held off while it is open.
#pragma once

#include "tagging/dialogs/AutosaveHoldingWindow.h"

#include <cstdint>
#include <optional>
#include <vector>

class PopupMenu;
class PushButton;
class SafeEditField;
class TaggingWindow;

class EditElementWindow : public AutosaveHoldingWindow {
public:
    EditElementWindow();

    // Opens, without waiting, for the element; for an ID of no element says so and opens nothing.
    static void OpenFor(TaggingWindow& window, std::int32_t elementID);

    // The categories, the element's chosen.
    void LoadPopup(std::int32_t categoryID);
    bool ValidateFields();
    void UpdateElement();

    void UpdatePB_Action();
    void CancelPB_Action() { Close(); }

    std::int32_t TheElementID = 0;

    SafeEditField& ElementField() const { return *mElementField; }
    PushButton& UpdatePB() const { return *mUpdatePB; }
    PushButton& CancelPB() const { return *mCancelPB; }
    PopupMenu& CategoryPopup() const { return *mCategoryPopup; }

private:
    PushButton& AddButton(const char* name, const char* caption, int left);
    // The category of the chosen row; none without one.
    std::optional<std::int32_t> ChosenCategory() const;

    TaggingWindow* mWindow = nullptr;
    // The category ID of each popup row.
    std::vector<std::int32_t> mPopupCategoryIDs;
    SafeEditField* mElementField = nullptr;
    PushButton* mUpdatePB = nullptr;
    PushButton* mCancelPB = nullptr;
    PopupMenu* mCategoryPopup = nullptr;
};
