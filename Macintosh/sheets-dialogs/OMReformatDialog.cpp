/*
 * Lets the user walk through a script's paragraphs and give each an element, by button or by key.
 * Keys are turned into presses on the matching button, so clicks and keys meet in ListenToMessage,
 * which calls the inherited paragraph functions. Init must run before the window is shown, since
 * it sets the script window that the other methods work on. Closing takes two steps: AttemptClose
 * hides the window at once, and a timer then calls the owner's action, which destroys it.
 */
#include "Macintosh/sheets-dialogs/OMReformatDialog.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/toolbox/Events.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LBevelButton.h"
#include "platform/toolbox/Layouts.h"
#include "platform/framework/UReanimator.h"
#include "platform/toolbox/WindowPlacement.h"

#include <string>

namespace {

constexpr unsigned char kReformatUpArrow = 30;
constexpr unsigned char kReformatDownArrow = 31;
constexpr unsigned char kReformatBackspace = 8;

// The writer watches the paragraph being reformatted: the window stands below it, or above it.
void PlaceBesideSelection(OMReformatDialog& dialog, OMSPWindow& scriptWindow)
{
    OMTxeTextPP* pane = scriptWindow.GetTextPane();
    OBTxeText* text = pane != nullptr ? pane->Text() : nullptr;
    if (text == nullptr) {
        PlaceOverFrontWindow(dialog.GetMacWindow());
        return;
    }
    pane->FocusPort();
    // The start of the selection alone picks the paragraph, so a selection over several paragraphs
    // keeps only the first of them clear.
    const OBGenericRect<int> line = text->RangeBounds(text->GetParagraphRange(text->RangeOf(gSelectionRangeSpec).mStart));
    const OBGenericPoint<int> topLeft = pane->PortToGlobal(pane->LocalToPort({line.Left(), line.Top()}));
    const OBGenericPoint<int> bottomRight = pane->PortToGlobal(pane->LocalToPort({line.Right(), line.Bottom()}));
    // A Rect lists top, left, bottom, right, so each y goes before its x: corners at x 100, y 200
    // and x 500, y 230 give {200, 100, 230, 500}.
    const Rect keepClear{static_cast<std::int16_t>(topLeft.mY), static_cast<std::int16_t>(topLeft.mX),
                         static_cast<std::int16_t>(bottomRight.mY), static_cast<std::int16_t>(bottomRight.mX)};
    PlaceOverFrontWindow(dialog.GetMacWindow(), &keepClear);
}

} // namespace

OMReformatDialog::OMReformatDialog(LStream& stream) : OMWindow(CreateWindowFromStream(stream), nullptr)
{
    // The base class has already read the window's description from the same stream, so the pane
    // ID must be read here, after it.
    SetPaneID(stream.ReadPaneID());
}

OMReformatDialog::~OMReformatDialog()
{
    // The pending timer holds a pointer to this window and must not fire once it is gone. When the
    // timer itself brings about the destruction, mClosing is already empty and nothing is removed.
    if (mClosing)
        Scheduler::Instance().Remove(*mClosing);
}

std::unique_ptr<OMReformatDialog> OMReformatDialog::ShowReformatDialog(OMSPWindow& scriptWindow)
{
    std::unique_ptr<LWindow> window = UReanimator::CreateWindow(kViewID, LApplication::GetCurrent());
    auto* made = dynamic_cast<OMReformatDialog*>(window.get());
    if (made == nullptr)
        throw OBException("The reformat window is missing from the program's layouts", FourCC("nilP"));
    // Ownership moves only after the cast succeeds; until then the first pointer still destroys a
    // window of the wrong type when the exception leaves.
    window.release();
    std::unique_ptr<OMReformatDialog> dialog(made);
    dialog->Init(scriptWindow);
    PlaceBesideSelection(*dialog, scriptWindow);
    dialog->Show();
    dialog->Select();
    return dialog;
}

void OMReformatDialog::Init(OMSPWindow& scriptWindow)
{
    mScriptWindow = &scriptWindow;
    FillElementButtons();
    UpdateEditButtons();
    if (OBSPText* text = GetSPText())
        SetParagraph(text->RangeOf(gSelectionRangeSpec).mStart);
    // Linked last, so that no button message is handled before the script window, the titles and
    // the current paragraph are set.
    UReanimator::LinkListenerToBroadcasters(*this, *this, kViewID);
}

void OMReformatDialog::FillElementButtons()
{
    OBSPText* text = GetSPText();
    if (text == nullptr)
        return;
    // Button i has pane ID 10 + i and stands for the element at index i, so pane 12 is the third
    // element. A layout that lacks one of the panes is tolerated.
    for (std::int32_t i = 0; i < kElementButtons; ++i) {
        auto* button = dynamic_cast<LControlPane*>(FindPaneByID(kFirstElementID + i));
        if (button == nullptr)
            continue;
        // Shortcut "a" and name "Action" give the title "[a]Action". A script with fewer elements
        // than buttons leaves the rest untitled and disabled.
        if (const OBElement* element = text->Elements().At(i))
            button->SetDescriptor("[" + element->GetShortcut() + "]" + element->GetDisplayName());
        else
            button->Disable();
    }
}

void OMReformatDialog::UpdateEditButtons()
{
    OBSPText* text = GetSPText();
    if (text == nullptr)
        return;
    const bool editable = CanEdit();
    const auto enable = [this](PaneIDT id, bool enabled) {
        if (LPane* button = FindPaneByID(id))
            enabled ? button->Enable() : button->Disable();
    };
    // Being editable is not enough: a button with no element behind it must stay disabled, or a
    // click would apply an index the script does not have.
    for (std::int32_t i = 0; i < kElementButtons; ++i)
        enable(kFirstElementID + i, editable && text->Elements().At(i) != nullptr);
    enable(kDeleteID, editable);
}

void OMReformatDialog::Activate()
{
    // The lock may have changed while another window was in front, so the buttons are brought up
    // to date before the base class activates.
    UpdateEditButtons();
    OMWindow::Activate();
}

void OMReformatDialog::ClickButton(PaneIDT id)
{
    // Refreshed right before the test, so that a key obeys the script's present lock and not the
    // state at the last activation.
    UpdateEditButtons();
    auto* button = dynamic_cast<LControlPane*>(FindPaneByID(id));
    if (button != nullptr && button->IsEnabled())
        button->SimulateHotSpotClick();
}

void OMReformatDialog::ListenToMessage(MessageT message, void*)
{
    switch (message) {
    case kNextID: NextParagraph(); break;
    case kPreviousID: PreviousParagraph(); break;
    case kDeleteID: DeleteParagraph(); break;
    case kCloseID: AttemptClose(); break;
    default:
        // Element buttons send their pane ID as the message, so 13 applies the element at index 3.
        if (message >= kFirstElementID && message < kFirstElementID + kElementButtons)
            ApplyElement(static_cast<std::int32_t>(message - kFirstElementID));
        break;
    }
}

PaneIDT OMReformatDialog::ElementButtonForKey(const EventRecord& keyEvent)
{
    OBSPText* text = GetSPText();
    if (text == nullptr)
        return 0;
    const std::string typed(1, static_cast<char>(GetEventCharacter(keyEvent)));
    // The comparison is exact: "a" does not match "A", and a shortcut longer than one character
    // matches no key. When two elements share a shortcut, the earlier one wins.
    for (std::int32_t i = 0; i < kElementButtons; ++i)
        if (const OBElement* element = text->Elements().At(i); element && element->GetShortcut() == typed)
            return kFirstElementID + i;
    return 0;
}

bool OMReformatDialog::HandleKeyPress(const EventRecord& keyEvent)
{
    if (OMWindow::HandleKeyPress(keyEvent))
        return true;
    // Element shortcuts come before the fixed keys, so an element with the shortcut "n" takes that
    // key away from Next, while "N" still steps on. The key counts as handled even when the button
    // is disabled.
    if (const PaneIDT button = ElementButtonForKey(keyEvent)) {
        ClickButton(button);
        return true;
    }
    switch (GetEventCharacter(keyEvent)) {
    case 'N':
    case 'n':
    case kReformatDownArrow: ClickButton(kNextID); return true;
    case 'P':
    case 'p':
    case kReformatUpArrow: ClickButton(kPreviousID); return true;
    case kReformatBackspace: ClickButton(kDeleteID); return true;
    default: OBUserInteraction::Get().Beep(); return false;
    }
}

bool OMReformatDialog::ObeyCommand(CommandT command, void* parameter)
{
    if (command == kCmdUndo || command == kCmdRedo) {
        // The script's text pane undoes and shows what came back.
        if (OMTxeTextPP* pane = mScriptWindow ? mScriptWindow->GetActiveTextView() : nullptr)
            return pane->ProcessCommand(command, parameter);
        // With no text view to act on, the command is swallowed here and not passed to the base
        // class.
        return true;
    }
    if (command == cmd_Close) {
        AttemptClose();
        return true;
    }
    return OMWindow::ObeyCommand(command, parameter);
}

void OMReformatDialog::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                         std::string& name)
{
    // The base class is not asked, so every command but Undo, Redo and Close is reported as
    // disabled.
    enabled = false;
    if (command == kCmdUndo || command == kCmdRedo) {
        if (OMTxeTextPP* pane = mScriptWindow ? mScriptWindow->GetActiveTextView() : nullptr)
            pane->ProcessCommandStatus(command, enabled, usesMark, mark, name);
    } else if (command == cmd_Close) {
        enabled = true;
    }
}

void OMReformatDialog::AttemptClose()
{
    Hide();
    // A second call while the timer is pending does nothing more, and without a closed action the
    // window is merely hidden.
    if (mClosing || !mClosed)
        return;
    // The owner destroys the window, which must outlive the click or key that closed it.
    mClosing = Scheduler::Instance().AddTimer(Scheduler::Time{0}, Scheduler::Time{0}, [this] {
        // Emptied before the action runs, so that the destructor does not try to remove the timer
        // that is just firing.
        mClosing.reset();
        // The action destroys this window, its own copy with it.
        const std::function<void()> closed = mClosed;
        closed();
    });
}

// A window beside the script's covers none of it, and nothing need be kept clear.
OBGenericRect<int> OMReformatDialog::GetWindowRect() const
{
    const OBGenericRect<int> frame = GetStructureBounds();
    const OBGenericRect<std::int32_t> content =
        mScriptWindow ? mScriptWindow->GetContentBounds() : OBGenericRect<std::int32_t>{};
    if (!frame.Intersects(content))
        return {};
    // The result is relative to the script window's content: with content starting at (100, 50), a
    // frame from (300, 400) to (500, 480) becomes (200, 350) to (400, 430).
    return {frame.Left() - content.Left(), frame.Top() - content.Top(), frame.Right() - content.Left(),
            frame.Bottom() - content.Top()};
}

OBTextDisplay* OMReformatDialog::GetTextDisplay()
{
    // Null both when there is no active view and when that view is not an OBTextDisplay.
    return mScriptWindow ? dynamic_cast<OBTextDisplay*>(mScriptWindow->GetActiveTextView()) : nullptr;
}
