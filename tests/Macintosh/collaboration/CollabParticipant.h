// Participants of a collaboration in this process, and the user around a session controller.
#pragma once

#include "Common/collab-session/OBCollabChatController.h"
#include "Common/collab-session/OBCollabChatDialog.h"
#include "Common/collab-session/OBCollabController.h"
#include "Common/collab-session/OBCollabSurroundings.h"
#include "Common/collaboration/OBCollabFactory.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "tests/Common/TestTextDisplay.h"
#include "tests/Macintosh/collaboration/CollabPeers.h"
#include "tests/support/FakePlatformDocument.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class RecordingChatDialog : public OBCollabChatDialog {
public:
    using OBCollabChatDialog::OBCollabChatDialog;

    void Show(bool isGuest, const std::string& address, const std::string& port) override
    {
        guest = isGuest;
        title = "Host: " + address + ":" + port;
    }
    void AppendText(const std::string& text) override { transcript.push_back(text); }
    std::string TakeEntryText() override { return std::exchange(entry, std::string()); }
    void DisableEntry() override { entryDisabled = true; }
    void UpdateButtons() override { ++buttonUpdates; }

    bool guest = false;
    std::string title;
    std::vector<std::string> transcript;
    std::string userList;
    std::string entry;
    bool entryDisabled = false;
    int buttonUpdates = 0;

protected:
    void SetUserListText(const std::string& text) override { userList = text; }
};

class TitledPlatformDocument : public FakePlatformDocument {
public:
    void SetTitle(const std::string& newTitle) override { title = newTitle; }
    OBWindowState GetWindowState() const override { return windowState; }
    void SetWindowState(const OBWindowState& state) override { windowState = state; }

    std::string title;
    OBWindowState windowState;
};

// The user around a session controller: dialogs filled in by the test (a guest joins the session `host` runs, with
// the code it shows), a chat window that records, and answers given from a script.
class CollabUser : public OBCollabSurroundings {
public:
    CollabUser(std::string userName, const OBCollabController* host) : name(std::move(userName)), joinHost(host) {}

    bool RunHostDialog(OBNetworkAddress& address, std::string& userName) override
    {
        address.mHost = hostAddress;
        address.mPort = hostPort;
        userName = name;
        return confirms;
    }
    bool RunJoinDialog(OBNetworkAddress& address, std::string& joinCode, std::string& userName) override
    {
        address = joinHost->GetAddress();
        joinCode = joinHost->GetJoinCode() + codeSuffix;
        userName = name;
        return confirms;
    }
    std::unique_ptr<OBCollabChatDialog> CreateChatDialog(OBCollabChatController& chat) override
    {
        auto dialog = std::make_unique<RecordingChatDialog>(chat);
        mChat = dialog.get();
        return dialog;
    }
    std::string GetLocalAddressText() override { return "127.0.0.1"; }
    std::string GetVersionText() override
    {
        return version.empty() ? OBCollabFactory::Instance()->GetVersionText() : version;
    }
    OBAnswer Ask(const OBQuestion& question) override
    {
        asked.push_back(question);
        OBAnswer answer;
        if (answers.empty()) {
            unscripted.push_back(question.mMessage);
            return answer;
        }
        answer.mChoice = answers.front();
        answers.pop_front();
        return answer;
    }

    bool WaitFor(const std::function<bool()>& done) override { return RunUntil(done); }

    // The chat window of the running session.
    RecordingChatDialog& Chat() const { return *mChat; }

    std::string name;
    std::string version;
    const OBCollabController* joinHost;
    // What the host dialog asks for; port 0 lets the system choose.
    std::string hostAddress = "127.0.0.1";
    std::int32_t hostPort = 0;
    // Typed after the host's code, to get it wrong.
    std::string codeSuffix;
    // False: the dialogs are cancelled.
    bool confirms = true;
    // Answered in order; a question beyond them is cancelled and kept.
    std::deque<OBAnswer::Choice> answers;
    std::vector<OBQuestion> asked;
    std::vector<std::string> unscripted;

private:
    RecordingChatDialog* mChat = nullptr;
};

// A participant of a collaboration in this process: its own script and a display over it, around a session
// controller.
class CollabParticipant : public CollabUser {
public:
    CollabParticipant(std::string userName, const CollabParticipant* host)
        : CollabUser(std::move(userName), host ? &host->controller : nullptr), mIsHost(host == nullptr)
    {
        document->ObserveTexts();
    }
    // The script goes first, as when its window closes.
    ~CollabParticipant() override { CloseScript(); }

    void CloseScript()
    {
        display.reset();
        document.reset();
    }

    bool Start() { return controller.StartSession(mIsHost, display.get(), document.get()); }
    OBSPText& Text() const { return *document->GetSPText(); }

    TitledPlatformDocument platform;
    std::unique_ptr<OBSPDocument> document = std::make_unique<OBSPDocument>(&platform);
    std::unique_ptr<TestTextDisplay> display = std::make_unique<TestTextDisplay>(*document->GetSPText());
    OBCollabController controller{*this};

private:
    bool mIsHost;
};
