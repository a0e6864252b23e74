/*
 * Keeps the list of runs that records where a script's locked pages start and derives each page's
 * label from it. A run carries a position, a lock level (0 for a plain number, higher for letters
 * such as 12A) and an index within that level. Locking or adding pages puts runs in, numbers them
 * and then stores their labels through FreezeLabels, so that later changes to the list do not
 * alter them. Edits of the text move the runs through ShiftRuns, which joins the labels of pages
 * left empty. Lookups walk the list from its start and rely on rising positions.
 */
#include "Common/script-text/pagination/OBLockedPageMgr.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <limits>

namespace {
using Layout = OBLockedPageText::Layout;

// Closes the stored list. It belongs to the stream alone: Write appends it to a copy and Read
// takes it off, so no lookup meets its negative position.
OBPageRun EndMarker()
{
    return {-555, -1, -1, ""};
}

// A, B, ... Z, then AA, AB, ... as spreadsheet columns do, so no page is labelled past the alphabet.
std::string Letters(std::int32_t index)
{
    std::string letters;
    // The rest counts from one: index 25 gives Z, while index 26 starts at 27, gives A, leaves 1
    // and puts a second A in front. The 64 bits keep the added one from overflowing at the largest
    // index.
    for (std::int64_t rest = std::int64_t{index} + 1; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return letters;
}

// "12" and "13" give "12-13"; "12-13" and "14" give "12-14".
std::string JoinLabels(const std::string& first, const std::string& second)
{
    const auto dash = second.find('-');
    // Only the outer ends survive, so "12" and "13-14" also give "12-14".
    return first.substr(0, first.find('-')) + "-" + (dash == std::string::npos ? second : second.substr(dash + 1));
}

// -1 when the label does not begin with a digit.
std::int64_t LeadingNumber(const std::string& label)
{
    if (label.empty() || !std::isdigit(static_cast<unsigned char>(label[0])))
        return -1;
    std::int64_t number = 0;
    const auto result = std::from_chars(label.data(), label.data() + label.size(), number);
    // The number stays 0 when it does not fit, so the largest value stands in and PageForLabel
    // looks past the ordinary pages instead of stopping at the first.
    return result.ec == std::errc::result_out_of_range ? std::numeric_limits<std::int64_t>::max() : number;
}

bool EqualIgnoringCase(const std::string& first, const std::string& second)
{
    return std::equal(first.begin(), first.end(), second.begin(), second.end(), [](char one, char other) {
        return std::tolower(static_cast<unsigned char>(one)) == std::tolower(static_cast<unsigned char>(other));
    });
}
} // namespace

void OBLockedPageMgr::Read(OBIStream& stream)
{
    OBStreamObjectVector<OBPageRun> stored(mRuns);
    stream.ReadObject(stored);
    if (!mRuns.empty() && mRuns.back().SameAs(EndMarker()))
        mRuns.pop_back();
}

void OBLockedPageMgr::Write(OBOStream& stream) const
{
    std::vector<OBPageRun> written = mRuns;
    // An empty list goes out without the marker. Read copes, as it drops the last run only when
    // that matches.
    if (!written.empty())
        written.push_back(EndMarker());
    stream.WriteObject(OBStreamObjectVector<OBPageRun>(std::as_const(written)));
}

// Takes the runs just read into use, all or none: unplaced ones are dropped first, and if the rest
// are not sound the whole list is cleared and the pages count as unlocked.
bool OBLockedPageMgr::AcceptReadRuns(std::int32_t textLength)
{
    std::erase_if(mRuns, [](const OBPageRun& run) { return !run.IsPlaced(); });
    if (!AreSound(textLength)) {
        mRuns.clear();
        return false;
    }
    FreezeLabels();
    return true;
}

// The first run must start the text at level 0, positions must rise strictly, and a level may
// exceed the one before by one at most: 0, 1, 2, 0 passes, 0, 2 does not. RunLabel's climb to a
// level 0 run depends on this.
bool OBLockedPageMgr::AreSound(std::int32_t textLength) const
{
    for (std::size_t index = 0; index < mRuns.size(); ++index) {
        const OBPageRun& run = mRuns[index];
        if (!run.IsNumbered() || run.GetPosition() > textLength)
            return false;
        if (index == 0 && (run.GetPosition() != 0 || run.GetLockLevel() != 0))
            return false;
        if (index > 0 && (run.GetPosition() <= mRuns[index - 1].GetPosition() ||
                          run.GetLockLevel() > mRuns[index - 1].GetLockLevel() + 1))
            return false;
    }
    return true;
}

void OBLockedPageMgr::SetRuns(std::vector<OBPageRun> runs)
{
    mRuns = std::move(runs);
    FreezeLabels();
}

// The first run start that lies after `after` and inside the range, whose end is excluded, or -1.
// The run at index 0 is passed over, as it has no page before it.
std::int32_t OBLockedPageMgr::NextBoundary(std::int32_t after, OBGenericRange<std::int32_t> range) const
{
    for (std::size_t index = 1; index < mRuns.size(); ++index) {
        const std::int32_t start = mRuns[index].GetPosition();
        if (!mRuns[index].IsPlaced() || start <= after)
            continue;
        if (start >= range.mEnd)
            return -1;
        if (start >= range.mStart)
            return start;
    }
    return -1;
}

std::string OBLockedPageMgr::PageLabelAt(std::int32_t position, Layout layout)
{
    if (mRuns.empty())
        return {};
    return PageLabelOfRun(RunHolding(position), position, layout);
}

// The label of the page at a position that the run holds. On the run's own page it is the run's
// label, stretched to a range over unplaced runs that follow; pages further on are labelled by
// their distance from the run.
std::string OBLockedPageMgr::PageLabelOfRun(std::size_t index, std::int32_t position, Layout layout)
{
    const OBPageRun& run = mRuns[index];
    const std::size_t next = NextPlacedRun(index);
    const std::int32_t first = Text().FirstPageNumber();
    const std::int32_t runPage = Text().PageOfOffset(run.GetPosition(), layout);
    const std::int32_t pagesAfter = Text().PageOfOffset(position, layout) - runPage;
    if (pagesAfter <= 0) {
        // Several locked pages emptied at the start of the text.
        if (runPage == 0 && index > 0)
            return std::to_string(first) + "-" + std::to_string(first + static_cast<std::int32_t>(next) - 1);
        const std::string label = RunLabel(index);
        return next > index + 1 ? label + "-" + RunLabel(next - 1) : label;
    }
    // After the last run pages just count on: with first page number 1 and level index 4, two
    // pages later is 7.
    if (next == mRuns.size())
        return std::to_string(first + run.GetLevelIndex() + pagesAfter);
    // Between locked pages the extra ones take letters: two pages after 12 is 12B. Each later
    // group of locked pages already lettered under this run adds an "a" in front, giving 12aB, so
    // the two stay distinct.
    return RunLabel(index) + std::string(CountLaterRuns(index, run.GetLockLevel() + 1, 0), 'a') +
           Letters(pagesAfter - 1);
}

// A stored label wins. Otherwise the label is built from its end, climbing from the run to the
// nearest earlier run of a lower level until level 0 gives the number: index 11 at level 0, then
// index 0 at level 1, gives 12A.
std::string OBLockedPageMgr::RunLabel(std::size_t index) const
{
    if (!mRuns[index].GetPageNumber().empty())
        return mRuns[index].GetPageNumber();
    std::string label;
    for (std::size_t at = index;;) {
        const OBPageRun& run = mRuns[at];
        if (run.GetLockLevel() <= 0)
            return std::to_string(Text().FirstPageNumber() + run.GetLevelIndex()) + label;
        // A page locked between 12 and an existing 12A gets the same level and index as 12A. Being
        // the earlier of the two, it counts one peer and becomes 12aA.
        const std::size_t peers = CountLaterRuns(at, run.GetLockLevel(), run.GetLevelIndex());
        label.insert(0, std::string(peers, 'a') + Letters(run.GetLevelIndex()));
        const auto lower = std::find_if(mRuns.rend() - static_cast<std::ptrdiff_t>(at), mRuns.rend(),
                                        [&run](const OBPageRun& earlier) {
                                            return earlier.GetLockLevel() < run.GetLockLevel();
                                        });
        if (lower == mRuns.rend())
            return label;
        at = static_cast<std::size_t>(mRuns.rend() - lower) - 1;
    }
}

// Stops at the first run below the level, so runs under another parent page are not counted.
std::size_t OBLockedPageMgr::CountLaterRuns(std::size_t index, std::int32_t level, std::int32_t levelIndex) const
{
    std::size_t count = 0;
    for (std::size_t later = index + 1; later < mRuns.size() && mRuns[later].GetLockLevel() >= level; ++later)
        if (mRuns[later].GetLockLevel() == level && mRuns[later].GetLevelIndex() == levelIndex)
            ++count;
    return count;
}

// Gives the start of the page with this label or, failing that, of the last page before a higher
// number: among 3, 3A and 5, asking for 4 finds 3A. A label without a leading digit wants -1, so a
// numbered first page ends the walk at once with 0.
std::int32_t OBLockedPageMgr::PageForLabel(const std::string& label)
{
    const std::int64_t wanted = LeadingNumber(label);
    const std::int32_t pages = Text().PageCount();
    std::int32_t previous = 0;
    // Past the last page its start repeats; the count bounds a text whose starts do not.
    for (std::int32_t page = 0; page <= pages; ++page) {
        const std::int32_t start = Text().PageStart(page);
        if (page > 0 && start == previous)
            return start;
        const std::string pageLabel = PageLabelAt(start, Layout::LayOutFirst);
        if (LeadingNumber(pageLabel) > wanted)
            return previous;
        if (EqualIgnoringCase(pageLabel, label))
            return start;
        previous = start;
    }
    return previous;
}

// Whether the key, pressed at a bare caret, would delete the character just before a locked page's
// start. That start is at the caret for kDeleteKey and one past it for kForwardDeleteKey; the
// first run does not count.
bool OBLockedPageMgr::KeyRemovesBoundary(std::int32_t key) const
{
    if (key != kDeleteKey && key != kForwardDeleteKey)
        return false;
    const OBGenericRange<std::int32_t> selection = Text().Selection();
    if (selection.mStart != selection.mEnd)
        return false;
    const auto run = RunStartingAt(key == kDeleteKey ? selection.mStart : selection.mStart + 1);
    return run.has_value() && *run > 0;
}

std::int32_t OBLockedPageMgr::RevisionLevelAt(std::int32_t position) const
{
    const auto run = RunStartingAt(position);
    return run ? mRuns[*run].GetRevisionIDAtPageCreation() : -1;
}

bool OBLockedPageMgr::HasAddedPages() const
{
    return std::any_of(mRuns.begin(), mRuns.end(), [](const OBPageRun& run) { return run.GetLockLevel() > 0; });
}

// The first lock makes every page a level 0 run. Later locks add runs only for pages that do not
// start one yet, so existing runs keep their labels.
void OBLockedPageMgr::LockPages()
{
    const std::int32_t pages = Text().PageCount();
    const bool first = mRuns.empty();
    for (std::int32_t page = 0; page < pages; ++page) {
        const std::int32_t start = Text().PageStart(page);
        if (first)
            mRuns.emplace_back(start, page, 0, "");
        else if (!RunStartingAt(start))
            InsertUnnumbered(start, Text().RevisionIndexOfPage(page));
    }
    // Labels are derived from level and index, so the numbering must come before the freeze.
    Renumber();
    FreezeLabels();
}

void OBLockedPageMgr::InsertUnnumbered(std::int32_t pageStart, std::int32_t revision)
{
    const auto after = std::find_if(mRuns.begin(), mRuns.end(),
                                    [pageStart](const OBPageRun& run) { return run.GetPosition() > pageStart; });
    OBPageRun added(pageStart, -1, -1, "");
    // Past the last run a page continues the plain numbers and is numbered here. Anywhere else
    // both values stay -1 until Renumber sets them from the run before.
    if (after == mRuns.end()) {
        added.SetLockLevel(0);
        added.SetLevelIndex(HighestTopLevelIndex() + 1);
    }
    added.SetRevisionIDAtPageCreation(revision);
    mRuns.insert(after, added);
}

// New runs go one level below the numbered run they follow and count from 0: two new ones after 12
// become 12A and 12B, one after 12A becomes 12AA.
void OBLockedPageMgr::Renumber()
{
    std::int32_t level = 0;
    std::int32_t count = 0;
    for (OBPageRun& run : mRuns) {
        if (run.IsNumbered()) {
            level = run.GetLockLevel() + 1;
            count = 0;
        } else {
            run.SetLockLevel(level);
            run.SetLevelIndex(count++);
        }
    }
}

// Undoes the latest level of locking unless all is asked for. With level 0 alone left, both clear
// the list.
void OBLockedPageMgr::Unlock(UnlockScope scope)
{
    if (mRuns.empty())
        return;
    const std::int32_t highest =
        std::max_element(mRuns.begin(), mRuns.end(), [](const OBPageRun& one, const OBPageRun& other) {
            return one.GetLockLevel() < other.GetLockLevel();
        })->GetLockLevel();
    if (scope == UnlockScope::All || highest == 0)
        mRuns.clear();
    else
        std::erase_if(mRuns, [highest](const OBPageRun& run) { return run.GetLockLevel() == highest; });
}

// The new run takes the index of the run after it and the level of the one before. With level 0
// indexes 0, 1 and 2, a page added before the last gets 2 and the last moves to 3. A position
// where a run already starts adds none.
void OBLockedPageMgr::AddPageAt(std::int32_t position)
{
    const auto after = std::find_if(mRuns.begin(), mRuns.end(), [position](const OBPageRun& run) {
        return run.IsPlaced() && run.GetPosition() >= position;
    });
    if (after == mRuns.end()) {
        mRuns.emplace_back(position, HighestTopLevelIndex() + 1, 0, "");
    } else if (after->GetPosition() != position) {
        const std::int32_t level = after == mRuns.begin() ? 0 : std::prev(after)->GetLockLevel();
        const auto added = mRuns.insert(after, OBPageRun(position, after->GetLevelIndex(), level, ""));
        // A run of a lower level ends the group; deeper runs inside it keep their index.
        for (auto later = std::next(added); later != mRuns.end() && later->GetLockLevel() >= level; ++later)
            if (later->GetLockLevel() == level)
                later->SetLevelIndex(later->GetLevelIndex() + 1);
    }
    FreezeLabels();
    Text().InvalidateRange(Text().Selection());
}

// Removes the run holding the position, wherever in it that lies, and closes the gap in its
// level's indexes. Refuses the first run, since the list must begin at the text's start; with
// nothing locked there is nothing to do and the answer is true.
bool OBLockedPageMgr::RemovePageAt(std::int32_t position)
{
    if (mRuns.empty())
        return true;
    const std::size_t holding = RunHolding(position);
    if (holding == 0)
        return false;
    const std::int32_t level = mRuns[holding].GetLockLevel();
    const auto removed = mRuns.erase(mRuns.begin() + static_cast<std::ptrdiff_t>(holding));
    for (auto later = removed; later != mRuns.end() && later->GetLockLevel() >= level; ++later)
        if (later->GetLockLevel() == level)
            later->SetLevelIndex(later->GetLevelIndex() - 1);
    Text().InvalidateRange(Text().Selection());
    return true;
}

// The page holding the position and the runs up to it stay; every page after it becomes a fresh
// level 0 run, counting on from the highest index left. The new labels stay empty, so RunLabel
// derives them until a freeze.
void OBLockedPageMgr::RenumberFrom(std::int32_t position)
{
    const std::int32_t pages = Text().PageCount();
    std::erase_if(mRuns, [position](const OBPageRun& run) { return run.GetPosition() > position; });
    std::int32_t index = HighestTopLevelIndex() + 1;
    for (std::int32_t page = Text().PageOfOffset(position, Layout::AsItStands) + 1; page < pages; ++page)
        mRuns.emplace_back(Text().PageStart(page), index++, 0, "");
    InvalidateWholeText();
}

// Offers the labels from the run holding the position onward, so the chosen row counts from that
// run: row 2 with run 3 holding means run 5. No row, or one past the list, cancels.
OBLockedPageMgr::RelockResult OBLockedPageMgr::Relock(std::int32_t position, const RelockChooser& chooser)
{
    if (mRuns.empty())
        return RelockResult::Cancelled;
    const std::size_t holding = RunHolding(position);
    std::vector<std::string> labels;
    for (std::size_t index = holding; index < mRuns.size(); ++index)
        labels.push_back(RunLabel(index));
    const std::optional<std::size_t> row = chooser(labels);
    if (!row || *row >= labels.size())
        return RelockResult::Cancelled;
    OBPageRun& chosen = mRuns[holding + *row];
    if (chosen.GetLockLevel() == 0 && chosen.GetLevelIndex() == 0)
        return RelockResult::RefusedFirstPage;
    // The position given only selects the runs on offer; the new start is where the selection
    // begins.
    chosen.SetPosition(Text().Selection().mStart);
    InvalidateWholeText();
    return RelockResult::Moved;
}

// Sets the stored label, which RunLabel prefers to a derived one; an empty label brings the
// derived one back.
void OBLockedPageMgr::SetLabelAt(std::int32_t position, const std::string& label)
{
    if (!mRuns.empty())
        mRuns[RunHolding(position)].SetPageNumber(label);
}

// Follows a change of `delta` characters at the position, which the text must already contain, as
// the shifted starts are compared with its length. A run starting exactly at the position stays,
// so text inserted there belongs to it.
void OBLockedPageMgr::ShiftRuns(std::int32_t delta, std::int32_t position)
{
    for (OBPageRun& run : mRuns) {
        if (run.GetPosition() <= position)
            continue;
        // Starts inside the removed stretch fall onto its beginning: with 50 characters gone at
        // 100, a run at 120 moves to 100 and one at 180 to 130.
        const bool removed = delta < 0 && position - delta > run.GetPosition();
        run.SetPosition(removed ? position : run.GetPosition() + delta);
    }
    const std::int32_t length = Text().TextLength();
    const auto firstEmptied = [&] {
        std::size_t index = 0;
        while (index < mRuns.size() && !IsEmptied(index, length))
            ++index;
        return index;
    };
    if (firstEmptied() == mRuns.size())
        return;
    // Joining reads the stored labels, so they must all be filled in first. The freeze may also
    // erase unplaced runs, hence the fresh search after it.
    FreezeLabels();
    for (std::size_t index = firstEmptied(); index < mRuns.size(); index = firstEmptied())
        JoinToNeighbour(index);
}

// A run is empty when the next starts at the same place, or when it is the last and starts at the
// text's end. A lone first run stays even in an empty text.
bool OBLockedPageMgr::IsEmptied(std::size_t index, std::int32_t textLength) const
{
    if (index + 1 < mRuns.size())
        return mRuns[index].GetPosition() == mRuns[index + 1].GetPosition();
    return index > 0 && mRuns[index].GetPosition() == textLength;
}

void OBLockedPageMgr::JoinToNeighbour(std::size_t index)
{
    // The first page always starts the text, so its label goes on with the run after it.
    const std::size_t kept = index == 0 ? 1 : index - 1;
    const std::size_t earlier = std::min(index, kept);
    const std::size_t later = std::max(index, kept);
    // The labels are joined in text order whichever run is kept: an emptied 4 after 3 leaves 3-4.
    mRuns[kept].SetPageNumber(JoinLabels(mRuns[earlier].GetPageNumber(), mRuns[later].GetPageNumber()));
    mRuns.erase(mRuns.begin() + static_cast<std::ptrdiff_t>(index));
}

OBLockedPageText& OBLockedPageMgr::Text() const
{
    if (mText == nullptr)
        throw OBAssert(__LINE__, "Common/OBLockedPageMgr");
    return *mText;
}

std::optional<std::size_t> OBLockedPageMgr::RunStartingAt(std::int32_t position) const
{
    for (std::size_t index = 0; index < mRuns.size(); ++index) {
        if (mRuns[index].GetPosition() > position)
            break;
        if (mRuns[index].IsPlaced() && mRuns[index].GetPosition() == position)
            return index;
    }
    return std::nullopt;
}

// The last placed run starting at or before the position. It gives 0 for an empty list too, so
// callers check for that first.
std::size_t OBLockedPageMgr::RunHolding(std::int32_t position) const
{
    std::size_t holding = 0;
    for (std::size_t index = 0; index < mRuns.size() && mRuns[index].GetPosition() <= position; ++index)
        if (mRuns[index].IsPlaced())
            holding = index;
    return holding;
}

std::size_t OBLockedPageMgr::NextPlacedRun(std::size_t index) const
{
    std::size_t next = index + 1;
    while (next < mRuns.size() && !mRuns[next].IsPlaced())
        ++next;
    return next;
}

// Gives -1 when there is no level 0 run, so that one more is index 0.
std::int32_t OBLockedPageMgr::HighestTopLevelIndex() const
{
    std::int32_t highest = -1;
    for (const OBPageRun& run : mRuns)
        if (run.GetLockLevel() == 0)
            highest = std::max(highest, run.GetLevelIndex());
    return highest;
}

// Stores a label in each placed run that has none. Without a text to ask for pages it does
// nothing, so runs can be set before one is bound.
void OBLockedPageMgr::FreezeLabels()
{
    if (mText == nullptr)
        return;
    std::vector<std::string> labels(mRuns.size());
    for (std::size_t index = 0; index < mRuns.size(); ++index)
        if (mRuns[index].IsPlaced() && mRuns[index].GetPageNumber().empty())
            labels[index] = PageLabelOfRun(index, mRuns[index].GetPosition(), Layout::AsItStands);
    for (std::size_t index = 0; index < mRuns.size(); ++index)
        if (!labels[index].empty())
            mRuns[index].SetPageNumber(labels[index]);
    // Unplaced runs go only now, because the labels above count them in: 12 followed by unplaced
    // 13 and 14 is stored as 12-14.
    std::erase_if(mRuns, [](const OBPageRun& run) { return !run.IsPlaced(); });
}

void OBLockedPageMgr::InvalidateWholeText()
{
    Text().InvalidateRange({0, Text().TextLength()});
}
