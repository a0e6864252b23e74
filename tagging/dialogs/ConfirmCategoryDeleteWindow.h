// Asks whether to delete a category: its name in its own style and, when elements are tagged under it, a
// warning and those elements, which go with it, tags and all. Delete Category deletes them through the main
// window, its bar showing how far it has come. Autosave is held off while it is open.
#pragma once

#include "tagging/dialogs/AutosaveHoldingWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class ElementScene;
class ParentElementListBox;
class ProgressBar;
class PushButton;
class StaticText;
class TaggingWindow;

class ConfirmCategoryDeleteWindow : public AutosaveHoldingWindow {
public:
    static constexpr int kShortHeight = 100;
    static constexpr int kLongHeight = 300;

    ConfirmCategoryDeleteWindow();

    // Asks about the category of the ID and returns once the dialog has closed; an ID of no category asks
    // nothing.
    static void Ask(TaggingWindow& window, std::int32_t categoryID);

    // Fills the dialog for the category; the category to delete is set only once that succeeded.
    void ShowMe(std::int32_t categoryID);
    // Deletes the category filled in, if any, and closes.
    void DoDelete();

    void DeletePB_Action() { DoDelete(); }
    void CancelPB_Action() { Close(); }

    std::vector<std::shared_ptr<ElementScene>> ES;
    std::optional<std::int32_t> CatID;

    StaticText& StaticText1() const { return *mStaticText1; }
    StaticText& StaticText3() const { return *mStaticText3; }
    PushButton& DeletePB() const { return *mDeletePB; }
    PushButton& CancelPB() const { return *mCancelPB; }
    ParentElementListBox& CategoryLB() const { return *mCategoryLB; }
    ProgressBar& ProgressBar1() const { return *mProgressBar1; }

private:
    void CreateControls();
    StaticText& AddLabel(const char* name, const char* text, int left, int top, int width, int height);
    PushButton& AddButton(const char* name, const char* caption, int left, int width);
    void Fill(std::int32_t categoryID);
    // The long form shows the warning and the elements.
    void SetForm(bool withElements);

    TaggingWindow* mWindow = nullptr;
    StaticText* mStaticText1 = nullptr;
    StaticText* mStaticText3 = nullptr;
    PushButton* mDeletePB = nullptr;
    PushButton* mCancelPB = nullptr;
    ParentElementListBox* mCategoryLB = nullptr;
    ProgressBar* mProgressBar1 = nullptr;
};
