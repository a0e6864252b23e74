/*
 * Runs the dialog that tags elements in one scene. ShowModal fixes the scene, the category and the
 * mode, then LoadAllData fills the controls before the window is shown. CatID decides what the
 * element list holds; choosing another category changes it and reloads that list. Typed text and
 * picked rows meet in ElementField, and AddTheElement takes its text from there. The text then
 * travels through the application's current selection to the main window, which is asked to do the
 * tagging.
 */
#include "tagging/dialogs/ConMenuWindow.h"

#include "platform/rbframework/EditField.h"
#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/RBString.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/mainwindow/MultiSelectElementListBox.h"
#include "tagging/mainwindow/SceneListBox.h"
#include "tagging/mainwindow/StyledListBox.h"
#include "tagging/mainwindow/TaggingWindow.h"
#include "tagging/model/Document.h"
#include "tagging/model/SceneNumbers.h"
#include "tagging/shell/App.h"

#include <string>

namespace {

constexpr int kConMenuWidth = 652;
constexpr int kConMenuHeight = 430;
constexpr int kConMenuCaptionSize = 10;
constexpr int kConMenuScriptSize = 12;
constexpr int kConMenuButtonTop = 390;
constexpr int kConMenuLineHeight = 20;
constexpr int kConMenuSceneRowHeight = 31;

} // namespace

ConMenuWindow::ConMenuWindow()
{
    SetTitle("Add an Element to this Scene");
    SetWidth(kConMenuWidth);
    SetHeight(kConMenuHeight);
    SetFrame(Frame::MovableModal);
    // Equal minimum and maximum sizes hold the window at 652 by 430, the size the fixed control
    // positions below are laid out for.
    SetMinimumSize(kConMenuWidth, kConMenuHeight);
    SetMaximumSize(kConMenuWidth, kConMenuHeight);
    CreateControls();
}

void ConMenuWindow::CreateControls()
{
    mSceneHeadingLB = &Add<SceneListBox>("SceneHeadingLB");
    mSceneHeadingLB->SetBounds(20, 14, 612, 44);
    mSceneHeadingLB->SetTextFont("Courier");
    mSceneHeadingLB->SetTextSize(kConMenuScriptSize);
    mSceneHeadingLB->SetHasHeading(true);
    mSceneHeadingLB->SetColumnsResizable(true);
    mSceneHeadingLB->SetScrollBarVertical(false);
    mStaticText1 = &AddCaption("StaticText1", "Mark the text:", 26, 59, 89, kConMenuLineHeight);
    mElementTextField = &AddCaption("ElementTextField", "", 116, 60, 407, kConMenuLineHeight);
    mElementTextField->SetTextFont("Courier Ombrel");
    mElementTextField->SetTextSize(kConMenuScriptSize);
    AddCaption("CategoryStaticText", "Choose a Category:", 26, 87, 119, kConMenuLineHeight);
    AddCaption("StaticText2", "Create a new element:", 281, 87, 278, 21);
    mCategoryLB = &Add<StyledListBox>("CategoryLB");
    mCategoryLB->SetBounds(26, 110, 231, 263);
    mCategoryLB->SetTextFont("Courier Ombrel");
    mCategoryLB->SetTextSize(kConMenuScriptSize);
    mCategoryLB->SetColumnCount(3);
    mCategoryLB->SetScrollBarVertical(true);
    mCategoryLB->SetSelectionType(Listbox::SelectionType::Single);
    mCategoryLB->Change = [this] { CategoryLB_Change(); };
    mElementField = &Add<EditField>("ElementField");
    mElementField->SetBounds(281, 110, 343, 22);
    mElementField->SetTextFont("Courier Ombrel");
    mElementField->SetTextSize(kConMenuScriptSize);
    mElementField->SetBorder(true);
    AddCaption("ElementStaticText", "or choose an element from other scenes:", 281, 141, 278, 21);
    mElementLB = &Add<MultiSelectElementListBox>("ElementLB");
    mElementLB->SetBounds(281, 169, 343, 204);
    mElementLB->SetTextFont("Courier Ombrel");
    mElementLB->SetTextSize(kConMenuScriptSize);
    mElementLB->SetScrollBarVertical(true);
    mElementLB->Change = [this] { ElementLB_Change(); };
    // A doubled ampersand in a caption is drawn as a single one.
    mApplyPB = &AddButton("ApplyPB", "OK && Continue", 328, 98);
    mOkPB = &AddButton("OkPB", "OK && Close", 438, 105);
    mCancelPB = &AddButton("CancelPB", "Cancel", 555, 69);
    mCancelPB->SetCancel(true);
    mApplyPB->Action = [this] { ApplyPB_Action(); };
    mOkPB->Action = [this] { OkPB_Action(); };
    mCancelPB->Action = [this] { CancelPB_Action(); };
}

StaticText& ConMenuWindow::AddCaption(const char* name, const char* text, int left, int top, int width, int height)
{
    auto& caption = Add<StaticText>(name, text);
    caption.SetBounds(left, top, width, height);
    caption.SetTextFont("System");
    caption.SetTextSize(kConMenuCaptionSize);
    return caption;
}

PushButton& ConMenuWindow::AddButton(const char* name, const char* caption, int left, int width)
{
    auto& button = Add<PushButton>(name, caption);
    button.SetBounds(left, kConMenuButtonTop, width, kConMenuLineHeight);
    button.SetTextFont("System");
    button.SetTextSize(kConMenuCaptionSize);
    return button;
}

void ConMenuWindow::Open()
{
    AutosaveHoldingWindow::Open();
    mCategoryLB->SetColumnWidths("0*,100*,0*");
    // Replaces the height of 44 that CreateControls gave the list.
    mSceneHeadingLB->SetHeight(kConMenuSceneRowHeight);
    mSceneHeadingLB->SetColumnWidths();
}

void ConMenuWindow::ShowModal(TaggingWindow& window, std::optional<std::int32_t> categoryID, std::int32_t sceneID)
{
    mWindow = &window;
    SetLeft(window.WindowLeft());
    SetTop(window.WindowTop());
    const ZAZCategoryListManager& categories = App::Current().Doc().ZAZCategoryList;
    // Without an ID the category at position 0 is taken. If the lookup finds none at all, CatID
    // becomes -1.
    const auto category = categoryID ? categories.GetCategoryByID(*categoryID) : categories.GetCategoryBySortorder(0);
    // OK always has a category: the chosen one, else the list's first (the lookup's own fallback).
    CatID = category ? category->ID() : -1;
    SceneID = sceneID;
    // Read once for the whole run of the dialog, so each reload by LoadAllData keeps the same
    // mode.
    TextIsSelectedMode = App::Current().CurrentSelection().GetSelLength() != 0;
    LoadAllData();
    Window::ShowModal();
}

// Also runs after each "OK && Continue", so it must bring every control back to its starting
// state. ShowMode comes after the lists are filled because a Change raised by the element list may
// empty ElementField through SelectElement; setting the text later lets the selected script text
// survive.
void ConMenuWindow::LoadAllData()
{
    LoadCategoryListBox();
    mCategoryLB->SetIndexToCategory(CatID);
    mElementLB->Init();
    ShowElementList(CatID);
    mElementField->SetFocus();
    ShowMode();
    LoadSceneRow();
}

void ConMenuWindow::LoadCategoryListBox()
{
    const ZAZCategoryListManager& categories = App::Current().Doc().ZAZCategoryList;
    // Rows come and go below while CatID still names the current category. The flag makes
    // CategoryLB_Change ignore events raised meanwhile, which would otherwise switch the category
    // and move the main window's selection.
    mLoadingCategories = true;
    mCategoryLB->DeleteAllRows();
    // GetUbound is the last position, not a count, hence the <=. A position without a category is
    // skipped and gets no row.
    for (std::int32_t position = 0; position <= categories.GetUbound(); ++position)
        if (const auto category = categories.GetCategoryBySortorder(position))
            mCategoryLB->AddARow(-1, category->ID(), category->GetText());
    mLoadingCategories = false;
}

void ConMenuWindow::ShowElementList(std::int32_t categoryID)
{
    // Must be set before the load, which takes the category from CatID and not from a parameter.
    CatID = categoryID;
    LoadElementListBox();
}

void ConMenuWindow::LoadElementListBox()
{
    mElementLB->DeleteAllRows();
    ElementSceneListManager::Elements found;
    // Only elements the scene does not have yet are offered, so one just added drops out of the
    // list at the next load.
    App::Current().Doc().ElementSceneList.GetAllElementsNotInScene(SceneID, CatID, found);
    for (const auto& element : found)
        mElementLB->AddARow(element->Text(), element->ElementID(), CatID);
    mElementLB->SetSortedColumn(0);
    mElementLB->Sort();
    // The fresh rows start a new choice, so the field takes typing again even if several elements
    // were chosen before. Its text is not touched here.
    SetELBMultiSelected(false);
}

// With script text selected the field starts with that text, "OK && Continue" is disabled and OK
// is the default button. Without it both texts are emptied, which also clears the field for the
// next element after an add, and "OK && Continue" becomes the default.
void ConMenuWindow::ShowMode()
{
    const std::string text = TextIsSelectedMode ? App::Current().CurrentSelection().GetSelText() : "";
    mStaticText1->SetText(TextIsSelectedMode ? "Mark the text:" : "");
    mElementTextField->SetText(text);
    mElementField->SetText(text);
    mApplyPB->SetEnabled(!TextIsSelectedMode);
    mApplyPB->SetDefault(!TextIsSelectedMode);
    mOkPB->SetDefault(TextIsSelectedMode);
    mCancelPB->SetCaption(TextIsSelectedMode ? "Cancel" : "Close");
}

void ConMenuWindow::LoadSceneRow()
{
    mSceneHeadingLB->SetColumnWidths();
    mSceneHeadingLB->DeleteAllRows();
    const Document& document = App::Current().Doc();
    const auto heading = document.ParagraphList.GetParagraphByID(SceneID);
    // A scene key without a paragraph still gets a row, holding just the key, and the numbering
    // and printed text are skipped because both need the heading.
    if (!heading) {
        mSceneHeadingLB->AddRow(SceneListBox::KeyOf(SceneID));
        return;
    }
    SceneListBox::AddScene(*mSceneHeadingLB, *heading, SceneNumbers(document.ParagraphList).Of(*heading),
                           document.ScriptElementList.PrintedText(*heading));
}

void ConMenuWindow::CategoryLB_Change()
{
    const int row = mCategoryLB->ListIndex();
    if (mLoadingCategories || row < 0)
        return;
    // The ID is kept as text in a column of the row, so it is read back from the cell and turned
    // into a number.
    const std::int32_t chosen = RBString::ToInteger(RBString::Val(mCategoryLB->Cell(row, StyledListBox::kIDColumn)));
    // Selecting the row of the category already shown, as LoadAllData does through
    // SetIndexToCategory, ends here and neither reloads the elements nor calls the main window.
    if (chosen == CatID)
        return;
    ShowElementList(chosen);
    if (mWindow)
        mWindow->SelectCategoryRow(row);
}

int ConMenuWindow::SelectedElementCount() const
{
    int count = 0;
    for (int row = 0; row < mElementLB->ListCount(); ++row)
        if (mElementLB->Selected(row))
            ++count;
    return count;
}

void ConMenuWindow::ElementLB_Change()
{
    // Two or more rows show a count and lock the field. With one row its text is shown, and with
    // no current row ListIndex is below 0 and SelectElement empties the field.
    if (SelectedElementCount() > 1) {
        SetELBMultiSelected(true);
        return;
    }
    SetELBMultiSelected(false);
    SelectElement(mElementLB->ListIndex());
}

void ConMenuWindow::SelectElement(int row)
{
    mElementField->SetText(row < 0 ? "" : mElementLB->Cell(row, 0));
}

// With three rows chosen the field reads "3 Elements selected" and is disabled. Passing false only
// enables it again; the caller puts the right text in, as ElementLB_Change does with
// SelectElement.
void ConMenuWindow::SetELBMultiSelected(bool multiple)
{
    if (multiple)
        mElementField->SetText(RBString::Str(SelectedElementCount()) + " Elements selected");
    mElementField->SetEnabled(!multiple);
}

void ConMenuWindow::DoTheAdd(bool closeAfterwards)
{
    // The confirmation that the addition may ask is not to open over a dialog that is done.
    if (closeAfterwards)
        Hide();
    // With several rows chosen the field holds the count, not an element, so each row's text is
    // put into it before AddTheElement reads it. With one row or none the field is used as it
    // stands, which keeps what the user typed or edited.
    if (SelectedElementCount() > 1) {
        for (int row = 0; row < mElementLB->ListCount(); ++row) {
            if (mElementLB->Selected(row)) {
                SelectElement(row);
                AddTheElement();
            }
        }
    } else {
        AddTheElement();
    }
    if (closeAfterwards)
        Close();
    else
        LoadAllData();
}

void ConMenuWindow::AddTheElement()
{
    const std::string text = mElementField->Text();
    if (text.empty() || !mWindow)
        return;
    const int row = mCategoryLB->ListIndex();
    // With no category chosen the first is selected and this call adds nothing.
    if (row < 0) {
        mCategoryLB->SetListIndex(0);
        return;
    }
    // Must come before AddElementToList, which is handed only the category's name; the element
    // text reaches it through the current selection.
    App::Current().CurrentSelection().SetElementText(text);
    mWindow->AddElementToList(mCategoryLB->Cell(row, StyledListBox::kNameColumn));
}
