/*
 * Lets the user change the text and category of one element and carries the change through the
 * document. OpenFor looks the element up, fills the shared window from it and returns without
 * waiting, so the rest runs from the buttons. Update first has the field checked for text, then
 * UpdateElement refuses a duplicate, changes the element list, and after that the tags and scene
 * entries. TheElementID ties the steps together: it is set on opening and names the element to be
 * changed.
 */
#include "tagging/dialogs/EditElementWindow.h"

#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/PopupMenu.h"
#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/RBString.h"
#include "tagging/dialogs/ElementLinksWindow.h"
#include "tagging/mainwindow/SafeEditField.h"
#include "tagging/mainwindow/TaggingWindow.h"
#include "tagging/model/Document.h"
#include "tagging/shell/App.h"

#include <string>

namespace {

constexpr int kEditElementWidth = 315;
constexpr int kEditElementHeight = 149;
constexpr int kEditElementLeast = 64;
constexpr int kEditElementMost = 32000;
constexpr int kEditElementTextSize = 12;
constexpr int kEditElementButtonSize = 10;

} // namespace

EditElementWindow::EditElementWindow()
{
    SetTitle("Edit Element");
    SetWidth(kEditElementWidth);
    SetHeight(kEditElementHeight);
    SetFrame(Frame::MovableModal);
    SetMinimumSize(kEditElementLeast, kEditElementLeast);
    SetMaximumSize(kEditElementMost, kEditElementMost);
    mElementField = &Add<SafeEditField>("ElementField");
    mElementField->SetBounds(35, 60, 239, 22);
    mElementField->SetTextFont("Courier Ombrel");
    mElementField->SetTextSize(kEditElementTextSize);
    mElementField->SetBorder(true);
    mUpdatePB = &AddButton("UpdatePB", "Update", 226);
    mUpdatePB->SetDefault(true);
    mCancelPB = &AddButton("CancelPB", "Cancel", 139);
    mCancelPB->SetCancel(true);
    mCategoryPopup = &Add<PopupMenu>("CategoryPopup");
    mCategoryPopup->SetBounds(35, 14, 239, 31);
    mCategoryPopup->SetTextFont("Courier");
    mCategoryPopup->SetTextSize(kEditElementTextSize);
    mUpdatePB->Action = [this] { UpdatePB_Action(); };
    mCancelPB->Action = [this] { CancelPB_Action(); };
}

PushButton& EditElementWindow::AddButton(const char* name, const char* caption, int left)
{
    auto& button = Add<PushButton>(name, caption);
    button.SetBounds(left, 109, 69, 20);
    button.SetTextFont("System");
    button.SetTextSize(kEditElementButtonSize);
    return button;
}

void EditElementWindow::OpenFor(TaggingWindow& window, std::int32_t elementID)
{
    // The lookup comes before the shared window is touched, so an unknown ID leaves the window as
    // it was.
    const auto element = App::Current().Doc().ZAZElementList.GetItemByElementID(elementID);
    if (!element) {
        MsgBox("Unable to find element" + RBString::Str(elementID));
        return;
    }
    auto& dialog = Window::Instance<EditElementWindow>();
    dialog.mWindow = &window;
    dialog.TheElementID = elementID;
    dialog.LoadPopup(element->Category());
    dialog.mElementField->SetText(element->Text());
    App::Current().SetTextStyle(*dialog.mElementField, element->Category());
    dialog.ShowModalWithoutWaiting();
}

// Fills the popup and mPopupCategoryIDs in step, so that row n of the one belongs to entry n of
// the other. ChosenCategory depends on this; a row added to the popup alone would shift the
// categories after it.
void EditElementWindow::LoadPopup(std::int32_t categoryID)
{
    const ZAZCategoryListManager& categories = App::Current().Doc().ZAZCategoryList;
    mCategoryPopup->DeleteAllRows();
    mPopupCategoryIDs.clear();
    for (const auto& category : categories.List()) {
        mCategoryPopup->AddRow(category->GetText());
        mPopupCategoryIDs.push_back(category->ID());
    }
    // An element of a category that is gone opens on the first, as its lookup falls back on it.
    const auto own = categories.GetCategoryByID(categoryID);
    // Compares with the ID of the category found, not with categoryID, as the two differ when the
    // lookup has fallen back. When no category is found the loop does not run and no row is chosen
    // here.
    for (std::size_t row = 0; own && row < mPopupCategoryIDs.size(); ++row)
        if (mPopupCategoryIDs[row] == own->ID())
            mCategoryPopup->SetListIndex(static_cast<int>(row));
}

std::optional<std::int32_t> EditElementWindow::ChosenCategory() const
{
    const int row = mCategoryPopup->ListIndex();
    // The row is negative when nothing is chosen; the upper bound keeps the index inside the ID
    // list.
    if (row < 0 || row >= static_cast<int>(mPopupCategoryIDs.size()))
        return std::nullopt;
    return mPopupCategoryIDs[static_cast<std::size_t>(row)];
}

bool EditElementWindow::ValidateFields()
{
    if (!mElementField->Text().empty())
        return true;
    MsgBox("Element name cannot be blank. To delete an element press 'Clear Element'");
    return false;
}

void EditElementWindow::UpdatePB_Action()
{
    if (ValidateFields())
        UpdateElement();
}

void EditElementWindow::UpdateElement()
{
    Document& document = App::Current().Doc();
    const std::optional<std::int32_t> newCategory = ChosenCategory();
    // As an element made from a selection is: a character XML forbids would make the saved script unreadable.
    const std::string text = App::FilterTextForXML(mElementField->Text());
    if (!newCategory) {
        MsgBox("Error Updating Element");
        return;
    }
    // Tagging finds an element by its category and text: a second one of both could never be tagged again.
    const std::int32_t existing = document.ZAZElementList.ExistsElement(*newCategory, text);
    // Finding the element itself is no clash. If element 7 is updated unchanged, the search gives
    // 7 and the update goes on; if it gives 12, another element has that category and text, and
    // the update is refused. The window stays open, so the entry can be corrected.
    if (existing != -1 && existing != TheElementID) {
        const auto category = document.ZAZCategoryList.GetCategoryByID(*newCategory);
        MsgBox("The category \"" + (category ? category->GetText() : std::string()) + "\" already has an element \""
               + text + "\".");
        return;
    }
    // The element list goes first because its update can fail. Leaving here keeps the tags and
    // scene entries on the old category, in agreement with the element.
    if (!document.ZAZElementList.UpdateElement(TheElementID, text, *newCategory)) {
        MsgBox("Error Updating Element");
        return;
    }
    document.ElementInstanceList.UpdateElement(TheElementID, *newCategory);
    document.ElementSceneList.UpdateElement(TheElementID, *newCategory);
    // Comes after the three updates, because the links window loads its text, category and scenes
    // from the document.
    if (mWindow)
        ElementLinksWindow::ShowWindow(*mWindow, TheElementID);
    document.SetDirty(true);
    Close();
}
