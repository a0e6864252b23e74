// A participant of a collaboration in this process: its own script, a display over it, a chat window that
// records, dialogs filled in by the test and answers given from a script, around a session controller.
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
#include "tests/support/FakePlatformDocument.h"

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

    std::string title;
};

class CollabParticipant : public OBCollabSurroundings {
public:
    // A guest joins the session `host` runs, with the code it shows.
    CollabParticipant(std::string userName, const CollabParticipant* host) : name(std::move(userName)), mHost(host)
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

    bool RunHostDialog(OBNetworkAddress& address, std::string& userName) override
    {
        address.mHost = "127.0.0.1";
        userName = name;
        return true;
    }
    bool RunJoinDialog(OBNetworkAddress& address, std::string& joinCode, std::string& userName) override
    {
        address = mHost->controller.GetAddress();
        joinCode = mHost->controller.GetJoinCode();
        userName = name;
        return true;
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

    bool Start() { return controller.StartSession(mHost == nullptr, display.get(), document.get()); }
    // The chat window of the running session.
    RecordingChatDialog& Chat() const { return *mChat; }
    OBSPText& Text() const { return *document->GetSPText(); }

    std::string name;
    std::string version;
    // Answered in order; a question beyond them is cancelled and kept.
    std::deque<OBAnswer::Choice> answers;
    std::vector<OBQuestion> asked;
    std::vector<std::string> unscripted;
    TitledPlatformDocument platform;
    std::unique_ptr<OBSPDocument> document = std::make_unique<OBSPDocument>(&platform);
    std::unique_ptr<TestTextDisplay> display = std::make_unique<TestTextDisplay>(*document->GetSPText());
    OBCollabController controller{*this};

private:
    const CollabParticipant* mHost;
    RecordingChatDialog* mChat = nullptr;
};
