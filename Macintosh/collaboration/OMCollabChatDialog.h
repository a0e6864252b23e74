// A session's chat window: the user list and the transcript as read-only text views inside frames 1 and 2, the
// entry that Return sends, the host's start button with the join code beside it until the script is shared, and
// the button that asks for control. Its close box leaves the session, which deletes the window later.
#pragma once

#include "Common/collab-session/OBCollabChatDialog.h"
#include "Macintosh/collaboration/CollabReturnKeyFilterUPP.h"
#include "carbon-wrappers/OMCWindow.h"

class OMCollabChatDialog : public OBCollabChatDialog, public OMCWindow {
public:
    static constexpr SInt32 kUsersFrameID = 1;
    static constexpr SInt32 kTranscriptFrameID = 2;
    static constexpr SInt32 kEntryID = 3;
    static constexpr SInt32 kStartID = 4;
    static constexpr SInt32 kControlID = 5;
    static constexpr SInt32 kJoinCodeID = 6;
    static constexpr SInt32 kJoinCodeLabelID = 7;
    static constexpr SInt32 kUserListID = 11;
    static constexpr SInt32 kTranscriptID = 12;

    explicit OMCollabChatDialog(OBCollabChatController& chat);

    void Show(bool guest, const std::string& address, const std::string& port) override;
    void AppendText(const std::string& text) override;
    std::string TakeEntryText() override;
    void DisableEntry() override;
    void UpdateButtons() override;

    OSStatus ObeyCommand(OMCCommandEvent& event) override;
    // The close box leaves the session instead of closing.
    void Close() override;

protected:
    void SetUserListText(const std::string& text) override;

private:
    // A text view over the frame, inside it by the insets.
    void MakeTextView(SInt32 frameID, SInt32 viewID, SInt16 insetTop);
    void PlaceBesideScript();

    CollabReturnKeyFilterUPP mReturnFilter;
    bool mGuest = false;
};
