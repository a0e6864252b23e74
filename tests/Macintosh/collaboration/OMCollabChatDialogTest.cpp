// The program's chat window in a session of two over 127.0.0.1: its buttons, the holder's mark, the transcript,
// Return in the entry, and leaving by the close box.
#include "tests/Macintosh/collaboration/CollabDialogDriver.h"
#include "tests/Macintosh/collaboration/CollabParticipant.h"
#include "tests/Macintosh/collaboration/CollabSessionFixture.h"

#include "Core/Common/strings/OBStringResource.h"
#include "Macintosh/collaboration/OMCollabChatDialog.h"
#include "Macintosh/collaboration/OMCollabFactory.h"
#include "tests/support/ScriptedResponder.h"

#include <QWidget>

#include <memory>

namespace {

// A participant whose chat window is the program's.
class WindowedParticipant : public CollabParticipant {
public:
    using CollabParticipant::CollabParticipant;

    // The caller owns the dialog; window keeps a borrowed pointer, taken before ownership moves
    // out.
    std::unique_ptr<OBCollabChatDialog> CreateChatDialog(OBCollabChatController& chat) override
    {
        auto dialog = std::make_unique<OMCollabChatDialog>(chat);
        window = dialog.get();
        return dialog;
    }

    std::string TextOf(SInt32 id) const { return OMCEditText(window->GetControl(id).GetControlRef()).GetText(); }
    bool Enabled(SInt32 id) const { return window->GetControl(id).IsEnabled(); }
    bool Visible(SInt32 id) const { return window->GetControl(id).IsVisible(); }

    // Null until CreateChatDialog has run, so TextOf, Enabled and Visible must not be called
    // earlier; in these tests it is set once Start has returned.
    OMCollabChatDialog* window = nullptr;
};

// Each test gets a host, Hal, and a guest, Ann. Questions are answered from a participant's
// answers queue, so a test queues the reply before the command that raises the question.
class OMCollabChatDialogTest : public CollabSessionFixture {
protected:
    void SetUp() override
    {
        CollabSessionFixture::SetUp();
        host = std::make_unique<WindowedParticipant>("Hal", nullptr);
        // The host comes first because the guest's constructor takes its pointer; TearDown resets
        // the two in reverse order.
        guest = std::make_unique<WindowedParticipant>("Ann", host.get());
    }
    void TearDown() override
    {
        // A question that was put without a scripted answer fails the test here. The message is
        // built only when the check fails, so front() is not reached on an empty list.
        for (WindowedParticipant* each : {host.get(), guest.get()})
            EXPECT_TRUE(each->unscripted.empty()) << each->name << " was asked " << each->unscripted.front();
        guest.reset();
        host.reset();
        CollabSessionFixture::TearDown();
    }
    // Brings both sides to a shared script. A failed ASSERT returns from this helper only, so the
    // calling test is marked failed but runs on.
    void JoinAndStart()
    {
        ASSERT_TRUE(host->Start());
        ASSERT_TRUE(guest->Start());
        // The join reaches each window in its own time, so both lists are awaited before the host
        // starts sharing.
        ASSERT_TRUE(Settle([&] { return host->window->Users().size() == 2 && guest->window->Users().size() == 2; }));
        host->answers.push_back(OBAnswer::kOK);
        CollabDialogDriver::Command(*host->window, OBCollabChatDialog::kStart);
        ASSERT_TRUE(Settle([&] { return guest->controller.IsDocumentShared(); }));
    }
    // Adds nothing between the pieces: Line(209, "Ann", 205) is string 209, then Ann, then string
    // 205, so the spacing must come from the strings.
    static std::string Line(std::int32_t prefix, const std::string& name, std::int32_t what)
    {
        return OBStringResource(prefix).GetString() + name + OBStringResource(what).GetString();
    }

    // Members are built in this order and destroyed in reverse, so setAside is in place before the
    // new factory is made and goes after the participants.
    const StSingletonSetAside<OBCollabFactory> setAside;
    OMCollabFactory& factory = *new OMCollabFactory;
    ScriptedResponder user;
    std::unique_ptr<WindowedParticipant> host;
    std::unique_ptr<WindowedParticipant> guest;
};

TEST_F(OMCollabChatDialogTest, StartAndAskForControlFollowTheSessionAndTheHolderIsMarked)
{
    ASSERT_TRUE(host->Start());
    const std::string code = host->controller.GetJoinCode();
    EXPECT_EQ(host->TextOf(OMCollabChatDialog::kJoinCodeID), code);
    EXPECT_TRUE(host->Visible(OMCollabChatDialog::kJoinCodeID));
    EXPECT_TRUE(host->Enabled(OMCollabChatDialog::kStartID));
    EXPECT_FALSE(host->Enabled(OMCollabChatDialog::kControlID));
    ASSERT_TRUE(guest->Start());
    // The whole list is compared: one name to a line, with the star after whoever holds control,
    // at first the host.
    ASSERT_TRUE(Settle([&] { return guest->TextOf(OMCollabChatDialog::kUserListID) == "Ann\nHal*\n"; }));
    EXPECT_FALSE(guest->Visible(OMCollabChatDialog::kStartID));
    EXPECT_FALSE(guest->Visible(OMCollabChatDialog::kJoinCodeID));
    // Being without control is not enough to ask for it; the button stays off until the script is
    // shared.
    EXPECT_FALSE(guest->Enabled(OMCollabChatDialog::kControlID));

    host->answers.push_back(OBAnswer::kOK);
    CollabDialogDriver::Command(*host->window, OBCollabChatDialog::kStart);
    ASSERT_TRUE(Settle([&] { return guest->controller.IsDocumentShared(); }));
    EXPECT_FALSE(host->Enabled(OMCollabChatDialog::kStartID));
    EXPECT_FALSE(host->Visible(OMCollabChatDialog::kJoinCodeID));
    EXPECT_FALSE(host->Enabled(OMCollabChatDialog::kControlID));
    EXPECT_TRUE(guest->Enabled(OMCollabChatDialog::kControlID));

    // The holder is the one asked, so the answer goes into the host's queue although the command
    // comes from the guest's window.
    host->answers.push_back(OBAnswer::kOK);
    CollabDialogDriver::Command(*guest->window, OBCollabChatDialog::kRequestControl);
    ASSERT_TRUE(Settle([&] { return guest->controller.HasControl(); }));
    // Waited for separately, since the guest's controller may have control before the host's list
    // shows it.
    ASSERT_TRUE(Settle([&] { return host->TextOf(OMCollabChatDialog::kUserListID) == "Ann*\nHal\n"; }));
    EXPECT_FALSE(guest->Enabled(OMCollabChatDialog::kControlID));
    EXPECT_TRUE(host->Enabled(OMCollabChatDialog::kControlID));
    const std::string transcript = host->TextOf(OMCollabChatDialog::kTranscriptID);
    EXPECT_NE(transcript.find(Line(209, "Ann", 205) + "\n"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find(Line(209, "Ann", 208) + "\n"), std::string::npos) << transcript;
}

// Two copies of the program on one display: each chat window opens by its own script, not both at one spot.
TEST_F(OMCollabChatDialogTest, EachChatWindowOpensBesideItsOwnScript)
{
    // The states are set before Start, which brings up the chat windows. The third number is the
    // script's right edge, 210 for the host and 260 for the guest, and each chat window has to
    // begin beyond it.
    host->platform.windowState = OBWindowState(0, {10, 20, 210, 300}, true);
    guest->platform.windowState = OBWindowState(0, {60, 30, 260, 300}, true);
    ASSERT_TRUE(host->Start());
    ASSERT_TRUE(guest->Start());
    const Rect hosts = host->window->GetBounds(kWindowStructureRgn);
    const Rect guests = guest->window->GetBounds(kWindowStructureRgn);
    EXPECT_GT(hosts.left, 210);
    EXPECT_GT(guests.left, 260);
    // Two windows both at 300 would pass the checks above, so this one is needed to tell them
    // apart.
    EXPECT_NE(hosts.left, guests.left);
}

TEST_F(OMCollabChatDialogTest, ReturnInTheEntrySendsTheLine)
{
    JoinAndStart();
    const ControlRef entry = guest->window->GetControl(OMCollabChatDialog::kEntryID).GetControlRef();
    CollabDialogDriver::Type(entry, "Hi all");
    CollabDialogDriver::Press(entry, Qt::Key_Return, Qt::NoModifier, "\r");
    // The entry is empty as soon as the key press has been handled, so there is no wait here; the
    // host's transcript needs one.
    EXPECT_EQ(guest->TextOf(OMCollabChatDialog::kEntryID), "");
    ASSERT_TRUE(Settle([&] { return host->TextOf(OMCollabChatDialog::kTranscriptID).find("Ann: Hi all\n") != std::string::npos; }));
}

TEST_F(OMCollabChatDialogTest, LeavingByTheCloseBoxAsksFirstThenEndsTheSessionAndTheWindowGoesLater)
{
    JoinAndStart();
    guest->answers.push_back(OBAnswer::kCancel);
    CollabDialogDriver::Command(*guest->window, FourCC("clos"));
    EXPECT_TRUE(guest->controller.IsActive());
    EXPECT_TRUE(guest->window->IsVisible());

    guest->answers.push_back(OBAnswer::kOK);
    // Closing the Qt widget is a second way in beside the clos command above, and it has to raise
    // the question too.
    GetWindowWidget(guest->window->GetWindowRef())->close();
    // Checked without Settle: the guest's session is over by the time close() returns, while the
    // host hears of it later.
    EXPECT_FALSE(guest->controller.IsActive());
    ASSERT_TRUE(Settle([&] { return host->TextOf(OMCollabChatDialog::kTranscriptID).find(Line(209, "Ann", 206)) != std::string::npos; }));
    EXPECT_EQ(host->TextOf(OMCollabChatDialog::kUserListID), "Hal*\n");
    // One question for the cancelled attempt and one for the confirmed attempt make two.
    EXPECT_EQ(guest->asked.size(), 2u);
}

} // namespace
