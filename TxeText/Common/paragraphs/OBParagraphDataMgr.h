// The paragraph runs of one text, in text order, moved with every insertion and deletion.
//
// Invariant: once brought up to date by TextChanged, runs do not overlap; neighbours may touch. Every lookup
// scans from the first run. A run handed out stays valid until runs are next inserted or removed.
#pragma once

#include "TxeText/Common/paragraphs/OBAbstractParagraphDataMgr.h"
#include "TxeText/Common/paragraphs/OBAbstractParagraphRun.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

template <class T> class OBParagraphDataMgr : public OBAbstractParagraphDataMgr {
public:
    void TextChanged(std::int32_t offset, std::int32_t delta) override
    {
        if (mRuns.empty())
            return;
        if (delta > 0)
            Inserted(offset, delta);
        else
            Deleted(offset, offset - delta);
    }

    std::int16_t FindRunIndex(std::int32_t offset, bool afterEnd) const override
    {
        if (mRuns.empty())
            return -1;
        const std::size_t index = afterEnd ? CountEndingBy(offset) : CountStartingBy(offset);
        const std::int64_t found = afterEnd ? static_cast<std::int64_t>(index) : static_cast<std::int64_t>(index) - 1;
        return found > std::numeric_limits<std::int16_t>::max() ? -1 : static_cast<std::int16_t>(found);
    }

    void SetRunAt(const OBAbstractParagraphRun& run, std::int32_t offset) override
    {
        OBAbstractParagraphRun* inserted = InsertRunAt(offset);
        inserted->AssignFrom(run);
        inserted->SetRange(ParagraphAt(offset));
    }

    OBAbstractParagraphRun* InsertRunAt(std::int32_t offset) override
    {
        return &*mRuns.insert(mRuns.begin() + static_cast<std::ptrdiff_t>(CountEndingBy(offset)), T());
    }

    OBAbstractParagraphRun* FindRunAt(std::int32_t offset) override
    {
        auto holds = [offset](const T& run) {
            const auto range = run.GetRange();
            return range.mStart <= offset && (run.IsEmptyRange() || offset < range.mEnd);
        };
        const auto found = std::find_if(mRuns.rbegin(), mRuns.rend(), holds);
        return found == mRuns.rend() ? nullptr : &*found;
    }

    OBAbstractParagraphRun* RunAt(std::int32_t index) override
    {
        if (index < 0 || static_cast<std::size_t>(index) >= mRuns.size())
            return nullptr;
        return &mRuns[static_cast<std::size_t>(index)];
    }

    std::size_t RunCount() const { return mRuns.size(); }

protected:
    std::vector<T> mRuns;

private:
    std::size_t CountEndingBy(std::int32_t offset) const
    {
        std::size_t count = 0;
        while (count < mRuns.size() && mRuns[count].GetRange().mEnd <= offset)
            ++count;
        return count;
    }

    std::size_t CountStartingBy(std::int32_t offset) const
    {
        std::size_t count = 0;
        while (count < mRuns.size() && mRuns[count].GetRange().mStart <= offset)
            ++count;
        return count;
    }

    // A run whose paragraph received the characters inside grows with it; one whose characters all follow the
    // insertion moves with them, so that a break typed at a paragraph's very start carries the run down with its
    // text; later runs only move.
    void Inserted(std::int32_t offset, std::int32_t delta)
    {
        auto receives = [offset](const T& run) {
            const auto range = run.GetRange();
            return range.mEnd > offset || (run.IsEmptyRange() && range.mStart == offset);
        };
        auto changed = std::find_if(mRuns.begin(), mRuns.end(), receives);
        if (changed == mRuns.end())
            changed = std::prev(mRuns.end());
        const std::int32_t start = changed->GetRange().mStart;
        if (changed->IsEmptyRange() || start < offset || changed->GetRange().mEnd <= offset) {
            FitToParagraph(*changed, start);
            changed->TextChanged(delta, offset);
        } else {
            CarryDown(*changed, start + delta);
        }
        for (auto later = std::next(changed); later != mRuns.end(); ++later) {
            const auto range = later->GetRange();
            later->SetRange({range.mStart + delta, range.mEnd + delta});
        }
    }

    // The run's first character now stands at the offset; characters that the paragraph holding it has before it,
    // inserted or joined, count as inserted at the paragraph's start.
    void CarryDown(T& run, std::int32_t firstCharacter)
    {
        FitToParagraph(run, firstCharacter);
        const std::int32_t paragraphStart = run.GetRange().mStart;
        if (paragraphStart < firstCharacter)
            run.TextChanged(firstCharacter - paragraphStart, paragraphStart);
    }

    // Runs of paragraphs deleted whole go, and so do those of paragraphs whose start alone was deleted: what is left
    // of such a paragraph joins the one before and takes its format. The others are fitted to the paragraphs their
    // starts fall in, and of runs that end up on one paragraph the first keeps it.
    void Deleted(std::int32_t start, std::int32_t end)
    {
        std::erase_if(mRuns, [start, end](const T& run) {
            const auto range = run.GetRange();
            return !run.IsEmptyRange() &&
                   ((start <= range.mStart && range.mEnd <= end) || (start < range.mStart && range.mStart < end));
        });
        for (T& run : mRuns) {
            const auto range = run.GetRange();
            // Only a run whose own characters the deletion begins among loses any; another may join the paragraph
            // before, behind its characters.
            if (range.mStart <= start && start < range.mEnd) {
                FitToParagraph(run, range.mStart);
                run.TextChanged(start - end, start);
            } else {
                CarryDown(run, MapPositionThroughDeletion(range.mStart, {start, end}));
            }
        }
        const auto duplicates = std::unique(mRuns.begin(), mRuns.end(),
                                            [](const T& first, const T& second) { return first.GetRange() == second.GetRange(); });
        mRuns.erase(duplicates, mRuns.end());
    }

    void FitToParagraph(T& run, std::int32_t offset) const { run.SetRange(ParagraphAt(offset)); }
};
