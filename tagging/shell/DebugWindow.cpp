/*
 * Builds the message window and keeps its text field at the newest message. ShowMessage appends
 * and scrolls, the field's change handler moves the caret to the end, and the button's handler
 * empties the field. The two handlers are wired in the constructor, after the control each belongs
 * to has been made.
 */
#include "tagging/shell/DebugWindow.h"

#include "platform/rbframework/EditField.h"
#include "platform/rbframework/Listbox.h"
#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/StaticText.h"

namespace {

constexpr int kDebugWindowWidth = 710;
constexpr int kDebugWindowHeight = 661;
constexpr int kLeastDebugWindowSize = 64;
// Past any text's end: the selection is clamped to it.
constexpr int kToTheEnd = 65535;

// Returns the control under its own type, so a call can wrap Add and the result can be stored or
// given a border in the same expression.
template <typename T>
T& PlacedInDebugWindow(T& control, int left, int top, int width, int height, int textSize)
{
    control.SetBounds(left, top, width, height);
    control.SetTextFont("System");
    control.SetTextSize(textSize);
    return control;
}

} // namespace

DebugWindow::DebugWindow()
{
    SetTitle("Debugging Data");
    SetWidth(kDebugWindowWidth);
    SetHeight(kDebugWindowHeight);
    SetMinimumSize(kLeastDebugWindowSize, kLeastDebugWindowSize);
    mEditField1 = &PlacedInDebugWindow(Add<EditField>("EditField1", EditField::Lines::Multiple), 11, 6, 333, 641, 9);
    mEditField1->SetBorder(true);
    // The callback captures this window, so it must not be called once the window is gone.
    mEditField1->TextChange = [this] { EditField1_TextChange(); };
    mPushButton1 = &PlacedInDebugWindow(Add<PushButton>("PushButton1", "clear"), 591, 420, 69, 20, 10);
    mPushButton1->Action = [this] { PushButton1_Action(); };
    auto& list = PlacedInDebugWindow(Add<Listbox>("ListBox1"), 356, 6, 328, 207, 10);
    list.SetColumnCount(3);
    list.SetHasHeading(true);
    list.SetScrollBarHorizontal(false);
    CreateReadouts();
}

// Fields nothing fills, kept so the window shows as designed.
void DebugWindow::CreateReadouts()
{
    PlacedInDebugWindow(Add<StaticText>("StaticText1", "Memory:"), 356, 262, 56, 20, 12);
    PlacedInDebugWindow(Add<StaticText>("StaticText3", "Objects:"), 356, 294, 56, 20, 12);
    constexpr int kColumns[] = {424, 516, 608};
    for (int index = 0; index < 3; ++index) {
        PlacedInDebugWindow(AddMember<EditField>("EditField2", index), kColumns[index], 261, 80, 22, 12).SetBorder(true);
        PlacedInDebugWindow(AddMember<EditField>("EditField3", index), kColumns[index], 294, 80, 22, 12).SetBorder(true);
    }
    // The two fields take the second and third columns, at 516 and 608; the first column stays
    // empty in this row.
    for (int index = 0; index < 2; ++index)
        PlacedInDebugWindow(AddMember<EditField>("DiffField", index), kColumns[index + 1], 328, 80, 22, 12).SetBorder(true);
    PlacedInDebugWindow(Add<EditField>("ObjectCountField"), 538, 225, 146, 22, 12).SetBorder(true);
}

void DebugWindow::ShowMessage(const std::string& text)
{
    EditField& field = *mEditField1;
    // The carriage return closes each message, so the next one starts on a line of its own.
    field.SetText(field.Text() + text + '\r');
    // The text's size is the position just after its last character, and the line found there
    // becomes the scroll position.
    field.SetScrollPosition(field.LineNumAtCharPos(static_cast<int>(field.Text().size())));
    field.Refresh();
}

void DebugWindow::EditField1_TextChange()
{
    EditField& field = *mEditField1;
    // The start goes to the end of the text first, so the length set next has nothing left to
    // cover and only a caret remains.
    field.SetSelStart(static_cast<int>(field.Text().size()));
    field.SetSelLength(kToTheEnd);
}

void DebugWindow::PushButton1_Action()
{
    mEditField1->SetText({});
    mEditField1->Refresh();
}
