/*
 * Shows what deleting a category would take with it and starts the deletion once the user agrees.
 * Ask checks the ID, ShowMe has Fill load the category and its tagged entries, and the dialog then
 * runs modally. Fill keeps the entries in ES, and DoDelete passes that same collection to the main
 * window, so what is deleted is what was gathered when the dialog was filled. The window has a
 * short and a long form, chosen by whether ES is empty.
 */
#include "tagging/dialogs/ConfirmCategoryDeleteWindow.h"

#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/ProgressBar.h"
#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/mainwindow/ParentElementListBox.h"
#include "tagging/mainwindow/TaggingWindow.h"
#include "tagging/model/Document.h"
#include "tagging/shell/App.h"

#include <exception>
#include <set>
#include <stdexcept>
#include <string>

namespace {

constexpr int kCategoryDeleteWidth = 318;
constexpr int kCategoryDeleteLeast = 64;
constexpr int kCategoryDeleteMost = 32000;
constexpr int kCategoryDeleteCaptionSize = 10;
constexpr int kCategoryDeleteNameSize = 12;

} // namespace

ConfirmCategoryDeleteWindow::ConfirmCategoryDeleteWindow()
{
    SetTitle("Confirm Delete");
    SetWidth(kCategoryDeleteWidth);
    // The control positions are given for the long form, so the height is set before the controls
    // are added.
    SetHeight(kLongHeight);
    SetFrame(Frame::MovableModal);
    SetMinimumSize(kCategoryDeleteLeast, kCategoryDeleteLeast);
    SetMaximumSize(kCategoryDeleteMost, kCategoryDeleteMost);
    CreateControls();
}

void ConfirmCategoryDeleteWindow::CreateControls()
{
    mStaticText1 = &AddLabel("StaticText1",
                             "Warning:  There are elements tagged under this category.  They will be deleted!", 20,
                             18, 286, 28);
    mStaticText1->SetMultiline(true);
    mStaticText1->SetVisible(false);
    auto& label = AddLabel("StaticText2", "Delete Category:", 48, 212, 87, 22);
    label.SetLockTop(false);
    label.SetLockBottom(true);
    mDeletePB = &AddButton("DeletePB", "Delete Category", 196, 106);
    mCancelPB = &AddButton("CancelPB", "Cancel", 115, 69);
    // Return cancels, so a category is not deleted by a stray key press.
    mCancelPB->SetDefault(true);
    mStaticText3 = &AddLabel("StaticText3", "Label:", 138, 209, 145, 20);
    mStaticText3->SetTextFont("Courier Ombrel");
    mStaticText3->SetTextSize(kCategoryDeleteNameSize);
    mStaticText3->SetLockTop(false);
    mStaticText3->SetLockBottom(true);
    mCategoryLB = &Add<ParentElementListBox>("CategoryLB");
    mCategoryLB->SetBounds(25, 49, 269, 148);
    mCategoryLB->SetTextFont("Courier Ombrel");
    mCategoryLB->SetTextSize(kCategoryDeleteNameSize);
    mCategoryLB->SetHasHeading(false);
    mCategoryLB->SetSelectionType(Listbox::SelectionType::Single);
    mCategoryLB->SetScrollBarVertical(true);
    mCategoryLB->SetVisible(false);
    mCategoryLB->Init();
    mProgressBar1 = &Add<ProgressBar>("ProgressBar1");
    mProgressBar1->SetBounds(25, 232, 268, 12);
    mProgressBar1->SetVisible(false);
    mDeletePB->Action = [this] { DeletePB_Action(); };
    mCancelPB->Action = [this] { CancelPB_Action(); };
}

StaticText& ConfirmCategoryDeleteWindow::AddLabel(const char* name, const char* text, int left, int top, int width,
                                                  int height)
{
    auto& label = Add<StaticText>(name, text);
    label.SetBounds(left, top, width, height);
    label.SetTextFont("System");
    label.SetTextSize(kCategoryDeleteCaptionSize);
    return label;
}

PushButton& ConfirmCategoryDeleteWindow::AddButton(const char* name, const char* caption, int left, int width)
{
    auto& button = Add<PushButton>(name, caption);
    button.SetBounds(left, 256, width, 20);
    button.SetTextFont("System");
    button.SetTextSize(kCategoryDeleteCaptionSize);
    // Locked to the bottom edge, the button moves along when SetForm changes the height. From 300
    // down to 100 the edge rises by 200, taking the button's top from 256 to 56, still inside the
    // window.
    button.SetLockTop(false);
    button.SetLockBottom(true);
    return button;
}

void ConfirmCategoryDeleteWindow::Ask(TaggingWindow& window, std::int32_t categoryID)
{
    const auto category = App::Current().Doc().ZAZCategoryList.GetCategoryByID(categoryID);
    // The lookup falls back on the first category, which must never be the one deleted in its place.
    if (!category || category->ID() != categoryID)
        return;
    auto& dialog = Window::Instance<ConfirmCategoryDeleteWindow>();
    dialog.mWindow = &window;
    dialog.ShowMe(categoryID);
    dialog.ShowModal();
}

void ConfirmCategoryDeleteWindow::SetForm(bool withElements)
{
    mStaticText1->SetVisible(withElements);
    mCategoryLB->SetVisible(withElements);
    SetHeight(withElements ? kLongHeight : kShortHeight);
}

void ConfirmCategoryDeleteWindow::ShowMe(std::int32_t categoryID)
{
    try {
        Fill(categoryID);
        // Reached only if Fill did not throw.
        CatID = categoryID;
    } catch (const std::out_of_range&) {
        // This handler has to stand before the one for std::exception, the base class, which would
        // otherwise catch the error first. It shows two messages, the general one second.
        MsgBox("Out of Bounds");
        MsgBox("Unhandled exception in ConfirmCategoryDeleteWindow.ShowMe");
    } catch (const std::exception&) {
        MsgBox("Unhandled exception in ConfirmCategoryDeleteWindow.ShowMe");
    }
}

void ConfirmCategoryDeleteWindow::Fill(std::int32_t categoryID)
{
    // Starts in the short form, so a warning and list from an earlier category are not left
    // showing if the lookup below fails.
    SetForm(false);
    const Document& document = App::Current().Doc();
    const auto category = document.ZAZCategoryList.GetCategoryByID(categoryID);
    // The same check as in Ask, needed because ShowMe is public and may be called directly; here a
    // wrong ID throws, and ShowMe turns that into messages.
    if (!category || category->ID() != categoryID)
        throw std::out_of_range("no category of that ID");
    mStaticText3->SetText(category->GetText());
    mStaticText3->SetTextColor(category->TextColor());
    mStaticText3->SetBold(App::IntToBool(category->TextBold()));
    mStaticText3->SetUnderline(App::IntToBool(category->TextUnderline()));
    mStaticText3->SetItalic(App::IntToBool(category->TextItalic()));
    ES.clear();
    mCategoryLB->DeleteAllRows();
    document.ElementSceneList.GetElementsByCategory(categoryID, ES);
    // One row a text, for an element tagged in several scenes; each found by its own ID.
    std::set<std::string> listed;
    for (const auto& entry : ES) {
        const auto element = document.ZAZElementList.GetItemByElementID(entry->GetElementID());
        // The insert reports true only the first time a text comes up. A text tagged in three
        // scenes has three entries in ES but one row here, and the row carries the ID of the first
        // element found. Entries whose element cannot be found get no row.
        if (element && listed.insert(element->Text()).second)
            mCategoryLB->AddARow(element->Text(), element->ElementID(), category->ID());
    }
    // Goes by the entries and not by the rows, so the warning also appears when entries exist but
    // none could be listed.
    SetForm(!ES.empty());
}

void ConfirmCategoryDeleteWindow::DoDelete()
{
    // CatID is tested for being set, not for its value, so an ID of 0 would count as a category.
    // If it was never set, the dialog just closes.
    if (CatID && mWindow)
        mWindow->ClearCategory(*CatID, ES, *mProgressBar1);
    Close();
}
