/*
 * Keeps a list of one kind of marked paragraph and uses it to move the selection or to replace the
 * marks. Collect fills the list and remembers the kind, the go-to methods search the list alone,
 * and WriteBack puts it back under that same kind. Offsets are not adjusted afterwards, so the
 * text must not shift between collecting and using them.
 */
#include "Common/script-pane/finders/OBParDataFinder.h"

#include "Common/script-text/OBSPText.h"
#include "TxeText/Common/editing/OBTextDisplay.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextPosition.h"

#include <algorithm>

namespace {

OBSceneNumberMgr& MarksOf(OBSPText& text)
{
    return text.Data().Data().mSceneNumberMgr;
}

// The marked paragraphs of the kind in text order.
template <class Visitor> void ForEachMarked(OBSPText& text, OBParagraphMarkKind kind, Visitor visitor)
{
    for (std::int32_t offset = 0;;) {
        const OBParDataInfo found =
            MarksOf(text).FindMarkedParagraph(kind, OBTextPosition(offset), OBSearchDirection::Forward, nullptr);
        if (found.mPosition < 0)
            return;
        visitor(found);
        // Moving at least one past the mark keeps the loop going forward: a paragraph from 40 to
        // 62 continues at 62, an empty one at 80 continues at 81.
        offset = std::max(text.ParagraphRangeAt(found.mPosition).mEnd, found.mPosition + 1);
    }
}

} // namespace

void OBParDataFinder::Collect(OBParagraphMarkKind kind, OBTextDisplay& display)
{
    mEntries.clear();
    mKind = kind;
    auto* text = dynamic_cast<OBSPText*>(&display.DisplayedText());
    if (text == nullptr)
        return;
    ForEachMarked(*text, kind, [&](const OBParDataInfo& found) { mEntries.push_back({found.mText, found.mPosition}); });
}

void OBParDataFinder::GoToName(const std::string& name, OBTextDisplay& display)
{
    const auto found = std::find_if(mEntries.begin(), mEntries.end(),
                                    [&](const OBParDataObject& entry) { return entry.mName == name; });
    if (found != mEntries.end())
        GoToEntry(*found, display);
}

void OBParDataFinder::GoToNextOrPrevious(bool previous, OBTextDisplay& display, const std::string&)
{
    if (mEntries.empty())
        return;
    const std::int32_t start = display.DisplayedText().RangeOf(gSelectionRangeSpec).mStart;
    if (!previous) {
        // With entries at 10, 50 and 90, a selection at 50 goes to 90 and one at 90 wraps to 10.
        const auto next = std::find_if(mEntries.begin(), mEntries.end(),
                                       [&](const OBParDataObject& entry) { return entry.mOffset > start; });
        GoToEntry(next == mEntries.end() ? mEntries.front() : *next, display);
        return;
    }
    // With the same entries, 60 goes back to 50, 50 to 10 and 95 to 90; from 10 or before it the
    // first entry is the answer, without wrapping.
    const auto atOrAfter = std::find_if(mEntries.begin(), mEntries.end(),
                                        [&](const OBParDataObject& entry) { return entry.mOffset >= start; });
    if (atOrAfter == mEntries.begin())
        GoToEntry(mEntries.front(), display);
    else
        GoToEntry(*std::prev(atOrAfter), display);
}

void OBParDataFinder::GoToEntry(const OBParDataObject& entry, OBTextDisplay& display)
{
    display.SelectAndReveal(display.DisplayedText().ParagraphRangeAt(entry.mOffset));
}

void OBParDataFinder::WriteBack(OBSPText& text) const
{
    // The positions are gathered before a mark is cleared, so the search does not walk over marks
    // that change under it.
    std::vector<std::int32_t> marked;
    ForEachMarked(text, mKind, [&](const OBParDataInfo& found) { marked.push_back(found.mPosition); });
    for (const std::int32_t offset : marked)
        MarksOf(text).SetParagraphMark(mKind, "", OBTextPosition(offset));
    // Clearing first takes the mark off paragraphs whose entry was removed from the list.
    for (const OBParDataObject& entry : mEntries)
        MarksOf(text).SetParagraphMark(mKind, entry.mName, OBTextPosition(entry.mOffset));
}
