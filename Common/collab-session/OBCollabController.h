// A collaboration session for one script: it hosts one or joins one, sends the host's script to the guests, keeps
// who holds control, handles every packet the participant receives, and ends the session. Questions to the user
// wait until no packet is being handled; packets queue meanwhile.
#pragma once

#include "Common/collab-session/OBSPTextCollabCommandDelegate.h"
#include "Common/collaboration/OBCollabClient.h"
#include "Common/collaboration/OBCollabClientHandler.h"
#include "Common/collaboration/OBCollabPacketHandler.h"
#include "Common/collaboration/OBCollabSession.h"
#include "Common/collaboration/OBNetworkAddress.h"
#include "Core/Common/base/OBPeriodicAction.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Common/values/OBGenericRange.h"

#include <deque>
#include <memory>
#include <string>

class OBCollabChatController;
class OBCollabServer;
class OBCollabSurroundings;
class OBSPDocument;
class OBTextDisplay;
class StAutoSaveSuspender;

// Posted, with no sender, when a session starts and when it ends.
inline const std::string kCollabSessionStarted = "collab session started";

class OBCollabController : public OBCollabPacketHandler,
                           public OBCollabClientHandler,
                           public OBCollabSession,
                           private OBPeriodicAction {
public:
    explicit OBCollabController(OBCollabSurroundings& surroundings);
    ~OBCollabController() override;
    OBCollabController(const OBCollabController&) = delete;
    OBCollabController& operator=(const OBCollabController&) = delete;

    // Hosts or joins a session for the document, asking the user first; true when it runs.
    bool StartSession(bool isHost, OBTextDisplay* display, OBSPDocument* document);
    // Sends a packet this participant, its chat or its script made; the host's "session start" sends the title and
    // the script first.
    void HandlePacket(const OBCollabPacket& packet) override;
    // Leaves: a guest holding control gives it back, the connection and the chat go, and the script is free.
    void EndSession();

    void ProcessNextPacket() override;
    // Handles one packet received: the script, the title, the host's version, control, then the command and the
    // chat.
    void ProcessPacket(const OBCollabPacket& packet);
    void OnConnectionLost() override;
    void OnVersionMismatch(const std::string& hostVersion);
    // A received edit could not be performed: this participant leaves, and is told why.
    void LeaveOverBadEdit();

    bool IsActive() const override { return mActive; }
    bool HasControl() const { return mHasControl; }
    bool IsDocumentShared() const { return mDocumentShared; }
    bool IsHost() const { return mIsHost; }
    bool IsSessionDocument(const OBDocument& document) const override;
    bool IsConnected() const { return mClient.IsConnected(); }
    // Selects the range in the session's display without drawing.
    void ShowRange(const OBGenericRange<int>& range);

    // The code the host's guests join with; empty on a guest and before hosting.
    std::string GetJoinCode() const;
    // The session's address and port.
    const OBNetworkAddress& GetAddress() const { return mAddress; }
    const std::string& GetUserName() const { return mUserName; }
    // The session's script; null outside a session.
    const OBSPDocument* GetDocument() const { return mDocument; }
    // The chat's new name after a clash, so that control can be handed to this participant.
    void AdoptUserName(const std::string& name) { mUserName = name; }
    // Null outside a session.
    OBCollabChatController* GetChat() const { return mChat.get(); }
    OBCollabSurroundings& Surroundings() const { return mSurroundings; }
    OBAnswer Ask(const OBQuestion& question);

private:
    bool Open(bool isHost);
    bool StartServer();
    void StopServer();
    bool ConnectAndAnnounce(const std::string& key);
    void ShareDocument();
    // False when no packet waited.
    bool TakeOnePacket();
    void ReceiveFile(const std::string& payload);
    void ReceiveTitle(const std::string& payload);
    void ReceiveRequest(const std::string& requester);
    void UpdateChatButtons();
    // Ends this participant's collaboration and then tells the user why, by a numbered string.
    void LeaveWithMessage(std::int32_t message);
    void TellLater(std::int32_t alertType, std::string message);
    void AskLater();
    // Lets go of what the last session left behind, then asks what waits.
    void Perform() override;
    // Notes first, then one control request at a time.
    void AskWaiting();
    void AskToHandOver(const std::string& requester);
    void ProcessQueued();

    OBCollabSurroundings& mSurroundings;
    std::unique_ptr<OBCollabServer> mServer;
    OBCollabClient mClient;
    std::unique_ptr<OBCollabChatController> mChat;
    OBNetworkAddress mAddress;
    bool mIsHost = false;
    std::string mUserName;
    bool mActive = false;
    bool mHasControl = false;
    OBSPDocument* mDocument = nullptr;
    OBTextDisplay* mDisplay = nullptr;
    bool mDocumentShared = false;
    // Why the last start failed, as the user is told it.
    std::string mStartFailure;
    OBSPTextCollabCommandDelegate mDelegate;
    // No autosave question interrupts a join: held from the start until the script is shared or the session ends.
    std::unique_ptr<StAutoSaveSuspender> mJoining;

    // What a session left behind goes once nothing of it is running any more.
    std::unique_ptr<OBCollabChatController> mRetiredChat;
    std::unique_ptr<OBCollabServer> mRetiredServer;
    std::deque<OBQuestion> mNotes;
    std::deque<std::string> mRequests;
    // The requester the user is being asked about.
    std::string mAskingAbout;
    std::unique_ptr<OBPeriodicActionInvoker> mLater;
    bool mAsking = false;
};
