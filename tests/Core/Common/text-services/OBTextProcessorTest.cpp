/*
 * Checks how background work on a text is queued, ordered and cut into passes. Edits to the
 * in-memory text reach its processors through a registry shared by the whole program, and each
 * processor queues the changed range. Perform runs one pass and hands ranges to ProcessRange,
 * where the recording subclass notes them. Tests therefore edit or queue first, call Perform, and
 * then take the recorded ranges.
 */
#include "Core/Common/text-services/OBTextProcessor.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextProcessorRegistry.h"
#include "tests/support/MemoryText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Range = OBGenericRange<int>;
using Ranges = std::vector<Range>;

class RecordingProcessor : public OBTextProcessor {
public:
    explicit RecordingProcessor(MemoryText& text) : OBTextProcessor(&text, Registration::Registered)
    {
        // A disabled processor reports no work and performs none, so the tests need it switched
        // on.
        SetEnabled(true);
    }

    // Empties the record as well, so each check sees only the passes since the last one.
    Ranges TakeProcessed() { return std::exchange(mProcessed, {}); }
    // Runs inside a pass, which lets a test edit the text or report changes while processing is
    // under way.
    std::function<void(const Range&)> mOnRange;
    using OBTextProcessor::AddChangedSpan;
    using OBTextProcessor::SetVisibleOnly;

protected:
    void ProcessRange(const Range& range, std::vector<Range>&) override
    {
        mProcessed.push_back(range);
        if (mOnRange)
            mOnRange(range);
    }

private:
    Ranges mProcessed;
};

class OBTextProcessorTest : public testing::Test {
protected:
    // Declared before the processor, which is given its address: the text is built first and
    // destroyed last.
    MemoryText text{std::string(1000, 'x')};
    RecordingProcessor processor{text};
};

} // namespace

TEST_F(OBTextProcessorTest, TypingQueuesTheEditGrownByTwoAheadOfOtherWork)
{
    processor.Queue({0, 20}, OBTextProcessor::Urgency::Pending);
    text.ReplaceText("y", OBRangeSpec(10), false, false);
    processor.Perform();
    // The inserted character occupies {10, 11}, and two more on each side make {8, 13}. It gets a
    // pass of its own ahead of the pending range queued earlier.
    EXPECT_EQ(processor.TakeProcessed(), (Ranges{{8, 13}}));
    processor.Perform();
    // The insertion also lengthened the waiting range by one, and the part already processed is
    // not cut out of it.
    EXPECT_EQ(processor.TakeProcessed(), (Ranges{{0, 21}}));
    EXPECT_FALSE(processor.HasPendingWork());
}

TEST_F(OBTextProcessorTest, APassProcessesAtMostTheBudget)
{
    processor.Queue({0, 1000}, OBTextProcessor::Urgency::Pending);
    processor.Perform();
    // One pass takes 600 characters; the rest stays queued for the next one.
    EXPECT_EQ(processor.TakeProcessed(), (Ranges{{0, 600}}));
    EXPECT_TRUE(processor.HasPendingWork());
    processor.Perform();
    EXPECT_EQ(processor.TakeProcessed(), (Ranges{{600, 1000}}));
    EXPECT_FALSE(processor.HasPendingWork());
}

TEST_F(OBTextProcessorTest, DeletingEverythingQueuesNothing)
{
    text.DeleteText(OBDocumentRangeSpec());
    // Growing the edit by two must stop at the text's ends, and in an empty text nothing is left
    // to queue.
    EXPECT_FALSE(processor.HasPendingWork());
    processor.Perform();
    EXPECT_TRUE(processor.TakeProcessed().empty());
}

TEST_F(OBTextProcessorTest, EditsMadeWhileProcessingAreNotQueuedAgain)
{
    // The insertion lies beyond the range being processed, so it would show up as new work if it
    // were queued. A processor that edits the text would then keep itself busy for ever.
    processor.mOnRange = [&](const Range& range) { text.ReplaceText("mark", OBRangeSpec(range.mEnd + 5), false, false); };
    processor.Queue({0, 10}, OBTextProcessor::Urgency::Pending);
    processor.Perform();
    EXPECT_EQ(processor.TakeProcessed(), (Ranges{{0, 10}}));
    EXPECT_FALSE(processor.HasPendingWork());
}

TEST_F(OBTextProcessorTest, QueuedWorkFollowsEditsBeforeIt)
{
    processor.Queue({100, 110}, OBTextProcessor::Urgency::Pending);
    processor.Perform();
    processor.TakeProcessed();
    processor.Queue({500, 510}, OBTextProcessor::Urgency::Pending);
    text.DeleteText(OBRangeSpec(0, 50));
    processor.Perform(); // the deletion's caret, (0, 2)
    processor.Perform();
    // The deletion of 50 characters in front moves the queued range from 500 to 450. The deletion
    // itself is an empty range at 0, which can only grow to the right.
    EXPECT_EQ(processor.TakeProcessed(), (Ranges{{0, 2}, {450, 460}}));
}

TEST_F(OBTextProcessorTest, InvisibleEditsWaitWithTheRest)
{
    text.SetVisible({0, 100});
    text.ReplaceText("y", OBRangeSpec(500), false, false);
    // Work outside the visible part is kept but not reported as pending, so nothing is run for it
    // yet.
    EXPECT_FALSE(processor.HasPendingWork());
    processor.Perform();
    EXPECT_TRUE(processor.TakeProcessed().empty());

    processor.Queue({0, 10}, OBTextProcessor::Urgency::Pending);
    processor.Perform();
    EXPECT_EQ(processor.TakeProcessed(), (Ranges{{0, 10}}));
    text.SetVisible({400, 600});
    // Changing the visible part is enough to release the waiting edit; no new edit or Queue call
    // is needed.
    EXPECT_TRUE(processor.HasPendingWork());
    processor.Perform();
    EXPECT_EQ(processor.TakeProcessed(), (Ranges{{498, 503}}));
}

TEST_F(OBTextProcessorTest, ProcessorsForAllTextsWorkOnInvisibleTextToo)
{
    text.SetVisible({0, 100});
    processor.SetVisibleOnly(false);
    processor.Queue({500, 510}, OBTextProcessor::Urgency::Pending);
    EXPECT_TRUE(processor.HasPendingWork());
    processor.Perform();
    EXPECT_EQ(processor.TakeProcessed(), (Ranges{{500, 510}}));
}

TEST_F(OBTextProcessorTest, VisibleChangesRedrawTheViewOnce)
{
    text.SetVisible({0, 100});
    // Reports two separate spans in one pass; the view is still invalidated only once, after they
    // have been gathered.
    processor.mOnRange = [&](const Range& range) {
        processor.AddChangedSpan({range.mStart, range.mStart + 1});
        processor.AddChangedSpan({range.mEnd - 1, range.mEnd});
    };
    processor.Queue({50, 60}, OBTextProcessor::Urgency::Pending);
    processor.Perform();
    EXPECT_EQ(text.InvalidationCount(), 1);

    processor.SetVisibleOnly(false);
    processor.Queue({500, 510}, OBTextProcessor::Urgency::Pending);
    processor.Perform();
    // The count is a running total, so it staying at 1 means that changes outside the visible part
    // caused no redraw.
    EXPECT_EQ(text.InvalidationCount(), 1);
}

TEST_F(OBTextProcessorTest, NothingRunsWhileDisabledOrWhileTheRegistryIsPaused)
{
    processor.Queue({0, 10}, OBTextProcessor::Urgency::Pending);
    processor.SetEnabled(false);
    // Disabling hides the queued range without discarding it; it is processed at the end of this
    // test.
    EXPECT_FALSE(processor.HasPendingWork());
    processor.Perform();
    processor.SetEnabled(true);
    OBTextProcessorRegistry::Instance().SetEnabled(false);
    processor.Perform();
    EXPECT_TRUE(processor.TakeProcessed().empty());
    // The registry outlives this test, so leaving it paused would stop the processors of later
    // tests.
    OBTextProcessorRegistry::Instance().SetEnabled(true);
    processor.Perform();
    EXPECT_EQ(processor.TakeProcessed(), (Ranges{{0, 10}}));
}

TEST(OBTextProcessorRegistry, ReachesOnlyTheProcessorsOfTheChangedText)
{
    MemoryText first(std::string(100, 'a'));
    MemoryText second(std::string(100, 'b'));
    RecordingProcessor one(first);
    RecordingProcessor two(second);
    // Queues the whole second text, while the change reported next concerns only the first: one
    // character at 40, grown by two on each side to {38, 43}.
    OBTextProcessorRegistry::Instance().InvalidateAll(&second);
    OBTextProcessorRegistry::Instance().TextChanged(&first, 40, 1);
    one.Perform();
    two.Perform();
    EXPECT_EQ(one.TakeProcessed(), (Ranges{{38, 43}}));
    EXPECT_EQ(two.TakeProcessed(), (Ranges{{0, 100}}));
}

TEST(OBTextProcessorRegistry, ADestroyedProcessorHearsNothingMore)
{
    MemoryText text("abcdef");
    { RecordingProcessor gone(text); }
    // The processor in the braces above is already destroyed. It has to have left the registry by
    // then, or the edit below would be passed to a dead object.
    RecordingProcessor kept(text);
    text.ReplaceText("x", OBRangeSpec(2), false, false);
    kept.Perform();
    EXPECT_EQ(kept.TakeProcessed(), (Ranges{{0, 5}}));
}
