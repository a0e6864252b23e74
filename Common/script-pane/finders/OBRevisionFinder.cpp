/*
 * Steps through the changes of one revision set, joining pieces that touch into one range.
 * GoToNextOrPrevious picks the set and the starting point, and RevisionItems looks up the nearest
 * revised run and the nearest deletion mark, lets Pick choose between them and grows the result
 * while the next item adjoins it. Nothing is kept between calls: each step starts from the
 * selection.
 */
#include "Common/script-pane/finders/OBRevisionFinder.h"

#include "Common/script-text/revisions/OBDeletionMgr.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/paragraphs/OBStyleRunIterator.h"

#include <algorithm>
#include <optional>

namespace {

using Range = OBGenericRange<int>;

constexpr std::int32_t kRevisionFoundPlacement = 1;
constexpr std::int32_t kAnyRevision = -1;

// The stretches of one revision set (of any, for kAnyRevision): revised style runs, and deletion marks, which are
// empty ranges at the place of the deleted text.
class RevisionItems {
public:
    RevisionItems(OBSPText& text, std::int32_t key) : mText(text), mKey(key) {}

    // The items touching one another from the first after the position, or before it, taken as one range.
    std::optional<Range> FindNext(std::int32_t position)
    {
        std::optional<Range> found = NextItem(position);
        if (!found)
            return found;
        // With a mark at 20 and runs 20 to 25 and 25 to 30, a search from 10 finds the mark first,
        // then takes in both runs and gives 20 to 30; a next item at 40 ends the loop.
        for (std::optional<Range> item = NextItem(found->mEnd); item && item->mStart <= found->mEnd &&
                                                                item->mStart != 0;
             item = NextItem(found->mEnd))
            found->mEnd = item->mEnd;
        return found;
    }
    std::optional<Range> FindPrevious(std::int32_t position)
    {
        std::optional<Range> found = PreviousItem(position);
        if (!found)
            return found;
        // The mirror case: with runs 20 to 30 and 30 to 40 and a mark at 40, a search back from 50
        // starts at the mark and grows to 20 to 40.
        for (std::optional<Range> item = PreviousItem(found->mStart); item && item->mEnd >= found->mStart &&
                                                                      item->mEnd != 0;
             item = PreviousItem(found->mStart))
            found->mStart = item->mStart;
        return found;
    }

private:
    bool Matches(std::int32_t revisionID) const
    {
        // An id of 0 counts as no revision, so even kAnyRevision passes over it.
        return mKey == kAnyRevision ? revisionID != 0 : revisionID == mKey;
    }

    std::optional<Range> NextItem(std::int32_t position)
    {
        // Forward the earlier start wins; on a tie the mark.
        return Pick(NextRevisedRun(position), NextDeletionMark(position),
                    [](const Range& run, const Range& mark) { return run.mStart < mark.mStart; });
    }
    std::optional<Range> PreviousItem(std::int32_t position)
    {
        // Backward the later end wins, and on a tie again the mark, which lets the run before it
        // be joined next.
        return Pick(PreviousRevisedRun(position), PreviousDeletionMark(position),
                    [](const Range& run, const Range& mark) { return run.mEnd > mark.mEnd; });
    }
    template <class RunWins>
    static std::optional<Range> Pick(const std::optional<Range>& run, const std::optional<Range>& mark,
                                     RunWins runWins)
    {
        // With one candidate missing the other is taken; with both missing the result is empty.
        if (!run || !mark)
            return run ? run : mark;
        return runWins(*run, *mark) ? run : mark;
    }

    std::optional<Range> NextRevisedRun(std::int32_t position)
    {
        OBStyleRunIterator runs(mText, OBRangeSpec(position, mText.TextLength()));
        for (OBStyleRunRef run = runs.Next(); run.IsValid(); run = runs.Next())
            if (Matches(run.StyleClass()))
                return run.Range();
        return std::nullopt;
    }
    // The matching run keeps its own start.
    std::optional<Range> PreviousRevisedRun(std::int32_t position)
    {
        OBStyleRunIterator runs(mText, OBRangeSpec(0, position));
        for (OBStyleRunRef run = runs.Previous(); run.IsValid(); run = runs.Previous())
            if (Matches(run.StyleClass()))
                return run.Range();
        return std::nullopt;
    }
    std::optional<Range> NextDeletionMark(std::int32_t position)
    {
        const auto& marks = mText.DeletionMgr().GetRuns();
        // The offset must lie beyond the position, so a caret already on a mark moves on to
        // another. Taking the first match as the nearest relies on the marks being in order of
        // offset.
        const auto found = std::find_if(marks.begin(), marks.end(), [&](const OBDeletionRun& mark) {
            return mark.GetOffset() > position && mark.GetOffset() <= mText.TextLength() &&
                   Matches(mark.GetRevisionID());
        });
        return found == marks.end() ? std::nullopt : std::optional<Range>({found->GetOffset(), found->GetOffset()});
    }
    // A mark at the text's start counts as none.
    std::optional<Range> PreviousDeletionMark(std::int32_t position)
    {
        const auto& marks = mText.DeletionMgr().GetRuns();
        // Walking from the back gives the nearest earlier mark under the same ordering.
        const auto found = std::find_if(marks.rbegin(), marks.rend(), [&](const OBDeletionRun& mark) {
            return mark.GetOffset() < position && Matches(mark.GetRevisionID());
        });
        if (found == marks.rend() || found->GetOffset() == 0)
            return std::nullopt;
        return Range{found->GetOffset(), found->GetOffset()};
    }

    OBSPText& mText;
    std::int32_t mKey;
};

} // namespace

void OBRevisionFinder::GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string& setName)
{
    OBSPText* text = ScriptTextOf(display);
    if (text == nullptr)
        return;
    OBRevisionMgr& revisions = text->Data().Data().mRevisionMgr;
    // An empty name means the current set; when there is none, or the name is unknown, nothing
    // moves.
    const OBRevisionObject* set = setName.empty() ? revisions.CurrentRevision() : revisions.FindRevisionByName(setName);
    if (set == nullptr)
        return;
    RevisionItems items(*text, set->GetID());
    const Range selection = text->RangeOf(gSelectionRangeSpec);
    // Searching outward from the selection's edges skips the stretch just shown: with 20 to 30
    // selected, next starts at 30 and previous at 20.
    if (const std::optional<Range> found =
            previous ? items.FindPrevious(selection.mStart) : items.FindNext(selection.mEnd))
        ShowFound(display, *found, kRevisionFoundPlacement);
}
