/*
 * Puts one yes-or-no question to the user and hands the answer back through two flags of the
 * application. Ask fills the texts and runs the dialog modally; a button calls Answer, which sets
 * both flags and closes, and only then does Ask return. Callers therefore read the flags after
 * Ask, not a return value.
 */
#include "tagging/dialogs/ConfirmAddWindow.h"

#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/shell/App.h"

namespace {

constexpr int kConfirmAddWidth = 316;
constexpr int kConfirmAddHeight = 149;
constexpr int kConfirmAddTextSize = 12;
constexpr int kConfirmAddButtonSize = 10;
constexpr int kConfirmAddButtonTop = 109;
constexpr int kConfirmAddButtonWidth = 69;
constexpr int kConfirmAddLineHeight = 20;

} // namespace

ConfirmAddWindow::ConfirmAddWindow()
{
    SetTitle("Confirm");
    SetWidth(kConfirmAddWidth);
    SetHeight(kConfirmAddHeight);
    SetFrame(Frame::MovableModal);
    // Without a close box the user leaves by one of the three buttons, and each of them writes an
    // answer.
    SetCloseBox(false);
    SetMinimumSize(kConfirmAddWidth, kConfirmAddHeight);
    SetMaximumSize(kConfirmAddWidth, kConfirmAddHeight);
    AddLabel("StaticText1", "Mark", 23, 14, 40);
    mElementText = &AddLabel("ElementText", "Label:", 75, 14, 218);
    AddLabel("StaticText2", "as", 23, 39, 40);
    mCategoryText = &AddLabel("CategoryText", "Label:", 75, 39, 218);
    AddLabel("StaticText3", "in this scene?", 23, 64, 95);
    // These two texts and the red are placeholders; Ask replaces both before the dialog is shown.
    for (StaticText* label : {mElementText, mCategoryText}) {
        label->SetTextFont("Courier Ombrel");
        label->SetTextColor(Color(255, 0, 0));
    }
    mStopPB = &AddButton("StopPB", "Cancel", 65);
    mNoPB = &AddButton("NoPB", "No", 146);
    mYesPB = &AddButton("YesPB", "Yes", 227);
    mYesPB->SetDefault(true);
    mStopPB->Action = [this] { StopPB_Action(); };
    mNoPB->Action = [this] { NoPB_Action(); };
    mYesPB->Action = [this] { YesPB_Action(); };
}

StaticText& ConfirmAddWindow::AddLabel(const char* name, const char* text, int left, int top, int width)
{
    auto& label = Add<StaticText>(name, text);
    label.SetBounds(left, top, width, kConfirmAddLineHeight);
    label.SetTextFont("System");
    label.SetTextSize(kConfirmAddTextSize);
    return label;
}

PushButton& ConfirmAddWindow::AddButton(const char* name, const char* caption, int left)
{
    auto& button = Add<PushButton>(name, caption);
    button.SetBounds(left, kConfirmAddButtonTop, kConfirmAddButtonWidth, kConfirmAddLineHeight);
    button.SetTextFont("System");
    button.SetTextSize(kConfirmAddButtonSize);
    return button;
}

void ConfirmAddWindow::Ask(const std::string& element, const std::string& category, Color color)
{
    auto& dialog = Window::Instance<ConfirmAddWindow>();
    dialog.ElementText().SetText(element);
    dialog.CategoryText().SetText(category);
    dialog.ElementText().SetTextColor(color);
    dialog.CategoryText().SetTextColor(color);
    dialog.ShowModal();
}

void ConfirmAddWindow::Open()
{
    AutosaveHoldingWindow::Open();
    // Looked up at each opening and not in the constructor, so a changed preference counts for the
    // next question.
    const bool searching = App::Current().Prefs().SearchPref != 0;
    mStopPB->SetVisible(searching);
    mStopPB->SetEnabled(searching);
}

// Yes gives true and false, No gives false and false, Cancel gives false and true. Both flags are
// written each time, so nothing is left over from an earlier question, and they are set before
// Close lets the waiting caller go on.
void ConfirmAddWindow::Answer(bool confirmed, bool abort)
{
    App& app = App::Current();
    app.AddElementConfirmed = confirmed;
    app.AbortElementSearch = abort;
    Close();
}
