/*
 * Checks that a spelling manager answers from the text it was given and copes with having none.
 * Each watcher registers with the notification center for one text, so an invalidation sent
 * through the manager can be seen to reach that text's observers and not those of another.
 */
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"

#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/spelling/OBSpellingInvalidateRangeMessage.h"
#include "tests/TxeText/Common/SingleTextFixture.h"

#include <climits>
#include <vector>

namespace {

// Hears the invalidations of one text, as that text's checkers do.
class InvalidationWatcher : public OBObserver {
public:
    explicit InvalidationWatcher(OBTxeText& text) : mText(text)
    {
        const OBSubject* subject = &text;
        OBNotificationCenter::Instance().AddObserver(this, OBSpellingInvalidateRangeMessage::kName, subject);
    }
    ~InvalidationWatcher() override { OBNotificationCenter::Instance().RemoveObserver(this, ""); }
    void Notify(const OBNotification& notification) override
    {
        const auto* message = static_cast<const OBSpellingInvalidateRangeMessage*>(notification.GetMessage());
        // The message carries a range spec, not offsets, so it is resolved against the watched
        // text while the message is still being delivered.
        ranges.push_back(mText.RangeOf(*message->Range()));
    }
    std::vector<OBGenericRange<int>> ranges;

private:
    OBTxeText& mText;
};

using OBTxeTextSpellMgrTest = SingleTextFixture;

TEST_F(OBTxeTextSpellMgrTest, WithoutATextEveryRangeIsUnsetAndNoWordIsFound)
{
    OBTxeTextSpellMgr manager(nullptr, {});
    // A start beyond the end marks the range as unset, so it cannot be mistaken for an empty range
    // at 0.
    EXPECT_EQ(manager.GetRange(gDocumentRangeSpec), OBGenericRange<int>(INT_MAX, 0));
    EXPECT_FALSE(manager.NextWord(0).mFound);
    EXPECT_EQ(manager.Text(), nullptr);
    EXPECT_EQ(manager.DocData(), nullptr);
}

TEST_F(OBTxeTextSpellMgrTest, AnswersForItsTextAndLendsItsIgnoreLists)
{
    mText->InsertString("Fade in now", gDocumentStartSpec);
    OBTxeTextSpellMgr manager(mText.get(), {});
    EXPECT_EQ(manager.Text(), mText.get());
    EXPECT_EQ(manager.DocData(), &mText->SpellIgnoreLists());
    EXPECT_EQ(manager.GetRange(gDocumentRangeSpec), OBGenericRange<int>(0, 11));
    // Offset 4 is the blank before the word, so the search skips ahead to 5.
    const OBScannedWord word = manager.NextWord(4);
    EXPECT_TRUE(word.mFound);
    EXPECT_EQ(word.mWord, "in");
    EXPECT_EQ(word.mStart, 5);
    EXPECT_EQ(manager.CharAt(1), 'a');
    // Far past the 11 characters of the text, the answer is a blank instead of a failure.
    EXPECT_EQ(manager.CharAt(99), ' ');
}

TEST_F(OBTxeTextSpellMgrTest, InvalidatingReachesTheCheckersOfItsTextOnly)
{
    mText->InsertString("one two", gDocumentStartSpec);
    OBTxeText other(nullptr, nullptr);
    InvalidationWatcher mine(*mText);
    InvalidationWatcher theirs(other);
    OBTxeTextSpellMgr(mText.get(), {}).InvalidateRange(OBRangeSpec(4, 7), false);
    // No dispatch comes between the call and this check: the message has arrived by the time
    // InvalidateRange returns.
    EXPECT_EQ(mine.ranges, (std::vector<OBGenericRange<int>>{{4, 7}}));
    EXPECT_TRUE(theirs.ranges.empty());
}

} // namespace
