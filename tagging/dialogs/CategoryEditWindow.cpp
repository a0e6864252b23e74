/*
 * Edits the name, colour and style of one category, or collects them for a new one. OpenFor
 * chooses the mode, and afterwards the visible button tells which it is: Add leads to AddCategory,
 * Update to WriteChanges. Until then colour and style live only in the controls, with the name
 * field as a preview. Both ways of saving change the document's list, refresh the tagging window,
 * mark the document changed and close the dialog.
 */
#include "tagging/dialogs/CategoryEditWindow.h"

#include "platform/rbframework/Canvas.h"
#include "platform/rbframework/CheckBox.h"
#include "platform/rbframework/Picture.h"
#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/SelectColor.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/mainwindow/SafeEditField.h"
#include "tagging/mainwindow/TaggingWindow.h"
#include "tagging/model/Document.h"
#include "tagging/shell/App.h"

namespace {

constexpr int kCategoryEditWidth = 315;
constexpr int kCategoryEditHeight = 150;
constexpr int kCategoryEditCaptionSize = 10;
constexpr int kCategoryEditNameSize = 12;
constexpr int kCategoryEditLineHeight = 20;
constexpr int kCategoryEditSwatchDepth = 32;

} // namespace

CategoryEditWindow::CategoryEditWindow()
{
    SetTitle("Edit Category");
    SetWidth(kCategoryEditWidth);
    SetHeight(kCategoryEditHeight);
    SetFrame(Frame::MovableModal);
    // Equal smallest and largest sizes keep the dialog from being resized, as the controls have
    // fixed places.
    SetMinimumSize(kCategoryEditWidth, kCategoryEditHeight);
    SetMaximumSize(kCategoryEditWidth, kCategoryEditHeight);
    SetCloseBox(false);
    CreateControls();
}

void CategoryEditWindow::CreateControls()
{
    // Several lines underneath, as only such a field styles a part of its text; Return never makes a second.
    mTitleField = &Add<SafeEditField>("TitleField", EditField::Lines::Multiple);
    mTitleField->SetBounds(44, 22, 230, 22);
    mTitleField->SetTextFont("Courier Ombrel");
    mTitleField->SetTextSize(kCategoryEditNameSize);
    mTitleField->SetBorder(true);
    mTitleField->KeyDown = [this](const std::string& key) { return TitleField_KeyDown(key); };
    mTextColorCanvas = &Add<Canvas>("TextColorCanvas");
    mTextColorCanvas->SetBounds(44, 63, 24, 25);
    mTextColorCanvas->MouseDown = [this](int x, int y) { return TextColorCanvas_MouseDown(x, y); };
    mBoldCB = &AddBox("BoldCB", "Bold", 105, 49);
    mUnderlineCB = &AddBox("UnderlineCB", "Underline", 157, 71);
    mItalicCB = &AddBox("ItalicCB", "Italic", 229, 45);
    auto& label = Add<StaticText>("StaticText2", "Color");
    label.SetBounds(73, 68, 35, kCategoryEditLineHeight);
    label.SetTextFont("System");
    label.SetTextSize(kCategoryEditCaptionSize);
    // Update and Add are both default buttons, so only one of them may be shown at a time. Update
    // starts hidden, and DisplayCategory moves it to Add's place.
    mUpdatePB = &Add<PushButton>("UpdatePB", "Update");
    mUpdatePB->SetBounds(231, 94, 69, kCategoryEditLineHeight);
    mUpdatePB->SetDefault(true);
    mUpdatePB->SetEnabled(false);
    mUpdatePB->SetVisible(false);
    mCancelPB = &Add<PushButton>("CancelPB", "Cancel");
    mCancelPB->SetBounds(150, 110, 69, kCategoryEditLineHeight);
    mCancelPB->SetCancel(true);
    mAddPB = &Add<PushButton>("AddPB", "Add");
    mAddPB->SetBounds(231, 110, 69, kCategoryEditLineHeight);
    mAddPB->SetDefault(true);
    mBoldCB->Action = [this] { BoldCB_Action(); };
    mUnderlineCB->Action = [this] { UnderlineCB_Action(); };
    mItalicCB->Action = [this] { ItalicCB_Action(); };
    mUpdatePB->Action = [this] { UpdatePB_Action(); };
    mCancelPB->Action = [this] { CancelPB_Action(); };
    mAddPB->Action = [this] { AddPB_Action(); };
}

// The three style boxes share one row and differ only in left edge and width.
CheckBox& CategoryEditWindow::AddBox(const char* name, const char* caption, int left, int width)
{
    auto& box = Add<CheckBox>(name, caption);
    box.SetBounds(left, 68, width, kCategoryEditLineHeight);
    box.SetTextFont("System");
    box.SetTextSize(kCategoryEditCaptionSize);
    box.SetValue(false);
    return box;
}

void CategoryEditWindow::OpenFor(TaggingWindow& window, std::optional<std::int32_t> position)
{
    // A position without a category ends here, before the dialog is fetched. It is the optional
    // that is tested, not its number, so position 0 counts as a position.
    if (position && !App::Current().Doc().ZAZCategoryList.GetCategory(*position))
        return;
    auto& dialog = Window::Instance<CategoryEditWindow>();
    dialog.mWindow = &window;
    dialog.SetLeft(window.WindowLeft());
    dialog.SetTop(window.WindowTop());
    if (position)
        dialog.DisplayCategory(*position);
    else
        dialog.NewCategory();
    dialog.ShowModalWithoutWaiting();
}

void CategoryEditWindow::Closed()
{
    // The base class lets go of the autosave hold; dropping cat then leaves WriteChanges with
    // nothing to write until a category is displayed again.
    AutosaveHoldingWindow::Closed();
    cat.reset();
}

void CategoryEditWindow::NewCategory()
{
    mUpdatePB->SetVisible(false);
    mUpdatePB->SetEnabled(false);
    mAddPB->SetVisible(true);
    mAddPB->SetEnabled(true);
    SetTitle("Add Category");
    FillSwatch(Color(0, 0, 0));
}

// Loads the category at the row into the controls and switches the dialog to updating. With no
// category there it returns false and leaves the controls alone.
bool CategoryEditWindow::DisplayCategory(std::int32_t row)
{
    cat = App::Current().Doc().ZAZCategoryList.GetCategory(row);
    if (!cat)
        return false;
    // WriteChanges needs the row again to put the changed category back in its place.
    CatOffset = row;
    mTitleField->SetText(cat->GetText());
    mUpdatePB->SetLeft(mAddPB->Left());
    mUpdatePB->SetTop(mAddPB->Top());
    mUpdatePB->SetVisible(true);
    mUpdatePB->SetEnabled(true);
    mCancelPB->SetEnabled(true);
    mCancelPB->SetVisible(true);
    mAddPB->SetVisible(false);
    mAddPB->SetEnabled(false);
    FillSwatch(cat->TextColor());
    mBoldCB->SetValue(App::IntToBool(cat->TextBold()));
    mUnderlineCB->SetValue(App::IntToBool(cat->TextUnderline()));
    mItalicCB->SetValue(App::IntToBool(cat->TextItalic()));
    // The text has to be set before this, since the selection's length is taken from it, and the
    // boxes before the styles below, which are read from them.
    SelectWholeName();
    mTitleField->SetSelTextColor(cat->TextColor());
    mTitleField->SetSelBold(mBoldCB->Value());
    mTitleField->SetSelUnderline(mUnderlineCB->Value());
    mTitleField->SetSelItalic(mItalicCB->Value());
    return true;
}

// The swatch is also where the chosen colour is kept: the picture's fore colour is set here and
// read back by SwatchColor, so no field has to be kept equal to it.
void CategoryEditWindow::FillSwatch(Color color)
{
    auto picture = std::make_shared<Picture>(mTextColorCanvas->Width(), mTextColorCanvas->Height(),
                                             kCategoryEditSwatchDepth);
    picture->Graphics().SetForeColor(color);
    picture->Graphics().FillRect(0, 0, mTextColorCanvas->Width(), mTextColorCanvas->Height());
    mTextColorCanvas->SetBackdrop(std::move(picture));
    mTextColorCanvas->Refresh();
}

Color CategoryEditWindow::SwatchColor() const
{
    const auto& picture = mTextColorCanvas->Backdrop();
    // Before the first FillSwatch there may be no picture, and black stands in, the same colour a
    // new category starts with.
    return picture ? picture->Graphics().ForeColor() : Color(0, 0, 0);
}

// The style setters work on the selection, so the whole name is selected before each of them. For
// "Props" that is start 0 and length 5.
void CategoryEditWindow::SelectWholeName()
{
    mTitleField->SetSelStart(0);
    mTitleField->SetSelLength(static_cast<int>(mTitleField->Text().size()));
}

// Return does what the visible button does. The key is reported as handled even when an empty name
// saves nothing, so it does not reach the field; other keys pass through.
bool CategoryEditWindow::TitleField_KeyDown(const std::string& key)
{
    if (key != "\r" && key != "\n")
        return false;
    if (mAddPB->Visible())
        AddCategory();
    else
        WriteChanges();
    return true;
}

bool CategoryEditWindow::TextColorCanvas_MouseDown(int /*x*/, int /*y*/)
{
    // The picker gets the present colour and changes it in place. If it is cancelled, swatch and
    // name stay as they are.
    Color color = SwatchColor();
    if (!SelectColor(color, "Pick Text Color"))
        return false;
    FillSwatch(color);
    SelectWholeName();
    mTitleField->SetSelTextColor(color);
    return false;
}

// Changes only the preview, as the two actions below do; on saving, the style is read from the
// boxes and not from the field.
void CategoryEditWindow::BoldCB_Action()
{
    SelectWholeName();
    mTitleField->SetSelBold(mBoldCB->Value());
}

void CategoryEditWindow::UnderlineCB_Action()
{
    SelectWholeName();
    mTitleField->SetSelUnderline(mUnderlineCB->Value());
}

void CategoryEditWindow::ItalicCB_Action()
{
    SelectWholeName();
    mTitleField->SetSelItalic(mItalicCB->Value());
}

// Works on a copy, so the list changes only through UpdateCategory. With an empty name nothing is
// written and the dialog stays open.
void CategoryEditWindow::WriteChanges()
{
    const std::string name = mTitleField->Text();
    if (name.empty() || !cat)
        return;
    Document& document = App::Current().Doc();
    ZAZCategory changed = *cat;
    // As a new category's name is: a character XML forbids would make the saved script unreadable.
    changed.SetText(App::FilterTextForXML(name));
    changed.SetTextColor(SwatchColor());
    // The order is bold, italic, underline, unlike that of the boxes on screen. All three have the
    // same type, so a swap would go unnoticed by the compiler; AddCategory uses the same order.
    changed.SetTextStyle(App::BoolToInt(mBoldCB->Value()), App::BoolToInt(mItalicCB->Value()),
                         App::BoolToInt(mUnderlineCB->Value()));
    document.ZAZCategoryList.UpdateCategory(changed, CatOffset);
    if (mWindow) {
        // The list shows the new name and style, and the script pane is redrawn along with it.
        mWindow->DisplayCategories();
        mWindow->RefreshScriptPane();
    }
    document.SetDirty(true);
    Close();
}

void CategoryEditWindow::AddCategory()
{
    const std::string name = mTitleField->Text();
    // Nothing is added for an empty name or a single space, and the dialog stays open for another
    // try.
    if (name.empty() || name == " ")
        return;
    Document& document = App::Current().Doc();
    document.ZAZCategoryList.AddCategory(name, SwatchColor(), App::BoolToInt(mBoldCB->Value()),
                                         App::BoolToInt(mItalicCB->Value()), App::BoolToInt(mUnderlineCB->Value()));
    // Set once the category is in the list, so that closing the script asks about the change.
    document.SetDirty(true);
    if (mWindow) {
        mWindow->ShowSceneAgain();
        // Without a chosen scene nothing was shown again; the new category is listed all the same.
        if (!mWindow->SelectedSceneKey())
            mWindow->DisplayCategories();
    }
    Close();
}
