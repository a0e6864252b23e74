/*
 * Drives the autosave manager through simulated minutes and checks when it saves, asks, tells or
 * stays quiet. The fixture supplies preferences held in memory, a scripted user and a list of fake
 * documents that the manager fetches through a callback. Seconds moves the hand clock in
 * one-second steps, and the tests then look at the documents, the questions asked and the
 * manager's own counter. Answers have to be scripted before the time passes in which the question
 * comes up.
 */
#include "Core/Common/documents/OBAutoSaveMgr.h"
#include "Core/Common/base/OBApp.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "tests/support/HandClockTest.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/ServicesOnlyApp.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Kind = OBQuestion::Kind;

class FakeDocument : public OBAutoSaveMgr::Document {
public:
    explicit FakeDocument(std::string name) : mName(std::move(name)) {}
    std::string GetName() const override { return mName; }
    bool IsModified() const override { return mModified; }
    void Save() override
    {
        // Counted before the failure is thrown, so a failed save is an attempt too, and mModified
        // stays true.
        ++mSaveAttempts;
        if (mFails)
            throw OBFileException("disk full");
        mModified = false;
    }
    void SaveStarting(const std::string& status) override { mStatus = status; }

    std::string mName;
    bool mModified = true;
    bool mFails = false;
    int mSaveAttempts = 0;
    std::string mStatus;
};

OBAnswer AutosaveAnswer(OBAnswer::Choice choice, bool dontAsk, bool turnOff)
{
    OBAnswer answer;
    answer.mChoice = choice;
    answer.mDontAskAgain = dontAsk;
    answer.mTurnOff = turnOff;
    return answer;
}

// Starts each test with empty preferences, one modified document named Pilot and a user who acted
// just now. A test makes its own manager, after any change to the preferences or documents it
// should start from.
class OBAutoSaveMgrTest : public HandClockTest {
protected:
    void SetUp() override
    {
        HandClockTest::SetUp();
        // The old store goes before the new one is made. mPrefs only looks into the store;
        // TearDown deletes it through Instance().
        delete OBPrefsDataStore::Instance();
        mPrefs = new MemoryPrefs;
        // Reads the clock, so it has to follow the base SetUp.
        UserActsNow();
    }
    void TearDown() override { delete OBPrefsDataStore::Instance(); }

    std::unique_ptr<OBAutoSaveMgr> MakeManager(bool ask)
    {
        // Builds the list afresh on each call, because adding to mDocuments can move its elements
        // and leave earlier pointers dangling.
        auto manager = std::make_unique<OBAutoSaveMgr>([this] {
            std::vector<OBAutoSaveMgr::Document*> list;
            for (FakeDocument& document : mDocuments)
                list.push_back(&document);
            return list;
        });
        // Set after construction, so the argument wins over an ask setting read from the
        // preferences.
        manager->SetAskFirst(ask);
        return manager;
    }
    void UserActsNow() { OBEvent::SetLastActionTicks(OBClock::Current()); }
    // One second at a time, so that every tick of the manager's timer runs.
    void Seconds(int count, bool typing = false)
    {
        for (int i = 0; i < count; ++i) {
            // Acting before each step keeps the idle time at no more than one second while the
            // interval runs on.
            if (typing)
                UserActsNow();
            Advance(1s);
        }
    }

    MemoryPrefs* mPrefs = nullptr;
    ScriptedResponder mResponder;
    std::vector<FakeDocument> mDocuments{FakeDocument("Pilot")};
};

TEST_F(OBAutoSaveMgrTest, OnlyTheListedIntervalsAreTakenWithFifteenTheDefault)
{
    auto manager = MakeManager(false);
    EXPECT_EQ(manager->GetInterval(), 15);
    for (std::int32_t minutes : {3, 5, 10, 15, 30, 60}) {
        manager->SetInterval(minutes);
        EXPECT_EQ(manager->GetInterval(), minutes);
    }
    // None of these is in the list, so the 60 left by the loop above must survive each of them.
    for (std::int32_t minutes : {7, 0, -5, 20, 90}) {
        manager->SetInterval(minutes);
        EXPECT_EQ(manager->GetInterval(), 60) << minutes;
    }
}

TEST_F(OBAutoSaveMgrTest, SettingsAreStoredAsBoolLongBoolUnderTheirKey)
{
    {
        auto manager = MakeManager(false);
        manager->SetInterval(30);
        manager->SetEnabled(false);
    }
    // Frame length 8, then enabled, minutes, ask.
    const std::vector<std::uint8_t> expected = {0, 0, 0, 8, 0, 0, 0, 0, 0, 30, 0, 0};
    // Two bytes of 0 for disabled, four holding 30 and two of 0 for not asking: 2 + 4 + 2 makes
    // the 8 of the frame length.
    EXPECT_EQ(mPrefs->mBytes["AutO"], expected);
    auto reread = MakeManager(true);
    EXPECT_EQ(reread->GetInterval(), 30);
    EXPECT_FALSE(reread->IsEnabled());
}

TEST_F(OBAutoSaveMgrTest, AStoredIntervalOutsideTheSetLeavesTheDefault)
{
    // Enabled is 1 and the minutes are 20, which is not a listed interval. Only the interval falls
    // back to 15; the enabled flag beside it is still taken.
    mPrefs->mBytes["AutO"] = {0, 0, 0, 8, 0, 1, 0, 0, 0, 20, 0, 0};
    auto manager = MakeManager(false);
    EXPECT_EQ(manager->GetInterval(), 15);
    EXPECT_TRUE(manager->IsEnabled());
}

TEST_F(OBAutoSaveMgrTest, WithoutAskingSavesAtTheFirstTickAfterTheInterval)
{
    auto manager = MakeManager(false);
    // The default of 15 minutes is 900 seconds. The tick that reaches 900 does not save yet; the
    // one after it does.
    Seconds(900);
    EXPECT_EQ(mDocuments[0].mSaveAttempts, 0);
    Seconds(1);
    EXPECT_EQ(mDocuments[0].mSaveAttempts, 1);
    EXPECT_FALSE(mDocuments[0].IsModified());
    EXPECT_EQ(mDocuments[0].mStatus, "Saving \xD2Pilot\xD3");
}

TEST_F(OBAutoSaveMgrTest, AskingWaitsUntilTheUserHasBeenIdleFiveSeconds)
{
    auto manager = MakeManager(true);
    mResponder.Then(Kind::AutosaveQuestion, AutosaveAnswer(OBAnswer::kOK, false, false));
    // The interval is over after 900 seconds, but the typing holds the question back. Five quiet
    // seconds are still too few; the sixth brings the question, and OK saves.
    Seconds(960, true);
    UserActsNow();
    Seconds(5);
    EXPECT_EQ(mDocuments[0].mSaveAttempts, 0);
    Seconds(1);
    EXPECT_EQ(mDocuments[0].mSaveAttempts, 1);
    EXPECT_EQ(mResponder.LastAsked().mMessage, "Save the changes to the document \"Pilot\"?");
    EXPECT_EQ(mResponder.LastAsked().mTitle, "Autosave");
}

TEST_F(OBAutoSaveMgrTest, TurningItOffTellsTheUserAndStopsTheCounter)
{
    auto manager = MakeManager(true);
    mResponder.Then(Kind::AutosaveQuestion, AutosaveAnswer(OBAnswer::kOK, true, true)).Then(Kind::Alert, OBAnswer::kOK);
    manager->SetInterval(3);
    // Three minutes are 180 seconds and nobody has typed since SetUp, so the question falls well
    // within the 200.
    Seconds(200);
    EXPECT_FALSE(manager->IsEnabled());
    // Not asking again means nothing once autosave is off.
    EXPECT_TRUE(manager->GetAskFirst());
    EXPECT_EQ(mResponder.LastAsked().mMessage, "Autosave is now off. You can turn it on again in Preferences.");
    const std::uint32_t counted = manager->GetSeconds();
    Seconds(10);
    EXPECT_EQ(manager->GetSeconds(), counted);
}

TEST_F(OBAutoSaveMgrTest, ManyDocumentsAreAskedAboutTogether)
{
    mDocuments.emplace_back("Second");
    auto manager = MakeManager(true);
    mResponder.Then(Kind::AutosaveQuestion, AutosaveAnswer(OBAnswer::kCancel, false, false));
    manager->SetInterval(3);
    Seconds(200);
    EXPECT_EQ(mResponder.LastAsked().mMessage, "2 documents have changes that are not saved. Save them now?");
    EXPECT_EQ(mResponder.LastAsked().mOKText, "Save All");
    EXPECT_EQ(mDocuments[0].mSaveAttempts + mDocuments[1].mSaveAttempts, 0);
    // Cancel restarts the count as a save would: of the 200 seconds only those since the question,
    // asked soon after 180, remain.
    EXPECT_LT(manager->GetSeconds(), 30u);
}

TEST_F(OBAutoSaveMgrTest, NoModifiedDocumentRestartsTheCounterWithoutAQuestion)
{
    mDocuments[0].mModified = false;
    auto manager = MakeManager(true);
    manager->SetInterval(3);
    Seconds(200);
    // Nothing was scripted, and nothing may be asked when there is nothing to save.
    EXPECT_TRUE(mResponder.Asked().empty());
    EXPECT_LT(manager->GetSeconds(), 30u);
}

TEST_F(OBAutoSaveMgrTest, AShorterIntervalThatHasPassedSavesAtTheNextTick)
{
    auto manager = MakeManager(false);
    manager->SetInterval(30);
    // 1201 seconds are counted against an interval of 1800. Choosing 5 minutes cuts the count to
    // 300, exactly the new interval, so the save waits for one more tick.
    Seconds(20 * 60 + 1);
    manager->SetInterval(5);
    EXPECT_EQ(manager->GetSeconds(), 300u);
    Seconds(1);
    EXPECT_EQ(mDocuments[0].mSaveAttempts, 1);
}

TEST_F(OBAutoSaveMgrTest, AFailedSaveIsToldOnceAndTheDocumentStaysModified)
{
    mDocuments[0].mFails = true;
    auto manager = MakeManager(false);
    manager->SetInterval(3);
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    // Far enough past 180 seconds for the first attempt, and far too short for a second.
    Seconds(3 * 60 + 10);
    EXPECT_EQ(mDocuments[0].mSaveAttempts, 1);
    EXPECT_TRUE(mDocuments[0].IsModified());
    EXPECT_EQ(mResponder.LastAsked().mMessage,
              "\xD2Pilot\xD3 could not be saved automatically and still has unsaved changes. Save it yourself to "
              "keep them.");
    EXPECT_EQ(mResponder.LastAsked().mExplanation, "disk full");
    // The next attempt fails the same way and says nothing more; a success ends the streak.
    Seconds(3 * 60);
    // A single Alert answer was scripted for both failures. The third round succeeds, and the
    // final count of one question proves the second failure was silent.
    EXPECT_EQ(mDocuments[0].mSaveAttempts, 2);
    mDocuments[0].mFails = false;
    Seconds(3 * 60);
    EXPECT_FALSE(mDocuments[0].IsModified());
    EXPECT_EQ(mResponder.Asked().size(), 1u);
}

TEST_F(OBAutoSaveMgrTest, NothingStartsWhileTheUserIsBusyOrItIsSuspended)
{
    auto manager = MakeManager(false);
    manager->SetInterval(3);
    mResponder.SetBusy(true);
    Seconds(200);
    EXPECT_EQ(mDocuments[0].mSaveAttempts, 0);
    mResponder.SetBusy(false);
    {
        StAutoSaveSuspender outer(*manager);
        StAutoSaveSuspender inner(*manager);
        // The 200 busy seconds have already used up the interval, so the save is overdue and only
        // the two guards hold it back. Once both are gone, the next tick makes it.
        Seconds(5);
    }
    EXPECT_EQ(mDocuments[0].mSaveAttempts, 0);
    Seconds(1);
    EXPECT_EQ(mDocuments[0].mSaveAttempts, 1);
}

TEST_F(OBAutoSaveMgrTest, TheApplicationsManagerIsSuspendedByTheOutermostGuard)
{
    // Without an argument the guard looks for the application's manager, and must put up with
    // there being none.
    EXPECT_NO_THROW(StAutoSaveSuspender{});

    // The font substitutions the application starts go with it.
    const StSingletonSetAside<OBFontMappingMgr> substitutions;
    ServicesOnlyApp app;
    app.Start();
    const OBAutoSaveMgr& manager = *app.GetAutoSaveMgr();
    {
        const StAutoSaveSuspender outer;
        {
            const StAutoSaveSuspender inner;
        }
        // The inner guard has ended, yet its end must not lift the suspension the outer one still
        // holds.
        EXPECT_TRUE(manager.IsSuspended());
    }
    EXPECT_FALSE(manager.IsSuspended());
}

} // namespace
