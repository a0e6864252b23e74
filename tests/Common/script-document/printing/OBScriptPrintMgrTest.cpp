// The print command of a script: its print dialog, then the format assistant as the print options ask.
#include "Common/script-document/printing/OBScriptPrintMgr.h"
#include "Common/script-text/OBSPText.h"

#include "Common/script-document/OBFormatAssistantFactory.h"
#include "Common/proofreading/OBFormatAssistantOptionsDialog.h"
#include "Common/script-document/OBPreScanDialog.h"
#include "Common/reports/OBPrintOptions.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/strings/OBStringResource.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

namespace {

// The user's answer to the pre-scan question.
struct PreScanAnswer {
    bool confirmed = false;
    bool stopAsking = false;
    bool stopRunning = false;
};

class ScriptedPreScan : public OBPreScanDialogImp {
public:
    // The answer is copied, but the counter is a reference into the assistant, so the count
    // survives after the dialog is destroyed.
    ScriptedPreScan(PreScanAnswer answer, int& shown) : mAnswer(answer), mShown(shown) {}
    bool Run() override
    {
        ++mShown;
        return mAnswer.confirmed;
    }
    // The two boxes are reported whatever Run returned, so a test can pair a ticked box with a
    // declined question.
    bool GetStopAsking() const override { return mAnswer.stopAsking; }
    bool GetStopRunning() const override { return mAnswer.stopRunning; }

private:
    PreScanAnswer mAnswer;
    int& mShown;
};

// Its assistant finds problems (stopping the print) when told to, and counts its checks.
class ScriptedAssistant : public OBFormatAssistantFactory {
public:
    void ShowPanel() override {}
    // Printing never edits the options.
    std::unique_ptr<OBFormatAssistantOptionsDialogImp> MakeOptionsDialog() override { return nullptr; }
    std::unique_ptr<OBPreScanDialogImp> MakePreScanDialog() override
    {
        // The answer is taken when the dialog is made, so a test must set mPreScan before
        // printing.
        return std::make_unique<ScriptedPreScan>(mPreScan, mPreScansShown);
    }
    bool CheckBeforePrinting(OBSPText&) override
    {
        ++mChecks;
        // True lets the print go on and false stops it, hence the negation.
        return !mFindsProblems;
    }

    PreScanAnswer mPreScan;
    bool mFindsProblems = false;
    int mPreScansShown = 0;
    int mChecks = 0;
};

// Counts the jobs it would have printed.
class CountingPrintMgr : public OBScriptPrintMgr {
public:
    using OBScriptPrintMgr::OBScriptPrintMgr;
    int mPrinted = 0;

protected:
    // Always true, as the count is at least 1 after the increment, so a job that gets this far
    // counts as a success.
    bool DoPrint() override { return ++mPrinted > 0; }
};

class OBScriptPrintMgrTest : public SPDocumentFixture {
protected:
    void SetUp() override
    {
        SPDocumentFixture::SetUp();
        // Replaces whatever preferences factory is installed. The new one's pointer is not kept
        // here; TearDown deletes it through Instance().
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
    }
    void TearDown() override
    {
        // The assistant goes before the base class tears down. From here on the mAssistant
        // reference must not be used.
        mAssistantOwned.reset();
        delete OBPreferencesFactory::Instance();
        SPDocumentFixture::TearDown();
    }

    // Whether a job was printed after the print dialog was accepted.
    bool Print()
    {
        mUser.Then(OBQuestion::Kind::Print, OBAnswer::kOK);
        // Each call makes its own manager, so its count starts at 0 and equals 1 only if this
        // print went through.
        CountingPrintMgr manager(mDocument->GetPrintSpec(), *mDocument);
        manager.Print(0);
        return manager.mPrinted == 1;
    }
    static void SetAssistant(bool run, bool ask)
    {
        OBPrintOptions::SetRunFormatAssistant(run);
        OBPrintOptions::SetRunFormatAssistantAsk(ask);
    }

    TemporaryFolder mTemporary;
    ScriptedResponder mUser;
    std::unique_ptr<ScriptedAssistant> mAssistantOwned = std::make_unique<ScriptedAssistant>();
    // Refers to the object owned by the member above, so the two must stay declared in this order.
    ScriptedAssistant& mAssistant = *mAssistantOwned;
};

TEST_F(OBScriptPrintMgrTest, ACancelledPrintDialogPrintsNothingAndAsksNoMore)
{
    mUser.Then(OBQuestion::Kind::Print, OBAnswer::kCancel);
    CountingPrintMgr manager(mDocument->GetPrintSpec(), *mDocument);
    // The print dialog comes first, and cancelling it ends the command before the assistant is
    // consulted.
    EXPECT_FALSE(manager.Print(0));
    EXPECT_EQ(manager.mPrinted, 0);
    EXPECT_EQ(mAssistant.mPreScansShown, 0);
    EXPECT_EQ(mAssistant.mChecks, 0);
}

TEST_F(OBScriptPrintMgrTest, WithTheAssistantOffNoPreScanShowsAndTheScriptPrints)
{
    // The ask option is on but has no effect while the assistant itself is off.
    SetAssistant(false, true);
    EXPECT_TRUE(Print());
    EXPECT_EQ(mAssistant.mPreScansShown, 0);
    EXPECT_EQ(mAssistant.mChecks, 0);
}

TEST_F(OBScriptPrintMgrTest, WithoutAskingTheAssistantChecksAtOnceAndItsAnswerDecides)
{
    SetAssistant(true, false);
    EXPECT_TRUE(Print());
    mAssistant.mFindsProblems = true;
    EXPECT_FALSE(Print());
    EXPECT_EQ(mAssistant.mPreScansShown, 0);
    // Both prints are counted: the first check passes, while the second finds problems and stops
    // the job.
    EXPECT_EQ(mAssistant.mChecks, 2);
}

TEST_F(OBScriptPrintMgrTest, ThePreScanQuestionRunsTheCheckOnlyWhenConfirmedAndKeepsItsBoxesEitherWay)
{
    // The first case confirms, so the check runs. The second declines but ticks stopAsking, which
    // is stored all the same: asking goes off while the assistant stays on. The third declines
    // with no box ticked and changes nothing.
    const struct {
        PreScanAnswer answer;
        int checks;
        bool runAfter;
        bool askAfter;
    } cases[] = {
        {{true, false, false}, 1, true, true},
        {{false, true, false}, 0, true, false},
        {{false, false, false}, 0, true, true},
    };
    for (const auto& test : cases) {
        // Set anew for each case, because the second case turns asking off and the third would
        // then show no question.
        SetAssistant(true, true);
        mAssistant.mPreScan = test.answer;
        mAssistant.mChecks = 0;
        mAssistant.mFindsProblems = true;
        // The assistant always finds problems here, so a job prints exactly when no check was
        // made.
        EXPECT_EQ(Print(), test.checks == 0);
        EXPECT_EQ(mAssistant.mChecks, test.checks);
        EXPECT_EQ(OBPrintOptions::GetRunFormatAssistant(), test.runAfter);
        EXPECT_EQ(OBPrintOptions::GetRunFormatAssistantAsk(), test.askAfter);
    }
    // This counter is not reset inside the loop, so it adds up to one question for each case.
    EXPECT_EQ(mAssistant.mPreScansShown, 3);
}

TEST_F(OBScriptPrintMgrTest, StoppingTheAssistantInThePreScanTurnsItOffAndSaysSoOnce)
{
    SetAssistant(true, true);
    mAssistant.mPreScan = {false, false, true};
    // Answers are queued in the order they are needed: the print dialog first, then the alert that
    // the assistant was turned off.
    mUser.Then(OBQuestion::Kind::Print, OBAnswer::kOK).Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    CountingPrintMgr manager(mDocument->GetPrintSpec(), *mDocument);
    // Turning the assistant off does not cancel the print under way.
    EXPECT_TRUE(manager.Print(0));
    EXPECT_EQ(mUser.LastAsked().mMessage, OBStringResource(OBScriptPrintMgr::kAssistantTurnedOffString).GetString());
    // Makes sure the comparison above was not between two empty strings.
    EXPECT_FALSE(mUser.LastAsked().mMessage.empty());
    EXPECT_FALSE(OBPrintOptions::GetRunFormatAssistant());

    // The next print neither asks nor checks.
    EXPECT_TRUE(Print());
    // Two print dialogs and one alert over both prints, so the notice is not repeated.
    EXPECT_EQ(mUser.Asked().size(), 3u);
    EXPECT_EQ(mAssistant.mPreScansShown, 1);
    EXPECT_EQ(mAssistant.mChecks, 0);
}

} // namespace
