/*
 * Runs one collaboration session, for a host with its own server or for a guest. StartSession
 * connects and works off the queue; later packets are taken one by one, and ProcessPacket acts on
 * each before handing it to the editing delegate and the chat. The local user's packets enter
 * through HandlePacket instead. mActive, mHasControl and mDocumentShared decide what is allowed,
 * and are tested again after calls that may have ended the session. Messages and requests for
 * control wait in queues until a timer asks them.
 */
#include "Common/collab-session/OBCollabController.h"

#include "Common/collab-session/OBCollabChatController.h"
#include "Common/collab-session/OBCollabChatDialog.h"
#include "Common/collab-session/OBCollabSurroundings.h"
#include "Common/collaboration/OBCollabHandshake.h"
#include "Common/collaboration/OBCollabKeywords.h"
#include "Common/collaboration/OBCollabServer.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/documents/OBAutoSaveMgr.h"
#include "Core/Common/documents/OBScratchPlatformDocument.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/streams/OBIDataStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBODataStream.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "TxeText/Common/editing/OBTextDisplay.h"

#include <algorithm>

namespace {

using namespace OBCollabKeyword;

constexpr std::int32_t kCannotStart = 210;
constexpr std::int32_t kVersionBefore = 218;
constexpr std::int32_t kVersionBetween = 219;
constexpr std::int32_t kVersionAfter = 220;
constexpr std::int32_t kWantsControl = 221;
constexpr std::int32_t kBadScript = 215;
constexpr std::int32_t kBadEdit = 216;

// Has an OK button only; AskToHandOver adds the cancel button where there is a choice.
OBQuestion Note(std::int32_t alertType, std::string message, std::string explanation = {})
{
    OBQuestion question;
    question.mAlertType = alertType;
    question.mMessage = std::move(message);
    question.mExplanation = std::move(explanation);
    question.mOKText = OBQuestion::kStandardButton;
    return question;
}

// What the user is told of a connection that could not be made or a port that could not be listened on.
std::string ReasonOf(OBNetworkFailure failure)
{
    switch (failure) {
    case OBNetworkFailure::kAddressInUse:
        return OBGetXMLString("kCollabAddressInUse");
    case OBNetworkFailure::kAddressNotLocal:
        return OBGetXMLString("kCollabAddressNotLocal");
    case OBNetworkFailure::kPortReserved:
        return OBGetXMLString("kCollabPortReserved");
    case OBNetworkFailure::kRefused:
        return OBGetXMLString("kCollabRefused");
    case OBNetworkFailure::kHostNotFound:
        return OBGetXMLString("kCollabHostNotFound");
    case OBNetworkFailure::kUnreachable:
        return OBGetXMLString("kCollabUnreachable");
    case OBNetworkFailure::kNoAnswer:
        return OBGetXMLString("kCollabNoAnswer");
    // Neither has a text of its own, so both leave the switch for the general message.
    case OBNetworkFailure::kNone:
    case OBNetworkFailure::kOther:
        break;
    }
    return OBGetXMLString("kCollabConnectionFailed");
}

void PostSessionStarted()
{
    OBNotificationCenter::Instance().Post(kCollabSessionStarted, nullptr);
}

OBMemObject MemoryOf(const std::string& bytes)
{
    OBMemObject memory;
    memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    memory.SetPosition(0);
    return memory;
}

// Throws when the bytes hold no script this program reads.
void ReadScript(OBSPDocument& document, const std::string& bytes)
{
    OBMemObject memory = MemoryOf(bytes);
    OBIDataStream stream(memory);
    document.Read(stream);
}

} // namespace

OBCollabController::OBCollabController(OBCollabSurroundings& surroundings)
    : mSurroundings(surroundings), mClient(this), mDelegate(*this)
{
}

// The delegate is a member, so it lets go of the script's text before it is destroyed.
OBCollabController::~OBCollabController()
{
    mDelegate.SetText(nullptr);
}

OBAnswer OBCollabController::Ask(const OBQuestion& question)
{
    return mSurroundings.Ask(question);
}

bool OBCollabController::IsSessionDocument(const OBDocument& document) const
{
    return mDocument != nullptr && mDocument == &document;
}

// Empty for a guest, and after EndSession has moved the server away.
std::string OBCollabController::GetJoinCode() const
{
    return mServer && mIsHost ? mServer->GetJoinCode() : std::string();
}

bool OBCollabController::StartSession(bool isHost, OBTextDisplay* display, OBSPDocument* document)
{
    if (!document || !display)
        return false;
    mDocument = document;
    mDisplay = display;
    mDocumentShared = false;
    mClient.ClearQueues();
    // Frees what an earlier session left behind, in case the timer has not done so yet.
    mRetiredChat.reset();
    mRetiredServer.reset();
    // Auto-save stays suspended from here until the document is shared, the start fails or the
    // session stops.
    if (!mActive)
        mJoining = std::make_unique<StAutoSaveSuspender>();
    // An active session is not opened again; the call then resets the queues and the shared flag
    // and moves to the given document and display.
    const bool confirmed = mActive || Open(isHost);
    // Cancelling is no failure, so only a confirmed start that did not connect is explained.
    if (confirmed && !mActive)
        mSurroundings.Ask(Note(1, OBStringResource(kCannotStart).GetString(), mStartFailure));
    if (!mActive) {
        mJoining.reset();
        mDocument = nullptr;
        mDisplay = nullptr;
        return false;
    }
    // Attached before the queue is worked off, so the delegate has its text when the first packet
    // reaches it.
    mDelegate.SetText(mDocument->GetSPText());
    PostSessionStarted();
    ProcessQueued();
    // A queued packet may already have ended the session, so the flag is returned and not simply
    // true.
    return mActive;
}

// False when the user cancelled the dialog; otherwise the session is active when it could connect.
bool OBCollabController::Open(bool isHost)
{
    mIsHost = isHost;
    // Control begins with the host; kChangeControl packets move it from there.
    mHasControl = isHost;
    mStartFailure.clear();
    std::string joinCode;
    if (isHost) {
        mAddress = {mSurroundings.GetLocalAddressText(), 0};
        if (!mSurroundings.RunHostDialog(mAddress, mUserName))
            return false;
    } else if (!mSurroundings.RunJoinDialog(mAddress, joinCode, mUserName))
        return false;
    mChat = std::make_unique<OBCollabChatController>(*this, mUserName);
    if (!isHost)
        mActive = ConnectAndAnnounce(OBCollabHandshake::KeyOfJoinCode(joinCode));
    else if (StartServer()) {
        // The dialog starts from port 0, by socket convention a request for any free port, so the
        // port really in use is read back for guests to be told.
        mAddress.mPort = mServer->GetLocalAddress().mPort;
        // The host connects to its own server as a client, so it sends and receives packets the
        // way a guest does.
        mActive = ConnectAndAnnounce(mServer->GetHostKey());
        if (!mActive) {
            // Dropped so that the next attempt makes a fresh server, as StartServer refuses one
            // that is still listening.
            mServer.reset();
            mClient.Disconnect();
        }
    }
    if (!mActive) {
        mChat.reset();
        return true;
    }
    mChat->Show(!isHost, mAddress.mHost, std::to_string(mAddress.mPort));
    // Handed to the local chat alone and not sent, because the dialog marks a holder of control
    // only when told by such a packet.
    if (mHasControl)
        mChat->HandlePacket(OBCollabPacket(kChangeControl, mUserName, OBCollabPacket::kScopeEveryone));
    return true;
}

// Nothing of the session shows before the host took the key, so a wrong code is told at once.
bool OBCollabController::ConnectAndAnnounce(const std::string& key)
{
    if (!mClient.Connect(mAddress, key)) {
        mStartFailure = ReasonOf(mClient.GetFailure());
        return false;
    }
    // Waits for the key to be accepted or the connection to drop. A drop is told as a refused
    // code, and a wait that returns false as no answer.
    const bool answered = mSurroundings.WaitFor([this] { return mClient.IsAdmitted() || !mClient.IsConnected(); });
    if (!mClient.IsAdmitted()) {
        mClient.Disconnect();
        mStartFailure = answered ? OBGetXMLString("kCollabCodeRefused") : ReasonOf(OBNetworkFailure::kNoAnswer);
        return false;
    }
    // The others answer this with their names, which is how the chat learns who is present and
    // whether its own name is taken.
    mClient.Send(OBCollabPacket(kAddUser, mUserName, OBCollabPacket::kScopeOthers));
    return true;
}

// Fails for a guest, for a server already listening and for a failed Listen; only the last sets
// mStartFailure.
bool OBCollabController::StartServer()
{
    if (!mIsHost)
        return false;
    if (!mServer)
        mServer = std::make_unique<OBCollabServer>();
    if (mServer->IsListening())
        return false;
    if (mServer->Listen(mAddress))
        return true;
    mStartFailure = ReasonOf(mServer->GetListenFailure());
    return false;
}

void OBCollabController::StopServer()
{
    if (mServer)
        mServer->Disconnect();
}

// Takes packets that start on this side. The order matters: the document is shared before the
// session start goes out, and the session ends only after the disconnect was sent, since ending it
// closes the client.
void OBCollabController::HandlePacket(const OBCollabPacket& packet)
{
    const std::string& keyword = packet.Keyword();
    if (keyword == kSessionStart && mDocument && !mDocumentShared)
        ShareDocument();
    // A holder who asks for control has it already, so the request is not sent.
    if (!(keyword == kRequestControl && mHasControl))
        mClient.Send(packet);
    // The chat sends kUpdateUser to answer a newcomer, who cannot know yet who holds control, so
    // the holder adds that.
    if (keyword == kUpdateUser && mHasControl)
        mClient.Send(OBCollabPacket(kChangeControl, mUserName, OBCollabPacket::kScopeOthers));
    if (keyword == kDisconnect)
        EndSession();
}

// The title, then the script; no guest joins once it went.
void OBCollabController::ShareDocument()
{
    mClient.Send(OBCollabPacket(kDocumentTitle, mDocument->GetName(), OBCollabPacket::kScopeEveryone));
    OBMemObject memory(0, 256);
    OBODataStream stream(memory);
    mDocument->Write(stream);
    mClient.Send(OBCollabPacket(kFile, memory, OBCollabPacket::kScopeOthers));
    // From here another session start shares nothing, and requests for control are accepted.
    mDocumentShared = true;
    mJoining.reset();
    UpdateChatButtons();
    StopServer();
}

void OBCollabController::UpdateChatButtons()
{
    if (mChat)
        mChat->Dialog().UpdateButtons();
}

// Clears the session's state but keeps mNotes, so a message about why it ended is still shown.
void OBCollabController::EndSession()
{
    // Has to go out before the client disconnects. The host answers a release by taking control
    // itself, so a leaving host sends none.
    if (mHasControl && !mIsHost)
        mClient.Send(OBCollabPacket(kReleaseControl, std::string_view(), OBCollabPacket::kScopeEveryone));
    mDelegate.SetText(nullptr);
    mClient.Disconnect();
    StopServer();
    mActive = false;
    mHasControl = false;
    mDocumentShared = false;
    mJoining.reset();
    mRequests.clear();
    // The chat may be what asked to leave, and the server may be what is calling: both go later.
    mRetiredChat = std::move(mChat);
    mRetiredServer = std::move(mServer);
    mDocument = nullptr;
    mDisplay = nullptr;
    // Also starts the timer that frees the retired chat and server. Without a timer factory they
    // stay until the next StartSession or the controller's end.
    AskLater();
    // The same notification is posted at the end, after the state is cleared, so an observer that
    // asks finds no session.
    PostSessionStarted();
}

void OBCollabController::ProcessNextPacket()
{
    if (mActive)
        TakeOnePacket();
}

void OBCollabController::ProcessQueued()
{
    // A packet may end the session, so the flag is tested before each one.
    while (mActive && TakeOnePacket()) {
    }
}

bool OBCollabController::TakeOnePacket()
{
    // Held by value, so the packet outlasts a session that ends while it is processed. A
    // placeholder means that nothing was waiting.
    const OBCollabPacket packet = mClient.TakeNextPacket();
    if (packet.IsPlaceholder())
        return false;
    ProcessPacket(packet);
    return true;
}

// A kChangeControl naming anyone else takes control away here, so holding it follows from one
// comparison with the own name.
void OBCollabController::ProcessPacket(const OBCollabPacket& packet)
{
    const std::string& keyword = packet.Keyword();
    const std::string& payload = packet.Payload();
    if (keyword == kFile)
        ReceiveFile(payload);
    else if (keyword == kDocumentTitle)
        ReceiveTitle(payload);
    else if (keyword == kConnectionAcknowledgement && payload != mSurroundings.GetVersionText()) {
        OnVersionMismatch(payload);
        if (mChat)
            mChat->Dialog().DisableEntry();
    } else if (keyword == kRequestControl)
        ReceiveRequest(payload);
    else if (keyword == kReleaseControl && mIsHost)
        mClient.Send(OBCollabPacket(kChangeControl, mUserName, OBCollabPacket::kScopeEveryone));
    else if (keyword == kChangeControl)
        mHasControl = payload == mUserName;
    // A failed file or a version mismatch above has stopped the session, and the packet goes no
    // further.
    if (!mActive)
        return;
    mDelegate.HandlePacket(packet);
    // Tested again, because a session ended during the delegate's turn has no chat left.
    if (mActive && mChat)
        mChat->HandlePacket(packet);
}

void OBCollabController::LeaveOverBadEdit()
{
    LeaveWithMessage(kBadEdit);
}

// Taken once, on a guest, before sharing; a script that does not read leaves the guest's own untouched.
void OBCollabController::ReceiveFile(const std::string& payload)
{
    if (mIsHost || mDocumentShared || !mDocument)
        return;
    // A trial run on a throwaway document; only a payload that passes it is read a second time,
    // into the participant's own.
    try {
        OBScratchPlatformDocument platform;
        OBSPDocument scratch(&platform);
        ReadScript(scratch, payload);
    } catch (const OBException&) {
        LeaveWithMessage(kBadScript);
        return;
    }
    // Reading is no edit of this participant's: the delegate stands aside meanwhile.
    mDelegate.SetText(nullptr);
    // The host's window placement comes with its script; this participant's window stays where it is.
    const OBWindowState placement = mDocument->GetWindowState();
    try {
        ReadScript(*mDocument, payload);
    } catch (const OBException&) {
        LeaveWithMessage(kBadScript);
        return;
    }
    if (placement.IsApplicable())
        mDocument->SetWindowState(placement);
    mDelegate.SetText(mDocument->GetSPText());
    mDocumentShared = true;
    mJoining.reset();
    UpdateChatButtons();
}

void OBCollabController::ReceiveTitle(const std::string& payload)
{
    // A host's "Pilot.abc" becomes the title "Pilot", with control characters shown as blanks.
    if (mDocument)
        mDocument->SetTitle(OBStringUtil::RemoveExtension(OBCollabChatDialog::Shown(payload)));
}

// One question per requester at a time, asked once no packet is being handled.
void OBCollabController::ReceiveRequest(const std::string& requester)
{
    // mAskingAbout names the requester whose question is open now. That name has already left
    // mRequests, so the search below would miss it and the same question would be queued twice.
    if (!mHasControl || !mDocumentShared || requester == mAskingAbout)
        return;
    if (std::find(mRequests.begin(), mRequests.end(), requester) == mRequests.end())
        mRequests.push_back(requester);
    AskLater();
}

void OBCollabController::OnVersionMismatch(const std::string& hostVersion)
{
    if (!mChat)
        return;
    TellLater(2, OBStringResource(kVersionBefore).GetString() + OBCollabChatDialog::Shown(hostVersion) +
                     OBStringResource(kVersionBetween).GetString() + mSurroundings.GetVersionText() + OBStringResource(kVersionAfter).GetString());
    // Only the local chat is told. EndSession is not called, so the window keeps its transcript
    // while the cleared mActive stops further packets.
    mChat->HandlePacket(OBCollabPacket(kSessionEnd, std::string_view(), OBCollabPacket::kScopeEveryone));
    mActive = false;
    mJoining.reset();
}

// The host takes control back from a holder whose connection ended.
void OBCollabController::OnConnectionLost()
{
    // mActive stays set and the chat stays open, so packets already queued can still be processed.
    mHasControl = false;
    UpdateChatButtons();
    if (mChat)
        mChat->HandlePacket(OBCollabPacket(kSessionEnd, std::string_view(), OBCollabPacket::kScopeEveryone));
}

void OBCollabController::ShowRange(const OBGenericRange<int>& range)
{
    if (mDisplay)
        mDisplay->SetSelection(OBRangeSpec(range), 0);
}

void OBCollabController::LeaveWithMessage(std::int32_t message)
{
    // Ending comes first, so the user reads the message when the session is already over.
    EndSession();
    TellLater(1, OBStringResource(message).GetString());
}

void OBCollabController::TellLater(std::int32_t alertType, std::string message)
{
    mNotes.push_back(Note(alertType, std::move(message)));
    AskLater();
}

// Keeps questions out of packet handling by putting them off for a millisecond. One pending timer
// serves whatever is queued before it fires; without a factory the asking happens at once.
void OBCollabController::AskLater()
{
    OBPeriodicActionFactory* factory = OBPeriodicActionFactory::Instance();
    if (!factory)
        AskWaiting();
    else if (!mLater)
        mLater = factory->CreateTimerMs(*this, 1);
}

void OBCollabController::Perform()
{
    // The timer fires once; a later question makes a new one.
    const std::unique_ptr<OBPeriodicActionInvoker> fired = std::move(mLater);
    // The call that ended the session has returned by now, so the chat or server that made it can
    // be freed.
    mRetiredChat.reset();
    mRetiredServer.reset();
    AskWaiting();
}

void OBCollabController::AskWaiting()
{
    // A question may let other events run, and a timer among them can lead back here. The inner
    // call returns, and the outer loop picks up what was added.
    if (mAsking)
        return;
    mAsking = true;
    // Notes go before requests, and the queues are looked at afresh each turn because they can
    // grow while a question is open.
    while (!mNotes.empty() || !mRequests.empty()) {
        if (!mNotes.empty()) {
            // Moved out and popped before asking, so a change to the queue meanwhile cannot touch
            // the entry in use.
            const OBQuestion note = std::move(mNotes.front());
            mNotes.pop_front();
            mSurroundings.Ask(note);
            continue;
        }
        const std::string requester = std::move(mRequests.front());
        mRequests.pop_front();
        AskToHandOver(requester);
    }
    mAsking = false;
}

void OBCollabController::AskToHandOver(const std::string& requester)
{
    // Requests may have waited a while. With two queued, agreeing to the first gives control away,
    // and the second is dropped here without a question.
    if (!mActive || !mHasControl)
        return;
    OBQuestion question = Note(1, OBCollabChatDialog::Shown(requester) + OBStringResource(kWantsControl).GetString());
    question.mCancelText = OBQuestion::kStandardButton;
    mAskingAbout = requester;
    const bool agreed = mSurroundings.Ask(question).mChoice == OBAnswer::kOK;
    mAskingAbout.clear();
    // The session or the control may have gone while the question was open. A refusal sends
    // nothing back to the requester.
    if (!agreed || !mActive || !mHasControl)
        return;
    mClient.Send(OBCollabPacket(kChangeControl, requester, OBCollabPacket::kScopeEveryone));
    // Cleared at once and not when the packet comes round, so the next waiting request is not
    // offered control already given away.
    mHasControl = false;
}
