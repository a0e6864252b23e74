// Sending a script by e-mail: the save-first question, and exactly what the mail composer is started with.
#include "Macintosh/documents/OMEmailCommandImp.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Macintosh/documents/OMDefaultMailClient.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/documents/OMSPDocumentSheets.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "platform/toolbox/LaunchServices.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/script-window/ScriptWindowEnvironment.h"
#include "tests/support/CommandEnabled.h"
#include "tests/support/ScriptedResponder.h"
#include "platform/framework/LApplication.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Kind = OBQuestion::Kind;
using EmailLaunch = std::pair<std::string, std::vector<std::string>>;

// Runs the e-mail command on a real script document while the surroundings are replaced: the
// search path, the program launcher, the desktop's mail settings and the user's answers. What
// would have been started ends up in mLaunched as a program and its arguments.
class OMEmailCommandImpTest : public ScriptWindowEnvironment {
protected:
    void SetUp() override
    {
        ScriptWindowEnvironment::SetUp();
        // The composer lies on the search path, and is recorded in place of being started.
        const char* path = std::getenv("PATH");
        mOldPath = path != nullptr ? path : "";
        // An empty file is enough, since it is looked up and must be executable but is not run.
        const std::string sender = mFolder.Write("bin/xdg-email", "");
        ::chmod(sender.c_str(), 0700);
        ::setenv("PATH", (mFolder.Path() + "bin").c_str(), 1);
        // The recorder's result is what the command sees as the launch's success, so a test can
        // feign a failure through mLaunchSucceeds. It captures this fixture and is therefore
        // removed in TearDown.
        SetLaunchRecorder([this](const std::string& program, const std::vector<std::string>& arguments) {
            mLaunched.emplace_back(program, arguments);
            return mLaunchSucceeds;
        });
        // A fixed answer makes the tests independent of the mail program set up on the machine.
        OMDefaultMailClient::SetDesktopForTesting(OMDefaultMailClient::Desktop{"thunderbird", true});
        OMSPDocumentDialogs::Install(std::make_unique<OMSPDocumentSheets>());
        mDocument = OMSPDocument::Make(&mApp, {});
    }
    void TearDown() override
    {
        // The document is closed first, while the dialogs and the recorder it might still use are
        // installed; the replacements are undone after that.
        if (mDocument != nullptr)
            mDocument->DoClose();
        OMSPDocumentDialogs::Install(nullptr);
        OMDefaultMailClient::SetDesktopForTesting(std::nullopt);
        SetLaunchRecorder({});
        ::setenv("PATH", mOldPath.c_str(), 1);
        ScriptWindowEnvironment::TearDown();
    }

    std::string SaveAs(const std::string& name)
    {
        const std::string path = mFolder.Path() + name;
        EXPECT_TRUE(mDocument->SaveAs(OBFileSpec(path)));
        return path;
    }
    // Changes the text in memory and marks the document modified, which leaves the file on disk
    // one step behind.
    void Change() { mDocument->GetSPDocument()->GetSPText()->InsertText("More.", OBRangeSpec(0), false, false); mDocument->SetModified(true); }
    bool Enabled() { return IsCommandEnabled(*mDocument, kCmdEmail); }
    // Sends the command without asking for its status, so Enabled has to be checked separately.
    void Send() { mDocument->ObeyCommand(kCmdEmail, nullptr); }

    TemporaryFolder mFolder;
    std::string mOldPath;
    std::vector<EmailLaunch> mLaunched;
    bool mLaunchSucceeds = true;
    ScriptedResponder mResponder;
    LApplication mApp;
    OMSPDocument* mDocument = nullptr;
};

TEST_F(OMEmailCommandImpTest, ASavedScriptIsSentAsItsFileUnderItsName)
{
    EXPECT_FALSE(Enabled()) << "a script never saved has no file to send";
    const std::string path = SaveAs("Pilot.obx");
    EXPECT_TRUE(Enabled());
    Send();
    ASSERT_EQ(mLaunched.size(), 1u);
    // The whole argument list is compared: the subject is the bare file name, the attachment the
    // full path.
    EXPECT_EQ(mLaunched[0], (EmailLaunch{"xdg-email", {"--subject", "Pilot.obx", "--attach", path}}));
}

TEST_F(OMEmailCommandImpTest, ALineBreakInTheNameCannotStartAnotherHeader)
{
    // Both the carriage return and the line feed are dropped from the subject, giving "aBcc:
    // x.obx" as one line. The attachment path keeps them, because it has to name the file as it is
    // on disk.
    const std::string path = SaveAs("a\r\nBcc: x.obx");
    Send();
    ASSERT_EQ(mLaunched.size(), 1u);
    EXPECT_EQ(mLaunched[0].second, (std::vector<std::string>{"--subject", "aBcc: x.obx", "--attach", path}));
}

TEST_F(OMEmailCommandImpTest, AModifiedScriptIsSavedSentAsLastSavedOrNotSentAsTheUserAnswers)
{
    const std::string path = SaveAs("Pilot.obx");
    // The bytes of the first save, compared later to tell whether an answer wrote the file.
    const std::string saved = TemporaryFolder::Read(path);

    Change();
    mResponder.Then(Kind::Alert, OBAnswer::kCancel);
    Send();
    EXPECT_EQ(mResponder.LastAsked().mMessage, "Would you like to save this script before sending it?");
    EXPECT_EQ(mResponder.LastAsked().mExplanation, "If you do not save, the last saved version will be sent.");
    EXPECT_EQ(mResponder.LastAsked().mOKText, "Save");
    EXPECT_TRUE(mLaunched.empty());

    // The third button sends without saving: a launch is recorded, but the file keeps its old
    // bytes and the document stays modified.
    mResponder.Then(Kind::Alert, OBAnswer::kOther);
    Send();
    EXPECT_EQ(mLaunched.size(), 1u);
    EXPECT_TRUE(mDocument->IsModified());
    EXPECT_EQ(TemporaryFolder::Read(path), saved);

    // The document is still modified from the answer before, so the question comes again. This
    // time the file is rewritten and the modified mark cleared before the second launch.
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    Send();
    EXPECT_EQ(mLaunched.size(), 2u);
    EXPECT_FALSE(mDocument->IsModified());
    EXPECT_NE(TemporaryFolder::Read(path), saved);
}

TEST_F(OMEmailCommandImpTest, WithoutAMailHandlerOrComposerTheCommandIsDisabled)
{
    SaveAs("Pilot.obx");
    // Each case lacks one of the two things needed, first the handler's name and then the flag, so
    // neither is enough alone.
    for (const OMDefaultMailClient::Desktop& desktop : {OMDefaultMailClient::Desktop{"", true},
                                                       OMDefaultMailClient::Desktop{"thunderbird", false}}) {
        OMDefaultMailClient::SetDesktopForTesting(desktop);
        EXPECT_FALSE(Enabled()) << desktop.mailtoHandler;
        // Executed directly, past the disabled status, and still nothing may be launched.
        OMEmailCommandImp(mDocument).Execute();
    }
    EXPECT_TRUE(mLaunched.empty());
    // The handler's identifier is matched without regard to case.
    EXPECT_EQ(OMDefaultMailClient::CodeFor({"COM.APPLE.MAIL", true}), OMDefaultMailClient::kMail);
    EXPECT_EQ(OMDefaultMailClient::CodeFor({"com.microsoft.entourage", true}), OMDefaultMailClient::kEntourage);
}

TEST_F(OMEmailCommandImpTest, FailuresAreToldWithTheirCodes)
{
    const std::string path = SaveAs("Pilot.obx");
    ::setenv("PATH", (mFolder.Path() + "empty").c_str(), 1);
    // The script is unmodified, so no save question comes first and this one answer is for the
    // failure alert. The path now leads to a folder that was not created, and -43 is the toolbox
    // code for a file not found.
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    Send();
    EXPECT_EQ(mResponder.LastAsked().mMessage, "The e-mail program \"xdg-email\" is missing.");
    EXPECT_EQ(mResponder.LastAsked().mExplanation, "Error code -43.");

    ::setenv("PATH", (mFolder.Path() + "bin").c_str(), 1);
    // The composer can be found again but its launch is refused, which must give a different
    // message from a missing program.
    mLaunchSucceeds = false;
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    Send();
    EXPECT_EQ(mResponder.LastAsked().mMessage, "The email message could not be created.");

    ::unlink(path.c_str());
    EXPECT_FALSE(Enabled());
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    // With the file deleted the command is disabled, so it is executed directly to reach the
    // message for a file that vanished in the meantime.
    OMEmailCommandImp(mDocument).Execute();
    EXPECT_EQ(mResponder.LastAsked().mMessage, "The file could not be located.");
}

} // namespace
