/*
 * Merges tab stops into the paragraphs of a range and collects the tabs found there. For a change,
 * txeSetTabs packs the given tabs into a TabChange and has TabStep called for the paragraph runs
 * of each range; the step merges them into a copy of the run's record and returns the index of the
 * record the run is to use. One change record gathers all ranges, so the change is finished and
 * redrawn once. Reading visits the same runs and compares tabs by position first and then as a
 * whole.
 */
#include "text-engine/txeTabs.h"

#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRangeFormat.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRuns.h"

#include <algorithm>
#include <cstring>

namespace {

using Document = txeMemoryUse<txeDocument>;

// Borrows the caller's arrays for the length of one txeSetTabs call and reaches TabStep as its
// untyped context. The flags, when given, run parallel to the tabs.
struct TabChange {
    const txeTab* tabs;
    const std::uint32_t* flags;
    std::int32_t count;
};

bool SameTab(const txeTab& a, const txeTab& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Closes the gap and clears the freed last slot, so no old tab stays behind the count: A, B, C
// without index 0 becomes B, C and an empty slot, with a count of 2.
void RemoveTab(txeParRecord* paragraph, std::int32_t index)
{
    std::copy(paragraph->tabs + index + 1, paragraph->tabs + paragraph->tabCount, paragraph->tabs + index);
    paragraph->tabs[--paragraph->tabCount] = txeTab{};
}

// Merges one tab into the paragraph; true when the paragraph changed.
bool MergeTab(txeParRecord* paragraph, const txeTab& tab)
{
    // Only the slots in use are searched, so an empty slot cannot match a tab at position 0.
    txeTab* end = paragraph->tabs + paragraph->tabCount;
    txeTab* match = std::find_if(paragraph->tabs, end,
                                 [&](const txeTab& held) { return held.tabPosition == tab.tabPosition; });
    if (match != end) {
        if (tab.tabKind == 0) {
            RemoveTab(paragraph, static_cast<std::int32_t>(match - paragraph->tabs));
            return true;
        }
        // Compared before it is overwritten; setting a tab that is already there counts as no
        // change.
        const bool changed = !SameTab(*match, tab);
        *match = tab;
        return changed;
    }
    // A full paragraph takes no new tab, yet its tabs can still be replaced or removed.
    if (tab.tabKind == 0 || paragraph->tabCount >= kTxeMaximumTabs)
        return false;
    paragraph->tabs[paragraph->tabCount++] = tab;
    return true;
}

// Works on a copy because other runs can refer to the same paragraph record; the run alone moves
// to the record with the merged tabs.
std::uint16_t TabStep(txeChangeRecord* change, const txeRun* run, void* context)
{
    const auto* given = static_cast<const TabChange*>(context);
    txeDocument* document = change->document;
    txeParRecord old;
    txeGetRecord(document->paragraphs, run->runIndex, &old);
    txeParRecord paragraph = old;
    bool changed = false;
    for (std::int32_t index = 0; index < given->count; ++index) {
        if (given->flags && given->flags[index] == 0)
            continue;
        // The merge stands to the left of the "or" on purpose: the other way round, the first
        // change would keep all later tabs from being merged.
        changed = MergeTab(&paragraph, given->tabs[index]) || changed;
    }
    // Returning the run's own index leaves the run as it is and adds no record.
    if (!changed)
        return run->runIndex;
    // The procedure is given the record as it was before the merge, and it is called before the
    // new one is added.
    old.parProcs.recordChanged(document, &old, kTxeSetRecordNotice);
    return txeAddPar(document, kTxeSetRecordNotice, &paragraph);
}

} // namespace

void txeSetTabs(txeMemory handle, const txeOffsetPair* range, const txeTab* tabs, const std::uint32_t* flags,
                std::int32_t count, txeDrawMode drawMode)
{
    Document document(handle);
    txeHideCaretForChange(document.get(), drawMode);
    TabChange given{tabs, flags, count};
    txeChangeRecord change;
    change.document = document.get();
    change.tabs = tabs;
    change.tabCount = count;
    for (const txeOffsetPair& pair :
         txeRangeList(document.get(), range, txeRangeWidening::WholeParagraphs, txeRangeTrim::Keep))
        txeApplyToRuns(document->paragraphRuns, &change, TabStep, &given, pair.start, pair.end);
    txeFinishChange(document.get(), &change, kTxeNoMemory, txeMarkForLayout::Yes);
    // The bounds reach from the least to the greatest changed offset over all the ranges. With no
    // changed run there is nothing to redraw.
    if (change.changedRuns != 0 && drawMode != kTxeDrawNone)
        txeRedrawChange(document.get(), change.leastStart, change.greatestEnd, drawMode);
}

void txeSetTab(txeMemory document, const txeOffsetPair* range, const txeTab* tab, txeDrawMode drawMode)
{
    txeSetTabs(document, range, tab, nullptr, 1, drawMode);
}

// Of tabs that share a position but differ otherwise, the first one found is returned. The masks
// and the left bound may be null, and the left bound is left untouched when the range list is
// empty.
void txeGetTabs(txeMemory handle, const txeOffsetPair* range, std::vector<txeTab>* tabs,
                std::vector<std::int32_t>* masks, std::int32_t* leftBound)
{
    Document document(handle);
    tabs->clear();
    std::vector<std::int32_t> counts;
    std::int32_t paragraphsWithTabs = 0;
    const std::vector<txeOffsetPair> list =
        txeRangeList(document.get(), range, txeRangeWidening::WholeParagraphs, txeRangeTrim::Keep);
    auto visit = [&](const txeRun& run) {
        txeParRecord paragraph;
        txeGetRecord(document->paragraphs, run.runIndex, &paragraph);
        if (paragraph.tabCount > 0)
            ++paragraphsWithTabs;
        for (std::int32_t index = 0; index < paragraph.tabCount; ++index) {
            const txeTab& tab = paragraph.tabs[index];
            const auto held = std::find_if(tabs->begin(), tabs->end(), [&](const txeTab& known) {
                return known.tabPosition == tab.tabPosition;
            });
            if (held == tabs->end()) {
                tabs->push_back(tab);
                counts.push_back(1);
                continue;
            }
            std::int32_t& count = counts[static_cast<std::size_t>(held - tabs->begin())];
            // A tab that differs from the held one sets the count back to 0. It can then no longer
            // reach the number of runs with tabs: held, different, held gives 1, 0, 1 against 3.
            count = SameTab(*held, tab) ? count + 1 : 0;
        }
    };
    txeVisitRuns(document->paragraphRuns, list, visit);
    if (masks) {
        // Runs without tabs do not count against a tab: if two of three runs have it and the third
        // has none, 2 of 2 gives -1.
        masks->clear();
        for (const std::int32_t count : counts)
            masks->push_back(count >= paragraphsWithTabs ? -1 : 0);
    }
    if (leftBound && !list.empty()) {
        txeRect column;
        txeColumnBounds(document.get(), list.front().start, document->tabBase, &column);
        *leftBound = column.left;
    }
}
