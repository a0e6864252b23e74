/*
 * Keeps a map from each user's name to whether that user holds control, and rewrites the whole
 * list text when it changes, with a transcript line saying what happened. Commands from the window
 * arrive at HandleCommand and go on to the chat controller, some of them after a question. The map
 * holds names exactly as packets carry them, so that comparisons match; they pass through Shown
 * only on their way to the screen.
 */
#include "Common/collab-session/OBCollabChatDialog.h"

#include "Common/collab-session/OBCollabChatController.h"
#include "Common/collab-session/OBCollabController.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Common/strings/OBStringResID.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringResourceMgr.h"

#include <algorithm>

namespace {

constexpr std::int32_t kJoined = 205;
constexpr std::int32_t kLeft = 206;
constexpr std::int32_t kTookControl = 208;
constexpr std::int32_t kUserPrefix = 209;
constexpr std::int32_t kStartQuestion = 213;
constexpr std::int32_t kStartExplanation = 214;
constexpr std::int32_t kLeaveQuestion = 520;

} // namespace

// Works byte by byte and keeps the length: "Ann\nBob: hi" shows as "Ann Bob: hi". The cast to
// unsigned matters where char is signed, as bytes from 0x80 up, which UTF-8 uses, would otherwise
// count as below 0x20 and turn into blanks.
std::string OBCollabChatDialog::Shown(const std::string& text)
{
    std::string shown = text;
    std::replace_if(
        shown.begin(), shown.end(), [](char symbol) { return static_cast<unsigned char>(symbol) < 0x20 || symbol == 0x7F; },
        ' ');
    return shown;
}

void OBCollabChatDialog::ShowUsers(const UserMap& users)
{
    std::string text;
    for (const auto& [name, holds] : users)
        text += Shown(name) + (holds ? "*" : "") + "\n";
    SetUserListText(text);
}

void OBCollabChatDialog::TellAbout(const std::string& name, std::int32_t what)
{
    AppendText(OBStringResource(kUserPrefix).GetString() + Shown(name) + OBStringResource(what).GetString());
}

void OBCollabChatDialog::AddUser(const std::string& name)
{
    // For a name already present, emplace leaves the entry alone, so a holder announced again
    // keeps the mark.
    if (!mUsers.emplace(name, false).second)
        return;
    ShowUsers(mUsers);
    TellAbout(name, kJoined);
}

void OBCollabChatDialog::RemoveUser(const std::string& name)
{
    mUsers.erase(name);
    ShowUsers(mUsers);
    TellAbout(name, kLeft);
}

// Every flag is rewritten, so at most one user holds control. A name that is not listed leaves
// nobody marked, yet is still told as having taken control.
void OBCollabChatDialog::SetControllingUser(const std::string& name)
{
    bool alreadyHeld = false;
    for (auto& [user, holds] : mUsers) {
        // The old flag has to be looked at before the next line overwrites it.
        alreadyHeld = alreadyHeld || (user == name && holds);
        holds = user == name;
    }
    if (alreadyHeld)
        return;
    ShowUsers(mUsers);
    TellAbout(name, kTookControl);
    UpdateButtons();
}

bool OBCollabChatDialog::HandleCommand(std::uint32_t command)
{
    switch (command) {
    case kRequestControl:
        mChat.RequestControl();
        return true;
    case kSendChat:
        mChat.SendChat(TakeEntryText());
        return true;
    case kDisconnect:
        ConfirmDisconnect();
        return true;
    case kStart:
        ConfirmStart();
        return true;
    default:
        return false;
    }
}

void OBCollabChatDialog::ConfirmDisconnect()
{
    // Without a connection nothing is asked, but the disconnect is still sent, because that packet
    // is what makes the session end itself.
    if (mChat.Session().IsConnected()) {
        OBQuestion question;
        question.mAlertType = 1;
        question.mMessage = OBGetResString({"Ombrel", kLeaveQuestion});
        question.mOKText = OBQuestion::kStandardButton;
        question.mCancelText = OBQuestion::kStandardButton;
        if (mChat.Session().Ask(question).mChoice != OBAnswer::kOK)
            return;
    }
    mChat.SendDisconnect();
}

void OBCollabChatDialog::ConfirmStart()
{
    // Once the document is shared, the command does no more than refresh the buttons.
    if (!mChat.Session().IsDocumentShared()) {
        OBQuestion question;
        question.mAlertType = 2;
        question.mMessage = OBStringResource(kStartQuestion).GetString();
        question.mExplanation = OBStringResource(kStartExplanation).GetString();
        question.mOKText = OBQuestion::kStandardButton;
        question.mCancelText = OBQuestion::kStandardButton;
        if (mChat.Session().Ask(question).mChoice == OBAnswer::kOK)
            mChat.SendSessionStart();
    }
    UpdateButtons();
}
