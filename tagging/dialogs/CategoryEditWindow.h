// Adds a breakdown category, or changes the name and the style of one: the name field shows the name in the
// chosen colour and style as it will be shown, the swatch holds the colour. Nothing is written before Add or
// Update; either then refreshes the main window and marks the document modified. Autosave is held off while
// it is open.
#pragma once

#include "platform/rbframework/Color.h"
#include "tagging/dialogs/AutosaveHoldingWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Canvas;
class CheckBox;
class PushButton;
class SafeEditField;
class TaggingWindow;
class ZAZCategory;

class CategoryEditWindow : public AutosaveHoldingWindow {
public:
    CategoryEditWindow();

    // Opens over the window, without waiting, to add a category (none) or to edit the one at the position of
    // the category list; a position outside the list opens nothing.
    static void OpenFor(TaggingWindow& window, std::optional<std::int32_t> position);

    void NewCategory();
    // False, and nothing shown, for a position outside the list.
    bool DisplayCategory(std::int32_t row);
    // Update: a name is needed.
    void WriteChanges();
    // Add: a name other than "" and " " is needed.
    void AddCategory();

    bool TextColorCanvas_MouseDown(int x, int y);
    void BoldCB_Action();
    void UnderlineCB_Action();
    void ItalicCB_Action();
    void UpdatePB_Action() { WriteChanges(); }
    void AddPB_Action() { AddCategory(); }
    void CancelPB_Action() { Close(); }

    // The colour the swatch is filled with.
    Color SwatchColor() const;

    SafeEditField& TitleField() const { return *mTitleField; }
    Canvas& TextColorCanvas() const { return *mTextColorCanvas; }
    CheckBox& BoldCB() const { return *mBoldCB; }
    CheckBox& UnderlineCB() const { return *mUnderlineCB; }
    CheckBox& ItalicCB() const { return *mItalicCB; }
    PushButton& UpdatePB() const { return *mUpdatePB; }
    PushButton& CancelPB() const { return *mCancelPB; }
    PushButton& AddPB() const { return *mAddPB; }

    std::shared_ptr<ZAZCategory> cat;
    std::int32_t CatOffset = 0;

protected:
    void Closed() override;

private:
    void CreateControls();
    CheckBox& AddBox(const char* name, const char* caption, int left, int width);
    // A new swatch picture filled with the colour.
    void FillSwatch(Color color);
    // The whole name selected, as the style is applied to it.
    void SelectWholeName();
    // Return in the name field presses the button that stands for the mode.
    bool TitleField_KeyDown(const std::string& key);

    TaggingWindow* mWindow = nullptr;
    SafeEditField* mTitleField = nullptr;
    Canvas* mTextColorCanvas = nullptr;
    CheckBox* mBoldCB = nullptr;
    CheckBox* mUnderlineCB = nullptr;
    CheckBox* mItalicCB = nullptr;
    PushButton* mUpdatePB = nullptr;
    PushButton* mCancelPB = nullptr;
    PushButton* mAddPB = nullptr;
};
