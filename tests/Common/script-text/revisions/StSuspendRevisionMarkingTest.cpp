/*
 * Tests the guard that keeps edits from being marked as revised while it is in scope. Each test
 * makes the guard in an inner block and checks the mode within and after it. A counting observer
 * shows whether the selection was posted again, which happens just when the guard itself had
 * switched marking off.
 */
#include "Common/script-text/revisions/StSuspendRevisionMarking.h"

#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "tests/Common/OBScriptFixture.h"

namespace {

class SelectionPosts : public OBObserver {
public:
    void Notify(const OBNotification&) override { ++count; }
    int count = 0;
};

class StSuspendRevisionMarkingTest : public OBScriptFixture {
protected:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        OBNotificationCenter::Instance().AddObserver(&mPosts, kSelectionChanged, nullptr);
    }
    void TearDown() override
    {
        // The notification centre is a single shared instance that outlives the test, so it must
        // let go of the observer before the fixture destroys it.
        OBNotificationCenter::Instance().RemoveObserver(&mPosts, "");
        OBScriptFixture::TearDown();
    }
    OBRevisionMgr& Revisions() { return mScript->GetText()->Data().Data().mRevisionMgr; }

    SelectionPosts mPosts;
};

TEST_F(StSuspendRevisionMarkingTest, MarkingIsOffInsideTheScopeAndOnAfterItWithTheCaretReapplied)
{
    Revisions().SetRevisionMode(true);
    {
        const StSuspendRevisionMarking guard(*mScript);
        EXPECT_FALSE(Revisions().GetRevisionMode());
        EXPECT_EQ(mPosts.count, 0);
    }
    EXPECT_TRUE(Revisions().GetRevisionMode());
    EXPECT_EQ(mPosts.count, 1);
}

TEST_F(StSuspendRevisionMarkingTest, MarkingLeftOffIsNotTheGuardsToTouch)
{
    {
        const StSuspendRevisionMarking guard(*mScript);
        EXPECT_FALSE(Revisions().GetRevisionMode());
        // Switched on by the edits themselves: not the guard's to undo.
        Revisions().SetRevisionMode(true);
    }
    EXPECT_TRUE(Revisions().GetRevisionMode());
    EXPECT_EQ(mPosts.count, 0);
}

} // namespace
