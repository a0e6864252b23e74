// "Add an Element to this Scene": for the main window's scene, the user picks a category and either keeps the
// selected script text as the element (editing it if wanted) or picks elements of the category tagged in other
// scenes, and adds them; each is handed to the main window's tagging. With text selected it adds once and
// closes; without, "OK && Continue" adds one after another. Autosave is held off while it is open.
#pragma once

#include "tagging/dialogs/AutosaveHoldingWindow.h"

#include <cstdint>
#include <optional>

class EditField;
class MultiSelectElementListBox;
class PushButton;
class SceneListBox;
class StaticText;
class StyledListBox;
class TaggingWindow;

class ConMenuWindow : public AutosaveHoldingWindow {
public:
    ConMenuWindow();

    // Opens on the category (the document's first when none or unknown) for the scene key, and returns once the
    // dialog has closed.
    void ShowModal(TaggingWindow& window, std::optional<std::int32_t> categoryID, std::int32_t sceneID);

    void LoadAllData();
    void LoadCategoryListBox();
    void LoadElementListBox();
    void ShowElementList(std::int32_t categoryID);
    // The element text of the row in ElementField; a row below 0 empties it.
    void SelectElement(int row);
    // ElementField shows how many elements are chosen and takes no typing (true), or one element's text.
    void SetELBMultiSelected(bool multiple);
    // Adds the element or the chosen elements, then closes (true) or loads the dialog again for the next.
    void DoTheAdd(bool closeAfterwards);
    // Tags what ElementField holds under the chosen category; nothing for an empty field.
    void AddTheElement();

    void CategoryLB_Change();
    void ElementLB_Change();
    void ApplyPB_Action() { DoTheAdd(false); }
    void OkPB_Action() { DoTheAdd(true); }
    void CancelPB_Action() { Close(); }

    std::int32_t SceneID = 0;
    std::int32_t CatID = 0;
    bool TextIsSelectedMode = false;

    SceneListBox& SceneHeadingLB() const { return *mSceneHeadingLB; }
    StaticText& StaticText1() const { return *mStaticText1; }
    StaticText& ElementTextField() const { return *mElementTextField; }
    StyledListBox& CategoryLB() const { return *mCategoryLB; }
    EditField& ElementField() const { return *mElementField; }
    MultiSelectElementListBox& ElementLB() const { return *mElementLB; }
    PushButton& ApplyPB() const { return *mApplyPB; }
    PushButton& OkPB() const { return *mOkPB; }
    PushButton& CancelPB() const { return *mCancelPB; }

protected:
    void Open() override;

private:
    void CreateControls();
    StaticText& AddCaption(const char* name, const char* text, int left, int top, int width, int height);
    PushButton& AddButton(const char* name, const char* caption, int left, int width);
    void ShowMode();
    void LoadSceneRow();
    int SelectedElementCount() const;

    TaggingWindow* mWindow = nullptr;
    bool mLoadingCategories = false;
    SceneListBox* mSceneHeadingLB = nullptr;
    StaticText* mStaticText1 = nullptr;
    StaticText* mElementTextField = nullptr;
    StyledListBox* mCategoryLB = nullptr;
    EditField* mElementField = nullptr;
    MultiSelectElementListBox* mElementLB = nullptr;
    PushButton* mApplyPB = nullptr;
    PushButton* mOkPB = nullptr;
    PushButton* mCancelPB = nullptr;
};
