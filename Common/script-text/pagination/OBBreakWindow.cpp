#include "Common/script-text/pagination/OBBreakWindow.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/pagination/OBPendingPlacement.h"
#include "Common/script-text/pagination/OBSPTextPagination.h"
#include "Core/Common/values/OBStyleSheetID.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRuns.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace {

// A block's line records, read in place for as long as it lasts: nothing may be laid out meanwhile.
class HeldLines {
public:
    explicit HeldLines(const txeTextBlock& block)
        : mCount(static_cast<std::size_t>(txeGetRecordCount(block.lineRecords))), mRecords(block.lineRecords)
    {
    }
    std::span<const txeLineRecord> Lines() const { return {mRecords.get(), mCount}; }

private:
    std::size_t mCount;
    txeMemoryUse<txeLineRecord> mRecords;
};

} // namespace

// Steps over the break candidates of a block's lines, into the following block at most once, placing the lines a
// forced break left to be placed as it reaches them.
class OBLineCursor {
public:
    OBLineCursor(OBSPText& text, txeDocument* document, txeTextBlock* block, OBPendingPlacement& pending)
        : mText(text), mDocument(document), mBlock(block), mPending(pending)
    {
        UseLines();
        mPending.Reach(mBlock, mIndex);
    }

    bool AtEnd() const { return mIndex >= mCount || Line().flags == kTxeEndRecordFlags; }
    bool Crossed() const { return mCrossed; }
    const txeLineRecord& Line() const { return (*mLines)[static_cast<std::int32_t>(mIndex)]; }
    std::int32_t Offset() const { return Line().start; }
    std::int32_t Position() const { return mBlock->start + Line().start; }

    bool Next(bool allowCrossing)
    {
        do {
            if (!AtEnd())
                mPending.Reach(mBlock, ++mIndex);
            if (AtEnd() && !Cross(allowCrossing))
                return false;
        } while (!OBBreakWindow::IsBreakCandidate(Line()));
        return true;
    }

    // Moves on, within the block, to the first break candidate that starts after the block offset; false when none
    // does.
    bool SkipThrough(std::int32_t offset)
    {
        const txeLineRecord* lines = mLines->get();
        const txeLineRecord* after =
            std::upper_bound(lines + mIndex, lines + mCount, offset,
                             [](std::int32_t value, const txeLineRecord& line) { return value < line.start; });
        mIndex = static_cast<std::size_t>(after - lines);
        while (!AtEnd() && !OBBreakWindow::IsBreakCandidate(Line()))
            ++mIndex;
        mPending.Reach(mBlock, mIndex);
        return !AtEnd();
    }

    // Moves on, within the block, to the last of the break candidates from here on that lie on the page, as many
    // as a window holds before a break, placing the lines it passes; `onPage` tells whether a placed line does.
    template <typename OnPage>
    void SkipToPageEnd(const OnPage& onPage)
    {
        constexpr auto kKept = static_cast<std::size_t>(OBBreakWindow::kFirstOfNextPage);
        std::array<std::size_t, kKept> last{};
        std::size_t seen = 0;
        // The slot the next candidate takes, the oldest once the ring is full: the count of those seen, wrapped.
        std::size_t slot = 0;
        for (std::size_t index = mIndex; index < mCount; ++index) {
            mPending.Reach(mBlock, index);
            const txeLineRecord& line = (*mLines)[static_cast<std::int32_t>(index)];
            if (line.flags == kTxeEndRecordFlags || (OBBreakWindow::IsBreakCandidate(line) && !onPage(line)))
                break;
            if (OBBreakWindow::IsBreakCandidate(line)) {
                last[slot] = index;
                slot = slot + 1 == kKept ? 0 : slot + 1;
                ++seen;
            }
        }
        if (seen > kKept)
            mIndex = last[slot];
    }

private:
    bool Cross(bool allowCrossing)
    {
        if (mBlock->end >= mDocument->textSize || mCrossed || !allowCrossing)
            return false;
        // Laying out may move any records: the block's lines are read in place only while nothing is laid out.
        mLines.reset();
        // The next block starts below this one's last line.
        mPending.Finish(mDocument);
        LayOutNextBlock();
        ++mBlock;
        UseLines();
        mIndex = 0;
        mCrossed = true;
        return !AtEnd();
    }

    void UseLines()
    {
        mCount = static_cast<std::size_t>(txeGetRecordCount(mBlock->lineRecords));
        mLines.emplace(mBlock->lineRecords);
    }

    // With pagination off, so that the following block's own pass waits for its own layout: it is left to be
    // placed again then.
    void LayOutNextBlock()
    {
        txeTextBlock* next = mBlock + 1;
        const std::uint16_t ownFlags = mBlock->flags;
        const bool nextNeededLayout = next->flags & OBBreakWindow::kBlockNeedsLayout;
        mBlock->flags &= static_cast<std::uint16_t>(~OBBreakWindow::kBlockNeedsLayout);
        mText.SetPaginationEnabled(false);
        try {
            txeBuildBlockLines(mDocument, next, nullptr, kTxeLayOutFully);
        } catch (...) {
            mText.SetPaginationEnabled(true);
            mBlock->flags = ownFlags;
            throw;
        }
        mText.SetPaginationEnabled(true);
        mBlock->flags = ownFlags;
        if (nextNeededLayout)
            next->flags |= kTxeBlockMoved;
    }

    OBSPText& mText;
    txeDocument* mDocument;
    txeTextBlock* mBlock;
    OBPendingPlacement& mPending;
    std::optional<txeMemoryUse<txeLineRecord>> mLines;
    std::size_t mCount = 0;
    std::size_t mIndex = 0;
    bool mCrossed = false;
};

void OBBreakWindow::Init(OBSPText& text)
{
    mText = &text;
    mTypesOfSheets.clear();
    mParagraphStart = -1;
    mParagraphReach = -1;
    Clear();
}

std::int32_t OBBreakWindow::ParagraphStartAt(txeDocument* document, std::int32_t position)
{
    if (position < mParagraphStart || mParagraphStart < 0) {
        mParagraphStart = txeParagraphStartAbove(document, position, 0);
        mParagraphReach = position;
    } else if (position > mParagraphReach) {
        const std::int32_t start = txeParagraphStartAbove(document, position, mParagraphReach);
        if (start > mParagraphReach)
            mParagraphStart = start;
        mParagraphReach = position;
    }
    return mParagraphStart;
}

void OBBreakWindow::Clear()
{
    mHead = 0;
    mCrossed = false;
    mLines.fill(Line{});
}

void OBBreakWindow::Record(std::int32_t position, std::int32_t flags)
{
    mLines[static_cast<std::size_t>(mHead)] = Line{0, position, flags};
    mHead = mHead + 1 == kSize ? 0 : mHead + 1;
}

bool OBBreakWindow::Fill(txeDocument* document, txeTextBlock* block, std::int32_t start, OBPendingPlacement& pending)
{
    mDocument = document;
    OBLineCursor cursor(*mText, document, block, pending);
    if (cursor.AtEnd() || (!IsBreakCandidate(cursor.Line()) && !cursor.Next(false)))
        return false;
    if (cursor.Offset() <= start - block->start && !cursor.SkipThrough(start - block->start))
        return false;
    // The lines of one rectangle share its page, looked up once for them all.
    std::int64_t rect = -1;
    std::int32_t rectPage = 0;
    const auto pageOf = [&](const txeLineRecord& line) {
        if (line.shapeIndex != rect) {
            rect = line.shapeIndex;
            rectPage = PageOfLine(document, line);
        }
        return rectPage;
    };
    std::int32_t page = pageOf(cursor.Line());
    if (start < block->start)
        page = RecordLinesBefore(block, page);
    // Only the page's last lines stay in the window.
    cursor.SkipToPageEnd([&](const txeLineRecord& line) { return pageOf(line) == page; });
    int onNextPage = 0;
    for (;;) {
        // The next block's lines only complete the next page: where they stand waits for that block's own pass.
        const std::int32_t linePage = cursor.Crossed() ? page + 1 : pageOf(cursor.Line());
        if (linePage > page + 1 || (cursor.Crossed() && StartsPage(cursor.Line(), cursor.Position())))
            break;
        Record(cursor.Position(), cursor.Line().flags);
        if (linePage == page + 1 && ++onNextPage == kSize - kFirstOfNextPage)
            break;
        // A page that goes on into the next block ends at a break of that block's.
        if (!cursor.Next(onNextPage > 0))
            break;
    }
    mCrossed = cursor.Crossed();
    if (onNextPage == 0)
        return false;
    for (; onNextPage < kSize - kFirstOfNextPage; ++onNextPage)
        Record(-1, -1);
    return true;
}

std::int32_t OBBreakWindow::RecordLinesBefore(const txeTextBlock* block, std::int32_t page)
{
    // Gathered last first, as many as a window holds before a break.
    std::array<Line, kFirstOfNextPage> before{};
    std::size_t count = 0;
    std::int32_t windowPage = page;
    bool pageBegun = false;
    for (const txeTextBlock* earlier = block; !pageBegun && earlier->start > 0 && count < before.size();) {
        --earlier;
        if (earlier->flags & kTxeBlockAllHidden)
            continue;
        const HeldLines held(*earlier);
        const std::span<const txeLineRecord> lines = held.Lines();
        for (auto line = lines.rbegin(); line != lines.rend() && count < before.size(); ++line) {
            if (!IsBreakCandidate(*line))
                continue;
            const std::int32_t linePage = PageOfLine(mDocument, *line);
            if (count == 0)
                windowPage = linePage;
            pageBegun = linePage != windowPage;
            if (pageBegun)
                break;
            before[count++] = Line{0, earlier->start + line->start, line->flags};
        }
    }
    while (count > 0) {
        const Line& line = before[--count];
        Record(line.position, line.flags);
    }
    return windowPage;
}

bool OBBreakWindow::StartsPage(const txeLineRecord& line, std::int32_t position) const
{
    return (line.flags & kTxeLineBeginsParagraph) &&
           (OBSPTextParagraphStartsNewPage(mDocument, position) ||
            mText->Data().Data().mLockedPageMgr.IsLockedPageStart(position));
}

std::vector<OBBreakWindow::HeadLine> OBBreakWindow::Head(txeDocument* document, const txeTextBlock& block)
{
    return ReadLines(document, block, block.start, block.end, kSize - kFirstOfNextPage);
}

std::vector<OBBreakWindow::HeadLine> OBBreakWindow::Candidates(txeDocument* document, const txeTextBlock& block,
                                                               std::int32_t from, std::int32_t through)
{
    return ReadLines(document, block, from, through, static_cast<std::size_t>(block.end - block.start) + 1);
}

std::vector<OBBreakWindow::HeadLine> OBBreakWindow::ReadLines(txeDocument* document, const txeTextBlock& block,
                                                              std::int32_t from, std::int32_t through,
                                                              std::size_t most)
{
    mDocument = document;
    // Read between passes too, when the elements may have changed since the last.
    mTypesOfSheets.clear();
    std::vector<HeadLine> read;
    read.reserve(std::min<std::size_t>(most, kSize));
    const HeldLines held(block);
    for (const txeLineRecord& line : held.Lines()) {
        const std::int32_t position = block.start + line.start;
        if (read.size() == most || line.flags == kTxeEndRecordFlags || position > through)
            break;
        if (position >= from && IsBreakCandidate(line))
            read.push_back({position, line.flags, TypeOfParagraphAt(position), StartsPage(line, position)});
    }
    return read;
}

std::pair<std::int32_t, std::int32_t> OBBreakWindow::HeldRange() const
{
    std::pair<std::int32_t, std::int32_t> range{-1, -1};
    for (int index = 0; index < kSize; ++index) {
        const std::int32_t position = PositionAt(index);
        if (position >= 0 && range.first < 0)
            range.first = position;
        if (position >= 0)
            range.second = position;
    }
    return range;
}

std::int32_t OBBreakWindow::LearnTypeAt(int index)
{
    Line& line = Entry(index);
    line.type = TypeOfParagraphAt(line.position);
    return line.type;
}

std::int32_t OBBreakWindow::TypeOfParagraphAt(std::int32_t position)
{
    const std::int32_t sheet = std::abs(txeParAt(mDocument, position)->parStyleSheetId);
    txeUnuseMemory(mDocument->paragraphs);
    for (const auto& [known, type] : mTypesOfSheets) {
        if (known == sheet)
            return type;
    }
    const OBElement* element = mText->Elements().FindByStyleSheetID(OBStyleSheetID(0, sheet, true));
    const std::int32_t type = element != nullptr ? element->GetPaginateAsTypeCode() : OBElement::kGeneral;
    mTypesOfSheets.emplace_back(sheet, type);
    return type;
}

std::int32_t OBBreakWindow::PageOfLine(const txeDocument* document, const txeLineRecord& line)
{
    return txePageOf(document, line.shapeIndex);
}

bool OBBreakWindow::IsPageStart(txeDocument* document, const txeTextBlock* block, std::int32_t position)
{
    // Lines start at sixteen-bit offsets into their block: none starts at a position outside those.
    const std::int32_t offset = position - block->start;
    if (offset < 0 || offset > std::numeric_limits<std::uint16_t>::max())
        return false;
    const HeldLines held(*block);
    const std::span<const txeLineRecord> lines = held.Lines();
    for (auto line = lines.begin(); line != lines.end() && line->flags != kTxeEndRecordFlags; ++line) {
        if (line->start != offset)
            continue;
        if (position == 0)
            return true;
        const std::int32_t page = PageOfLine(document, *line);
        if (line != lines.begin())
            return page != PageOfLine(document, *(line - 1));
        return page != PageOfLine(document, (block - 1)->lastLineCopy);
    }
    return false;
}

bool OBBreakWindow::PageStartsNear(const txeDocument* document, const txeTextBlock* block, End end)
{
    constexpr std::size_t kNear = kSize - kFirstOfNextPage;
    const HeldLines held(*block);
    const std::span<const txeLineRecord> lines = held.Lines();
    // The near candidates in the order of the lines and, at the last end, the one before them: a long block's other
    // lines are not looked up.
    std::array<const txeLineRecord*, kNear + 1> near{};
    const std::size_t wanted = end == End::First ? kNear : kNear + 1;
    std::size_t count = 0;
    const auto take = [&](const txeLineRecord& line) {
        if (IsBreakCandidate(line))
            near[count++] = &line;
        return count == wanted;
    };
    if (end == End::First) {
        std::find_if(lines.begin(), lines.end(), take);
    } else {
        std::find_if(lines.rbegin(), lines.rend(), take);
        std::reverse(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(count));
    }
    const bool beforeIsOwn = count == kNear + 1;
    std::int32_t previous = -1;
    if (beforeIsOwn)
        previous = PageOfLine(document, *near[0]);
    else if (block->start > 0)
        previous = PageOfLine(document, (block - 1)->lastLineCopy);
    for (std::size_t index = beforeIsOwn ? 1 : 0; index < count; ++index) {
        const std::int32_t page = PageOfLine(document, *near[index]);
        if (previous >= 0 && page != previous)
            return true;
        previous = page;
    }
    return false;
}
