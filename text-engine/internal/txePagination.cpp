#include "text-engine/internal/txePagination.h"

#include "text-engine/txeMemory.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint16_t kKeepTogether = 0x1;

// One visual line of a block: where it starts, the page-shape rectangle it stands in, and its bottom.
struct VisualLine {
    std::int32_t start;
    std::uint32_t rect;
    std::int32_t bottom;
    bool beginsParagraph;
};

std::vector<VisualLine> LinesOf(const txeTextBlock& block)
{
    std::vector<VisualLine> lines;
    const std::int32_t count = txeGetRecordCount(block.lineRecords);
    txeMemoryUse<txeLineRecord> records(block.lineRecords);
    for (std::int32_t index = 0; index < count && records[index].flags != kTxeEndRecordFlags; ++index) {
        const txeLineRecord& record = records[index];
        if (record.flags & kTxeLineFirst || lines.empty())
            lines.push_back({block.start + record.start, record.shapeIndex, record.bounds.bottom,
                             (record.flags & kTxeLineBeginsParagraph) != 0});
        lines.back().bottom = std::max(lines.back().bottom, record.bounds.bottom);
    }
    return lines;
}

bool IsLaidOut(const txeTextBlock& block)
{
    return !(block.flags & (kTxeBlockTextChanged | kTxeBlockMoved));
}

// The first line whose bottom lies below the page bottom, from the first block that may hold one.
std::int32_t FirstOverflowingLine(txeDocument* document, std::int32_t pageBottom)
{
    const std::int32_t count = txeGetRecordCount(document->blocks);
    txeMemoryUse<txeTextBlock> blocks(document->blocks);
    std::int32_t from = count - 1;
    while (from > 0 && blocks[from].start > 0 && blocks[from].bounds.top > pageBottom)
        --from;
    for (std::int32_t index = from; index < count; ++index) {
        if (!IsLaidOut(blocks[index]))
            continue;
        for (const VisualLine& line : LinesOf(blocks[index])) {
            if (line.bottom > pageBottom)
                return line.start;
        }
    }
    return -1;
}

// The index of the first line of the paragraph holding line i, searching back within the block.
std::size_t ParagraphFirstLine(const std::vector<VisualLine>& lines, std::size_t index)
{
    while (index > 0 && !lines[index].beginsParagraph)
        --index;
    return index;
}

// Whether paragraphs are kept together, asked line by line: each paragraph run is looked up once.
class KeptTogether {
public:
    explicit KeptTogether(txeDocument* document) : mDocument(document) {}

    bool At(std::int32_t offset)
    {
        if (offset < mRunStart || offset >= mNextRunStart)
            Look(offset);
        return mKept;
    }

private:
    void Look(std::int32_t offset)
    {
        std::int32_t entry = 0;
        const txeRun* run = txeFindRun(mDocument->paragraphRuns, offset, &entry);
        mRunStart = run[0].runStart;
        mNextRunStart = entry + 1 < txeGetRecordCount(mDocument->paragraphRuns) ? run[1].runStart : mRunStart;
        txeUnuseMemory(mDocument->paragraphRuns);
        mKept = txeParAt(mDocument, offset)->parFlags & kKeepTogether;
        txeUnuseMemory(mDocument->paragraphs);
    }

    txeDocument* mDocument;
    std::int32_t mRunStart = 0;
    std::int32_t mNextRunStart = 0;  // the run is not known while this is not past its start
    bool mKept = false;
};

// A break at a line is useful only when the line does not already start its rectangle.
std::int32_t BreakAt(const std::vector<VisualLine>& lines, std::size_t index)
{
    if (index == 0 || lines[index - 1].rect != lines[index].rect)
        return -1;
    return lines[index].start;
}

std::int32_t KeepTogetherBreak(txeDocument* document, const std::vector<VisualLine>& lines)
{
    KeptTogether kept(document);
    for (std::size_t first = 0; first < lines.size();) {
        if (!kept.At(lines[first].start)) {
            ++first;
            continue;
        }
        first = ParagraphFirstLine(lines, first);
        std::size_t last = first;
        while (last + 1 < lines.size() && kept.At(lines[last + 1].start))
            ++last;
        if (lines[last].rect != lines[first].rect) {
            if (const std::int32_t offset = BreakAt(lines, first); offset > 0)
                return offset;
        }
        first = last + 1;
    }
    return -1;
}

enum class Side { Later, Earlier };

// At each place where a paragraph goes on in the next rectangle, the lines it keeps on the given side must reach
// the minimum; the first place where no paragraph is split ends the pass.
std::int32_t SplitParagraphBreak(const std::vector<VisualLine>& lines, std::int32_t minimum, Side side)
{
    if (minimum <= 0)
        return -1;
    for (std::size_t next = 1; next < lines.size(); ++next) {
        if (lines[next].rect == lines[next - 1].rect)
            continue;
        if (lines[next].beginsParagraph)
            return -1;
        const std::size_t first = ParagraphFirstLine(lines, next - 1);
        std::size_t end = next;
        while (end < lines.size() && !lines[end].beginsParagraph)
            ++end;
        const auto kept = static_cast<std::int32_t>(side == Side::Later ? end - next : next - first);
        if (kept < minimum && lines[first].start != 0) {
            if (const std::int32_t offset = BreakAt(lines, first); offset > 0)
                return offset;
        }
    }
    return -1;
}

} // namespace

void txeUpdateOverflow(txeDocument* document)
{
    if ((document->layout.layoutFlags & kTxePagesBelow) || document->textSize == 0
        || !(document->attributes2 & kTxeLayOutBeforeDrawing) || !(document->layout.layoutFlags & kTxePageAreaFixed))
        return;
    txeTextBlock last;
    txeGetRecord(document->blocks, txeGetRecordCount(document->blocks) - 1, &last);
    if (!IsLaidOut(last))
        return;
    txeRect page;
    txeShapeBounds(&page, document->pageArea);
    if (last.bounds.bottom <= page.bottom) {
        document->overflow = 0;
        return;
    }
    const std::int32_t start = FirstOverflowingLine(document, page.bottom);
    const std::int32_t overflow = start < 0 ? 0 : document->textSize - start;
    document->overflow = overflow == 0 ? -1 : overflow;
}

std::int32_t txeFindPaginationBreak(txeDocument* document, const txeTextBlock* block)
{
    const std::vector<VisualLine> lines = LinesOf(*block);
    if (const std::int32_t offset = KeepTogetherBreak(document, lines); offset >= 0)
        return offset;
    if (const std::int32_t offset = SplitParagraphBreak(lines, document->layout.widowMinimum, Side::Later);
        offset >= 0)
        return offset;
    return SplitParagraphBreak(lines, document->layout.orphanMinimum, Side::Earlier);
}
