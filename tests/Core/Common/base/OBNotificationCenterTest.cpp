/*
 * Posts notifications through a center and counts what a recording observer hears. Registrations
 * match on name and sender, where null stands for any sender on either side. Post delivers at
 * once, while PostDeferred queues name and sender pairs until Perform. Observers may add, remove,
 * post or throw during a delivery, and the center must stay consistent through it.
 */
#include "Core/Common/base/OBNotificationCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Records what it hears and runs an optional reaction inside the delivery.
struct RecordingObserver : OBObserver {
    void Notify(const OBNotification& notification) override
    {
        // Recorded before the reaction runs, so a delivery counts even when the reaction throws.
        heard.push_back(notification.GetName());
        if (reaction)
            reaction(notification);
    }
    std::vector<std::string> heard;
    std::function<void(const OBNotification&)> reaction;
};

// Gives each test a fresh center and observer. The integers serve only as distinct sender
// addresses.
class OBNotificationCenterTest : public testing::Test {
protected:
    OBNotificationCenter center;
    RecordingObserver observer;
    int a = 0, b = 0, c = 0;
};

TEST_F(OBNotificationCenterTest, MatchesSenderOrAnySender)
{
    center.AddObserver(&observer, "Text Changed", &a);
    center.AddObserver(&observer, "Text Changed", &b);
    const struct {
        const void* sender;
        std::size_t calls;
    } cases[] = {{&a, 1}, {nullptr, 2}, {&c, 0}};
    // A post from a matches one registration, a post without a sender matches both, and c matches
    // neither.
    for (const auto& test : cases) {
        observer.heard.clear();
        center.Post("Text Changed", test.sender);
        EXPECT_EQ(observer.heard.size(), test.calls);
    }
    observer.heard.clear();
    center.Post("Other", &a);
    EXPECT_TRUE(observer.heard.empty());
}

TEST_F(OBNotificationCenterTest, AnySenderReplacesAndCoversParticularSenders)
{
    center.AddObserver(&observer, "Text Changed", &a);
    // The any-sender registration replaces the one for a, and the later one for b adds nothing.
    // Were they kept side by side, the post below would be heard three times.
    center.AddObserver(&observer, "Text Changed", nullptr);
    center.AddObserver(&observer, "Text Changed", &b);
    center.Post("Text Changed", nullptr);
    EXPECT_EQ(observer.heard.size(), 1u);
    center.Post("Text Changed", &c);
    EXPECT_EQ(observer.heard.size(), 2u);
}

TEST_F(OBNotificationCenterTest, RemovalByNameOrAll)
{
    center.AddObserver(&observer, "One", nullptr);
    center.AddObserver(&observer, "Two", &a);
    center.RemoveObserver(&observer, "One");
    center.Post("One", nullptr);
    // The registration is for a particular sender, yet a post without one still reaches it.
    center.Post("Two", nullptr);
    EXPECT_EQ(observer.heard, std::vector<std::string>{"Two"});
    // An empty name removes the observer from every name.
    center.RemoveObserver(&observer, "");
    center.Post("Two", nullptr);
    EXPECT_EQ(observer.heard.size(), 1u);
}

TEST_F(OBNotificationCenterTest, ChangesDuringDeliveryWaitForItsEnd)
{
    RecordingObserver late;
    // Adds one observer, removes the running one and posts again, all within one delivery.
    observer.reaction = [&](const OBNotification& notification) {
        // Keeps a nested delivery, should one arrive, from running the changes again.
        if (notification.GetName() != "Go")
            return;
        center.AddObserver(&late, "Go", nullptr);
        center.RemoveObserver(&observer, "");
        center.Post("Nested", nullptr);
    };
    center.AddObserver(&observer, "Go", nullptr);
    center.AddObserver(&observer, "Nested", nullptr);
    center.Post("Go", nullptr);
    // Removal asked: nothing more of this delivery, nested posts included.
    EXPECT_EQ(observer.heard, std::vector<std::string>{"Go"});
    EXPECT_TRUE(late.heard.empty());
    center.Post("Go", nullptr);
    EXPECT_EQ(observer.heard.size(), 1u);
    // The addition took effect once the first delivery ended, so late hears only the second post.
    EXPECT_EQ(late.heard.size(), 1u);
}

TEST_F(OBNotificationCenterTest, ThrowingObserverLeavesCenterUsable)
{
    observer.reaction = [&](const OBNotification&) {
        // The removal is asked for before the throw, so it has to be carried out although the
        // delivery ends by exception.
        center.RemoveObserver(&observer, "");
        throw std::runtime_error("observer failed");
    };
    center.AddObserver(&observer, "Go", nullptr);
    EXPECT_THROW(center.Post("Go", nullptr), std::runtime_error);

    RecordingObserver later;
    center.AddObserver(&later, "Go", nullptr);
    center.Post("Go", nullptr);
    // Had the center still believed a delivery was running, this addition would have stayed
    // waiting and nothing would be heard.
    EXPECT_EQ(later.heard.size(), 1u);
    EXPECT_EQ(observer.heard.size(), 1u);
}

TEST_F(OBNotificationCenterTest, DeferredPostsCollapseAndCancel)
{
    center.AddObserver(&observer, "Changed", nullptr);
    center.AddObserver(&observer, "Gone", nullptr);
    // Three posts of the same name and sender collapse into one. The post from b is a separate
    // pair, so Perform delivers two.
    for (int i = 0; i < 3; ++i)
        center.PostDeferred("Changed", &a);
    center.PostDeferred("Changed", &b);
    center.PostDeferred("Gone", &a);
    center.CancelDeferred("Gone", &a);
    // Cancelling a pair that was never queued has no effect.
    center.CancelDeferred("Never", &a);
    EXPECT_TRUE(center.HasPendingWork());
    EXPECT_TRUE(observer.heard.empty());
    center.Perform();
    EXPECT_EQ(observer.heard, (std::vector<std::string>{"Changed", "Changed"}));
    EXPECT_FALSE(center.HasPendingWork());
}

TEST_F(OBNotificationCenterTest, DeferralsDuringPostingWaitForNextTick)
{
    // Each delivery defers another post. If Perform also took those up, it would never finish.
    observer.reaction = [&](const OBNotification&) { center.PostDeferred("Changed", &a); };
    center.AddObserver(&observer, "Changed", nullptr);
    center.PostDeferred("Changed", &b);
    center.Perform();
    EXPECT_EQ(observer.heard.size(), 1u);
    EXPECT_TRUE(center.HasPendingWork());
}

TEST_F(OBNotificationCenterTest, FailedDeferredPostKeepsTheRest)
{
    // Deferred pairs go out in sender order, so the first sender's failure comes first.
    int senders[2] = {};
    observer.reaction = [&](const OBNotification& notification) {
        if (notification.GetSender() == &senders[0])
            throw std::runtime_error("observer failed");
    };
    center.AddObserver(&observer, "Changed", nullptr);
    // Queued against sender order on purpose: the failing sender is posted second but still goes
    // out first.
    center.PostDeferred("Changed", &senders[1]);
    center.PostDeferred("Changed", &senders[0]);
    EXPECT_THROW(center.Perform(), std::runtime_error);
    // Only the failing delivery was heard; the exception left Perform before the other pair was
    // sent.
    EXPECT_EQ(observer.heard.size(), 1u);
    observer.reaction = nullptr;
    center.Perform();
    // The second Perform sends just the remaining pair. The failed one is not tried again, or the
    // count would be 3.
    EXPECT_EQ(observer.heard.size(), 2u);
    EXPECT_FALSE(center.HasPendingWork());
}

TEST(OBNotificationTest, NameWithoutMessageIsEmpty)
{
    // A null message must give an empty name rather than be dereferenced.
    EXPECT_EQ(OBNotification(nullptr, nullptr).GetName(), "");
}

} // namespace
