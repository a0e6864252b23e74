// The neutral half of a session's chat window: the list of users with the holder of control marked, the session's
// lines, and the window's four commands. The window itself is the platform's.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class OBCollabChatController;

class OBCollabChatDialog {
public:
    // In ascending byte order; true for the one who holds control.
    using UserMap = std::map<std::string, bool>;

    static constexpr std::uint32_t kRequestControl = 0x434E544C; // 'CNTL'
    static constexpr std::uint32_t kSendChat = 0x43484154;       // 'CHAT'
    static constexpr std::uint32_t kDisconnect = 0x44434E54;     // 'DCNT'
    static constexpr std::uint32_t kStart = 0x53545254;          // 'STRT'

    explicit OBCollabChatDialog(OBCollabChatController& chat) : mChat(chat) {}
    virtual ~OBCollabChatDialog() = default;
    OBCollabChatDialog(const OBCollabChatDialog&) = delete;
    OBCollabChatDialog& operator=(const OBCollabChatDialog&) = delete;

    // The start button shows on the host only; the frame's title names the session's address and port.
    virtual void Show(bool guest, const std::string& address, const std::string& port) = 0;
    // A line at the end of the transcript.
    virtual void AppendText(const std::string& text) = 0;
    // The entry's text, which is emptied.
    virtual std::string TakeEntryText() = 0;
    virtual void DisableEntry() = 0;
    // One line a user, "*" after the holder of control.
    virtual void ShowUsers(const UserMap& users);
    // Asking for control only once shared and without control; starting only until shared.
    virtual void UpdateButtons() = 0;

    // A name not yet listed is listed and its joining told.
    void AddUser(const std::string& name);
    void RemoveUser(const std::string& name);
    // Marks the one user; naming the holder again changes nothing.
    void SetControllingUser(const std::string& name);
    // False for a command that is not the window's.
    bool HandleCommand(std::uint32_t command);
    // Leaves the session, asking first while connected.
    void ConfirmDisconnect();
    // The host starts sharing, once confirmed.
    void ConfirmStart();

    const UserMap& Users() const { return mUsers; }
    // A name or chat line as it may be shown: control characters become blanks, so no line break fakes a sender.
    static std::string Shown(const std::string& text);

protected:
    OBCollabChatController& Chat() const { return mChat; }
    // The user list's text as ShowUsers writes it.
    virtual void SetUserListText(const std::string& text) = 0;

private:
    // String 209, the name, and the string that says what happened.
    void TellAbout(const std::string& name, std::int32_t what);

    OBCollabChatController& mChat;
    UserMap mUsers;
};
