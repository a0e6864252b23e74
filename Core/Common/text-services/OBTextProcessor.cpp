/*
 * Runs one bounded pass per Perform: the priority region is taken if it has ranges, else the
 * pending one, its ranges are clipped and handed to the subclass's ProcessRange, and the part done
 * is subtracted from the region. Edits arrive through TextChanged, which shifts both regions
 * before it queues the edited place as priority. mBusy ties the two together: during a pass Queue
 * ignores requests, but the shifting still takes place.
 */
#include "Core/Common/text-services/OBTextProcessor.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextInterface.h"
#include "Core/Common/text-services/OBTextProcessorRegistry.h"

#include <algorithm>

namespace {

OBGenericRange<int> Intersection(const OBGenericRange<int>& a, const OBGenericRange<int>& b)
{
    // Takes the larger start and the smaller end: {10, 20} and {15, 40} give {15, 20}. For
    // disjoint ranges the computed end falls before the start.
    return {std::max(a.mStart, b.mStart), std::min(a.mEnd, b.mEnd)};
}

// Clears the busy flag however the pass ends, so that a failed pass does not stop the processor.
class StBusy {
public:
    explicit StBusy(bool& busy) : mBusy(busy) { mBusy = true; }
    ~StBusy() { mBusy = false; }
    StBusy(const StBusy&) = delete;
    StBusy& operator=(const StBusy&) = delete;

private:
    bool& mBusy;
};

} // namespace

OBTextProcessor::OBTextProcessor(OBTextInterface* text, Registration registration) : mText(text)
{
    if (registration == Registration::Registered)
        OBTextProcessorRegistry::Instance().Add(this);
}

OBTextProcessor::~OBTextProcessor()
{
    OBTextProcessorRegistry::Instance().Remove(this);
}

void OBTextProcessor::Perform()
{
    ProcessPending(Budget());
}

bool OBTextProcessor::HasPendingWork()
{
    if (!IsWorking())
        return false;
    const OBRangeRegion& work = WorkingRegion();
    return mVisibleOnly ? work.Overlaps(VisibleRange()) : !work.empty();
}

int OBTextProcessor::Budget()
{
    return mBudget;
}

void OBTextProcessor::ProcessPending(int budget)
{
    if (!IsWorking())
        return;
    // Chosen once, so that subtracting and requeuing below act on the region the pass took its
    // ranges from.
    OBRangeRegion& work = WorkingRegion();
    if (work.empty())
        return;

    // None marks that nothing has been processed yet; ProcessRegion compares with it to tell the
    // first range from later ones.
    OBGenericRange<int> done = OBGenericRange<int>::None();
    std::vector<OBGenericRange<int>> requeue;
    const StBusy busy(mBusy);
    const OBGenericRange<int> visible = VisibleRange();
    // A copy, because processing may edit the text and so move the stored ranges.
    const OBRangeRegion queued(work.GetRanges());
    const int processed = ProcessRegion(queued, Clip{visible, DocumentRange()}, budget, done, requeue);
    if (done != OBGenericRange<int>::None())
        work.Subtract(done);
    // Must follow the subtraction, which would otherwise remove these ranges again. They are added
    // directly because Queue ignores requests while mBusy is set.
    for (const OBGenericRange<int>& range : requeue)
        work.Add(range);
    // Nothing in the region lay inside the clip. Priority ranges left in place would keep
    // WorkingRegion from ever choosing the pending ones.
    if (processed == 0)
        DemotePriority();
    if (!mChangedSpan.IsEmpty() && visible.mStart < mChangedSpan.mEnd && visible.mEnd > mChangedSpan.mStart)
        mText->InvalidateView();
    // Reset even when no redraw was needed, so that the next pass judges its own changes alone.
    mChangedSpan = {};
}

int OBTextProcessor::ProcessRegion(const OBRangeRegion& region, const Clip& clip, int budget,
                                   OBGenericRange<int>& done, std::vector<OBGenericRange<int>>& requeue)
{
    int processed = 0;
    for (OBGenericRange<int> range : region) {
        if (processed >= budget)
            break;
        if (mVisibleOnly)
            range = Intersection(range, clip.mVisible);
        range = Intersection(range, clip.mDocument);
        if (range.IsEmpty())
            continue;
        // Cuts the range to what is left of the budget. With a budget of 600 and ranges {0, 500}
        // and {1000, 1300}, the second is cut to {1000, 1100}; done becomes {0, 1100}, and {1100,
        // 1300} stays queued.
        range.mEnd = std::min(range.mEnd, range.mStart + budget - processed);
        ProcessRange(range, requeue);
        if (done == OBGenericRange<int>::None())
            done = range;
        else
            done.mEnd = range.mEnd;
        processed += range.mEnd - range.mStart;
    }
    return processed;
}

// Edited text that is not visible waits with the rest.
void OBTextProcessor::DemotePriority()
{
    for (const OBGenericRange<int>& range : mPriority)
        mPending.Add(range);
    mPriority.Clear();
}

OBGenericRange<int> OBTextProcessor::ExpandInvalidRange(const OBGenericRange<int>& range)
{
    // May reach outside the text, as {0, 3} gives {-2, 5}; TextChanged clips the result to the
    // document.
    return {range.mStart - 2, range.mEnd + 2};
}

void OBTextProcessor::Queue(const OBGenericRange<int>& range, Urgency urgency)
{
    if (mBusy)
        return;
    (urgency == Urgency::Priority ? mPriority : mPending).Add(range);
}

void OBTextProcessor::TextChanged(int offset, int delta)
{
    OBGenericRange<int> changed(offset, offset);
    // A deletion of 4 at offset 10 comes as delta -4 and removes {10, 14} from both regions. The
    // changed range stays empty at 10, and the default expansion makes it {8, 12}.
    if (delta < 1) {
        mPending.AdjustForDeletion(offset, offset - delta);
        mPriority.AdjustForDeletion(offset, offset - delta);
    } else {
        mPending.AdjustForInsertion(offset, delta);
        mPriority.AdjustForInsertion(offset, delta);
        changed.mEnd = offset + delta;
    }
    // Queued after the adjustments because this range is already in offsets of the edited text and
    // must not be shifted.
    Queue(Intersection(DocumentRange(), ExpandInvalidRange(changed)), Urgency::Priority);
}

void OBTextProcessor::AddChangedSpan(const OBGenericRange<int>& range)
{
    // Keeps one span around all changes of a pass: {5, 8} and {20, 22} become {5, 22}.
    if (mChangedSpan.IsEmpty())
        mChangedSpan = range;
    else
        mChangedSpan = {std::min(mChangedSpan.mStart, range.mStart), std::max(mChangedSpan.mEnd, range.mEnd)};
}

OBGenericRange<int> OBTextProcessor::DocumentRange() const
{
    return mText->GetRange(OBDocumentRangeSpec());
}

OBGenericRange<int> OBTextProcessor::VisibleRange() const
{
    return mText->GetRange(OBVisibleRangeSpec());
}

OBGenericRange<int> OBTextProcessor::SelectionRange() const
{
    return mText->GetRange(OBSelectionRangeSpec());
}

bool OBTextProcessor::IsWorking() const
{
    // Either switch stops the passes without losing work, since TextChanged and Queue do not look
    // at them.
    return mEnabled && OBTextProcessorRegistry::Instance().IsEnabled();
}

OBRangeRegion& OBTextProcessor::WorkingRegion()
{
    // QueuedWork makes the same choice for subclasses, so the two must be changed together.
    return mPriority.empty() ? mPending : mPriority;
}
