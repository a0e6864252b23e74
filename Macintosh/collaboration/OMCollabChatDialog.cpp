/*
 * Shows a collaboration session's chat and turns its window commands into the shared dialog's
 * commands. The constructor adds the text views that the other methods look up by ID; Show then
 * resets their contents, places the window and sets the buttons before it appears. What the
 * buttons and the join code look like is worked out from the session each time UpdateButtons runs,
 * which also happens after each appended line.
 */
#include "Macintosh/collaboration/OMCollabChatDialog.h"

#include "Common/collab-session/OBCollabChatController.h"
#include "Common/collab-session/OBCollabController.h"
#include "Core/Common/base/OBWindowState.h"
#include "Common/script-document/OBSPDocument.h"
#include "carbon-wrappers/OMCEvent.h"

namespace {

// The users frame, whose title Show sets to the host's address, gets the deeper top inset.
constexpr SInt16 kUsersInsetTop = 17;
constexpr SInt16 kTranscriptInsetTop = 3;
constexpr SInt16 kInsetLeft = 3;
constexpr SInt16 kInsetBottomRight = 4;
constexpr SInt16 kScreenMargin = 5;

} // namespace

OMCollabChatDialog::OMCollabChatDialog(OBCollabChatController& chat)
    : OBCollabChatDialog(chat), OMCWindow("Collab", "Collab")
{
    // Both views must exist before Show, AppendText or SetUserListText asks for them by ID.
    MakeTextView(kUsersFrameID, kUserListID, kUsersInsetTop);
    MakeTextView(kTranscriptFrameID, kTranscriptID, kTranscriptInsetTop);
    OMCEditText(GetControl(kEntryID).GetControlRef()).SetKeyFilter(mReturnFilter);
}

void OMCollabChatDialog::MakeTextView(SInt32 frameID, SInt32 viewID, SInt16 insetTop)
{
    const Rect frame = GetControl(frameID).GetBounds();
    // A frame with top 10, left 10, bottom 110 and right 210 and a top inset of 17 gives a view
    // with top 27, left 13, bottom 106 and right 206.
    const Rect inside{static_cast<SInt16>(frame.top + insetTop), static_cast<SInt16>(frame.left + kInsetLeft),
                      static_cast<SInt16>(frame.bottom - kInsetBottomRight),
                      static_cast<SInt16>(frame.right - kInsetBottomRight)};
    ControlRef root = nullptr;
    GetRootControl(GetWindowRef(), &root);
    CreateControl(root, kControlKindTextView, inside, ControlID{kOMCControlSignature, viewID}, CFSTR(""), 0);
}

// Beside the session's script, not at one place of the screen: copies of the program sharing a display each show
// their chat by their own script. Without a placed script, at the screen's top right.
void OMCollabChatDialog::PlaceBesideScript()
{
    Rect area{};
    GetAvailableWindowPositioningBounds(GetWindowRef(), &area);
    const OBGenericRect<std::int32_t> screen(area);
    const Rect bounds = GetBounds(kWindowStructureRgn);
    const std::int32_t width = bounds.right - bounds.left;
    const std::int32_t height = bounds.bottom - bounds.top;
    const OBDocument* script = Chat().Session().GetDocument();
    const OBWindowState state = script ? script->GetWindowState() : OBWindowState();
    // A script whose right edge is at 800 puts the chat at 805. With no applicable window state, a
    // screen ending at 1440 and a chat 300 wide give 1440 - 5 - 300 = 1135.
    const std::int32_t left = state.IsApplicable() ? state.mBounds.Right() + kScreenMargin : screen.Right() - kScreenMargin - width;
    const std::int32_t top = state.IsApplicable() ? state.mBounds.Top() : screen.Top();
    // A script near the screen's right edge would push the chat past it, so the rectangle is
    // corrected first. Only its corner is used afterwards, and the window keeps its size.
    const OBGenericRect<std::int32_t> placed = OBKeepOnScreen({left, top, left + width, top + height}, screen);
    MoveStructure(static_cast<SInt16>(placed.Left()), static_cast<SInt16>(placed.Top()));
}

void OMCollabChatDialog::Show(bool guest, const std::string& address, const std::string& port)
{
    // Must be set before UpdateButtons below, which reads it to decide whether the join code
    // shows.
    mGuest = guest;
    if (guest)
        GetControl(kStartID).Hide();
    else
        GetControl(kStartID).Show();
    OMCEditText(GetControl(kUserListID).GetControlRef()).SetText(std::string());
    OMCEditText(GetControl(kTranscriptID).GetControlRef()).SetText(std::string());
    OMCEditText(GetControl(kEntryID).GetControlRef()).SetText(std::string());
    // Filled in for a guest as well; UpdateButtons then hides the field.
    OMCEditText(GetControl(kJoinCodeID).GetControlRef()).SetText(Chat().Session().GetJoinCode());
    GetControl(kUsersFrameID).SetTitle("Host: " + address + ":" + port);
    PlaceBesideScript();
    UpdateButtons();
    OMCWindow::Show();
    SetFocus(GetControl(kEntryID), kControlFocusNextPart);
}

void OMCollabChatDialog::AppendText(const std::string& text)
{
    OMCEditText transcript(GetControl(kTranscriptID).GetControlRef());
    // The whole transcript is read, extended and written back, so each line costs more as the text
    // grows.
    transcript.SetText(transcript.GetText() + text + "\n");
    UpdateButtons();
}

std::string OMCollabChatDialog::TakeEntryText()
{
    OMCEditText entry(GetControl(kEntryID).GetControlRef());
    const std::string text = entry.GetText();
    // Emptied as it is read, so that the same line cannot be taken twice.
    entry.SetText(std::string());
    return text;
}

void OMCollabChatDialog::DisableEntry()
{
    GetControl(kEntryID).Disable();
}

void OMCollabChatDialog::SetUserListText(const std::string& text)
{
    OMCEditText(GetControl(kUserListID).GetControlRef()).SetText(text);
}

void OMCollabChatDialog::UpdateButtons()
{
    const OBCollabController& session = Chat().Session();
    const bool shared = session.IsDocumentShared();
    // Asking for control makes sense only while the script is shared and this side does not hold
    // control already.
    OMCControl askForControl = GetControl(kControlID);
    if (shared && !session.HasControl())
        askForControl.Enable();
    else
        askForControl.Disable();
    // Sharing can be started once: the button goes grey as soon as the document is shared. For a
    // guest Show has hidden it, and enabling it here does not bring it back.
    OMCControl start = GetControl(kStartID);
    if (shared)
        start.Disable();
    else
        start.Enable();
    // Guests need the code only until the script is shared; after that nobody can join.
    const bool showCode = !mGuest && !shared;
    for (const SInt32 id : {kJoinCodeID, kJoinCodeLabelID}) {
        if (showCode)
            GetControl(id).Show();
        else
            GetControl(id).Hide();
    }
}

OSStatus OMCollabChatDialog::ObeyCommand(OMCCommandEvent& event)
{
    if (event.GetCommandID() == FourCC("clos")) {
        Close();
        return noErr;
    }
    // A command the shared dialog does not know is reported as unhandled, which lets Carbon offer
    // it to the next handler.
    return HandleCommand(event.GetCommandID()) ? noErr : eventNotHandledErr;
}

void OMCollabChatDialog::Close()
{
    // Leaving goes through the same command route as the other buttons, and the window's own
    // closing is not called from here.
    HandleCommand(kDisconnect);
}
