/*
 * Builds the small modal window that asks how far an element is to be cleared, and passes the
 * reply on through the application object. Ask sets the element's text and colour on the one
 * shared window, then shows it. Each button's Action runs its handler, which gives Answer a code;
 * Answer stores it and closes the window.
 */
#include "tagging/dialogs/ConfirmDeleteWindow.h"

#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/shell/App.h"

namespace {

constexpr int kConfirmDeleteWidth = 317;
constexpr int kConfirmDeleteHeight = 151;
constexpr int kConfirmDeleteLeast = 64;
constexpr int kConfirmDeleteMost = 32000;
constexpr int kConfirmDeleteTextSize = 12;
constexpr int kConfirmDeleteButtonSize = 10;
constexpr int kConfirmDeleteButtonTop = 110;
constexpr int kConfirmDeleteLineHeight = 20;

} // namespace

ConfirmDeleteWindow::ConfirmDeleteWindow()
{
    SetTitle("Confirm Delete Element");
    SetWidth(kConfirmDeleteWidth);
    SetHeight(kConfirmDeleteHeight);
    SetFrame(Frame::MovableModal);
    SetMinimumSize(kConfirmDeleteLeast, kConfirmDeleteLeast);
    SetMaximumSize(kConfirmDeleteMost, kConfirmDeleteMost);
    auto& caption = Add<StaticText>("StaticText1", "Delete:");
    caption.SetBounds(20, 39, 45, kConfirmDeleteLineHeight);
    caption.SetTextFont("System");
    caption.SetTextSize(kConfirmDeleteTextSize);
    // The text and the red are placeholders: Ask sets both anew before the window is shown.
    mElementText = &Add<StaticText>("ElementText", "Label:");
    mElementText->SetBounds(69, 39, 218, kConfirmDeleteLineHeight);
    mElementText->SetTextFont("Courier Ombrel");
    mElementText->SetTextSize(kConfirmDeleteTextSize);
    mElementText->SetTextColor(Color(255, 0, 0));
    // With their widths the three buttons span 11 to 80, 92 to 203 and 215 to 308, which leaves
    // gaps of 12 within the window's 317. A longer caption means moving its neighbours too.
    mThisScenePB = &AddButton("ThisScenePB", "in this scene ONLY", 92, 111);
    mAllScenesPB = &AddButton("AllScenesPB", "in ALL scenes", 215, 93);
    mCancelPB = &AddButton("CancelPB", "Cancel", 11, 69);
    // Cancel is the default button, so pressing Return clears nothing.
    mCancelPB->SetDefault(true);
    mThisScenePB->Action = [this] { ThisScenePB_Action(); };
    mAllScenesPB->Action = [this] { AllScenesPB_Action(); };
    mCancelPB->Action = [this] { CancelPB_Action(); };
}

PushButton& ConfirmDeleteWindow::AddButton(const char* name, const char* caption, int left, int width)
{
    auto& button = Add<PushButton>(name, caption);
    button.SetBounds(left, kConfirmDeleteButtonTop, width, kConfirmDeleteLineHeight);
    button.SetTextFont("System");
    button.SetTextSize(kConfirmDeleteButtonSize);
    return button;
}

void ConfirmDeleteWindow::Ask(const std::string& element, Color color)
{
    auto& dialog = Window::Instance<ConfirmDeleteWindow>();
    dialog.ElementText().SetText(element);
    dialog.ElementText().SetTextColor(color);
    dialog.ShowModal();
}

// The code is stored before Close, so it is already in place when the modal wait in Ask ends.
void ConfirmDeleteWindow::Answer(std::int32_t clearType)
{
    App::Current().ClearElementType = clearType;
    Close();
}
