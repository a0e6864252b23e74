#include "Common/script-text/pagination/OBBreakWindow.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/values/OBStyleSheetID.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeRuns.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr std::uint16_t kBlockNeedsLayout = kTxeBlockTextChanged | kTxeBlockMoved | kTxeBlockRebuildAll;

std::vector<txeLineRecord> LinesOf(const txeTextBlock& block)
{
    const std::int32_t count = txeGetRecordCount(block.lineRecords);
    txeMemoryUse<txeLineRecord> records(block.lineRecords);
    return std::vector<txeLineRecord>(records.get(), records.get() + count);
}

bool IsBreakCandidate(const txeLineRecord& line)
{
    return line.flags != kTxeEndRecordFlags && (line.flags & kTxeLineFirst);
}

} // namespace

// Steps over the break candidates of a block's lines, into the following block at most once.
class OBLineCursor {
public:
    OBLineCursor(OBSPText& text, txeDocument* document, txeTextBlock* block)
        : mText(text), mDocument(document), mBlock(block), mLines(LinesOf(*block))
    {
    }

    bool AtEnd() const { return mIndex >= mLines.size() || mLines[mIndex].flags == kTxeEndRecordFlags; }
    const txeLineRecord& Line() const { return mLines[mIndex]; }
    std::int32_t Offset() const { return Line().start; }
    std::int32_t Position() const { return mBlock->start + Line().start; }

    bool Next(bool allowCrossing)
    {
        do {
            if (!AtEnd())
                ++mIndex;
            if (AtEnd() && !Cross(allowCrossing))
                return false;
        } while (!IsBreakCandidate(Line()));
        return true;
    }

private:
    bool Cross(bool allowCrossing)
    {
        if (mBlock->end >= mDocument->textSize || mCrossed || !allowCrossing)
            return false;
        LayOutNextBlock();
        ++mBlock;
        mLines = LinesOf(*mBlock);
        mIndex = 0;
        mCrossed = true;
        return !AtEnd();
    }

    // With pagination off, so that the following block's own pass waits for its own layout: it is left to be
    // placed again then.
    void LayOutNextBlock()
    {
        txeTextBlock* next = mBlock + 1;
        const std::uint16_t ownFlags = mBlock->flags;
        const bool nextNeededLayout = next->flags & kBlockNeedsLayout;
        mBlock->flags &= static_cast<std::uint16_t>(~kBlockNeedsLayout);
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
    std::vector<txeLineRecord> mLines;
    std::size_t mIndex = 0;
    bool mCrossed = false;
};

void OBBreakWindow::Init(OBSPText& text)
{
    mText = &text;
    Clear();
}

void OBBreakWindow::Clear()
{
    mHead = 0;
    mLines.fill(Line{});
}

bool OBBreakWindow::IsFirstLine(int index) const
{
    const std::int32_t flags = FlagsAt(index);
    return flags != -1 && (flags & kTxeLineBeginsParagraph);
}

void OBBreakWindow::Record(std::int32_t position, std::int32_t flags)
{
    mLines[static_cast<std::size_t>(mHead)] = Line{0, position, flags};
    mHead = (mHead + 1) % kSize;
}

bool OBBreakWindow::Fill(txeDocument* document, txeTextBlock* block, std::int32_t start)
{
    mDocument = document;
    OBLineCursor cursor(*mText, document, block);
    if (cursor.AtEnd() || (!IsBreakCandidate(cursor.Line()) && !cursor.Next(false)))
        return false;
    while (cursor.Offset() <= start - block->start) {
        if (!cursor.Next(false))
            return false;
    }
    const std::int32_t page = PageOfLine(document, cursor.Line());
    int onNextPage = 0;
    for (;;) {
        const std::int32_t linePage = PageOfLine(document, cursor.Line());
        if (linePage > page + 1)
            break;
        Record(cursor.Position(), cursor.Line().flags);
        if (linePage == page + 1 && ++onNextPage == kSize - kFirstOfNextPage)
            break;
        if (!cursor.Next(true))
            break;
    }
    if (onNextPage == 0)
        return false;
    for (; onNextPage < kSize - kFirstOfNextPage; ++onNextPage)
        Record(-1, -1);
    return true;
}

std::int32_t OBBreakWindow::TypeAt(int index)
{
    Line& line = Entry(index);
    if (line.position < 0 || line.type != 0)
        return line.type;
    const std::int32_t sheet = txeParAt(mDocument, line.position)->parStyleSheetId;
    txeUnuseMemory(mDocument->paragraphs);
    const OBElement* element = mText->Elements().FindByStyleSheetID(OBStyleSheetID(0, std::abs(sheet), true));
    line.type = element != nullptr ? element->GetPaginateAsTypeCode() : OBElement::kGeneral;
    return line.type;
}

std::int32_t OBBreakWindow::PageOfLine(const txeDocument* document, const txeLineRecord& line)
{
    return txePageOf(document, line.shapeIndex);
}

bool OBBreakWindow::IsPageStart(txeDocument* document, const txeTextBlock* block, std::int32_t position)
{
    const std::int32_t count = txeGetRecordCount(block->lineRecords);
    const txeMemoryUse<txeLineRecord> lines(block->lineRecords);
    for (std::int32_t index = 0; index < count && lines[index].flags != kTxeEndRecordFlags; ++index) {
        if (block->start + lines[index].start != position)
            continue;
        if (position == 0)
            return true;
        const std::int32_t page = PageOfLine(document, lines[index]);
        if (index > 0)
            return page != PageOfLine(document, lines[index - 1]);
        return page != PageOfLine(document, (block - 1)->lastLineCopy);
    }
    return false;
}
