/*
 * Turns received packets into changes of the user list and transcript, and the user's own actions
 * into packets for the session. A newcomer announces itself with kAddUser, and each participant
 * who hears it answers with kUpdateUser and its own name. These answers fill the newcomer's list
 * and also reveal a name clash, which Rename settles.
 */
#include "Common/collab-session/OBCollabChatController.h"

#include "Common/collab-session/OBCollabChatDialog.h"
#include "Common/collab-session/OBCollabController.h"
#include "Common/collab-session/OBCollabSurroundings.h"
#include "Common/collaboration/OBCollabKeywords.h"
#include "Common/collaboration/OBCollabPacket.h"
#include "Core/Common/strings/OBStringResource.h"

namespace {

using namespace OBCollabKeyword;

constexpr std::int32_t kSessionEnded = 207;

} // namespace

// The dialog is created last, since it is handed this controller and the session and name should
// be in place by then.
OBCollabChatController::OBCollabChatController(OBCollabController& session, std::string userName)
    : mSession(session), mUserName(std::move(userName)), mDialog(session.Surroundings().CreateChatDialog(*this))
{
}

OBCollabChatController::~OBCollabChatController() = default;

// Goes through the session and not straight to the client, because the session itself acts on some
// keywords, such as starting and disconnecting.
void OBCollabChatController::Send(std::string_view keyword, const std::string& payload, std::int32_t scope)
{
    mSession.HandlePacket(OBCollabPacket(keyword, payload, scope));
}

void OBCollabChatController::HandlePacket(const OBCollabPacket& packet)
{
    const std::string& keyword = packet.Keyword();
    const std::string& payload = packet.Payload();
    if (keyword == kChat)
        mDialog->AppendText(OBCollabChatDialog::Shown(payload));
    else if (keyword == kChangeControl)
        mDialog->SetControllingUser(payload);
    else if (keyword == kUpdateUser) {
        // In a clash the name is listed already, so this adds nothing; after Rename the old entry
        // stands for the other participant.
        mDialog->AddUser(payload);
        if (payload == mUserName)
            Rename(packet);
    } else if (keyword == kAddUser) {
        mDialog->AddUser(payload);
        Send(kUpdateUser, mUserName, OBCollabPacket::kScopeOthers);
    } else if (keyword == kDisconnect)
        mDialog->RemoveUser(payload);
    else if (keyword == kSessionEnd)
        mDialog->AppendText(OBStringResource(kSessionEnded).GetString());
}

// The session takes the new name too, so that control can be handed to it.
void OBCollabChatController::Rename(const OBCollabPacket& packet)
{
    // "Ann" becomes "Ann2"; should an "Ann2" answer as well, the next name is "Ann22".
    mUserName += "2";
    mSession.AdoptUserName(mUserName);
    // The copy keeps the received keyword and scope, so the others list the new name as they would
    // any answer.
    OBCollabPacket renamed = packet;
    renamed.SetPayload(mUserName);
    mSession.HandlePacket(renamed);
    mDialog->AddUser(mUserName);
}

void OBCollabChatController::SendChat(const std::string& text)
{
    Send(kChat, mUserName + ": " + text, OBCollabPacket::kScopeEveryone);
}

void OBCollabChatController::SendDisconnect()
{
    Send(kDisconnect, mUserName, OBCollabPacket::kScopeEveryone);
}

void OBCollabChatController::SendSessionStart()
{
    Send(kSessionStart, std::string(), OBCollabPacket::kScopeOthers);
}

void OBCollabChatController::RequestControl()
{
    Send(kRequestControl, mUserName, OBCollabPacket::kScopeEveryone);
}

void OBCollabChatController::Show(bool guest, const std::string& address, const std::string& port)
{
    mDialog->Show(guest, address, port);
    mDialog->AddUser(mUserName);
}
