// The lines around one page break of a script's text, as the page-break rules read them: the last five break
// candidates of a page (entries 0 to 4), the first line of the next page (entry 5) and up to four lines after it.
#pragma once

#include "text-engine/txeRecords.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class OBPendingPlacement;
class OBSPText;

class OBBreakWindow {
public:
    static constexpr int kSize = 10;
    static constexpr int kFirstOfNextPage = 5;
    // A block with one of these waits to be laid out in its turn.
    static constexpr std::uint16_t kBlockNeedsLayout = kTxeBlockTextChanged | kTxeBlockMoved | kTxeBlockRebuildAll;

    // Binds the window to the text whose elements give the lines' types, and empties it.
    void Init(OBSPText& text);
    void Clear();
    // From the first break candidate after the position on, the next page break whose next page starts in the
    // block, with the lines of the next page that follow it in the following block (laid out with pagination off)
    // and, from a position before the block, the page's lines in the blocks before. False when the block starts no
    // page after the position. The block's lines left to be placed are placed as far as the fill reads them.
    bool Fill(txeDocument* document, txeTextBlock* block, std::int32_t start, OBPendingPlacement& pending);

    // Whether the last fill read lines of the block after its own.
    bool Crossed() const { return mCrossed; }

    // All the rules and the fill may read of one of a block's first break candidates when a page break before the
    // block looks into it.
    struct HeadLine {
        std::int32_t position;
        std::int32_t flags;
        std::int32_t type;
        bool startsPage;
        bool operator==(const HeadLine&) const = default;
    };
    // The block's first break candidates, as many as a window holds after a break.
    std::vector<HeadLine> Head(txeDocument* document, const txeTextBlock& block);
    // The same of the block's break candidates from one position through another.
    std::vector<HeadLine> Candidates(txeDocument* document, const txeTextBlock& block, std::int32_t from,
                                     std::int32_t through);

    // The paginate-as type of the line's paragraph, General without an element; 0 for an empty entry. Inline, as
    // the break rules ask it many times a break and find it known.
    std::int32_t TypeAt(int index)
    {
        const Line& line = Entry(index);
        return line.position < 0 || line.type != 0 ? line.type : LearnTypeAt(index);
    }
    // -1 for an empty entry.
    std::int32_t PositionAt(int index) const { return Entry(index).position; }
    // The start of the paragraph holding the position. A pass asks it page after page down a long paragraph: the
    // start is kept from one call to the next, and the text is read back only to the last position asked.
    std::int32_t ParagraphStartAt(txeDocument* document, std::int32_t position);
    // The positions of the first and the last line the fill held; -1 each when it held none.
    std::pair<std::int32_t, std::int32_t> HeldRange() const;
    std::int32_t FlagsAt(int index) const { return Entry(index).flags; }
    bool IsFirstLine(int index) const
    {
        const std::int32_t flags = FlagsAt(index);
        return flags != -1 && (flags & kTxeLineBeginsParagraph);
    }

    // The line begins a visual line, before which a page may break.
    static bool IsBreakCandidate(const txeLineRecord& line)
    {
        return line.flags != kTxeEndRecordFlags && (line.flags & kTxeLineFirst);
    }
    // A line of the block starts exactly at the position on a page other than the line before's.
    static bool IsPageStart(txeDocument* document, const txeTextBlock* block, std::int32_t position);
    // Which end of a block's lines to look at.
    enum class End { First, Last };
    // One of the block's first or last break candidates, as many as the window holds on either side of a break,
    // starts a page: that break's rules read lines of the block beside it.
    static bool PageStartsNear(const txeDocument* document, const txeTextBlock* block, End end);
    // The text is laid out on pages, not in a column: only then do pages have breaks to look at.
    static bool InPageLayout(const txeDocument* document)
    {
        return document->layout.layoutFlags & (kTxePagesBelow | kTxePagesSideBySide);
    }
    // The page of each line as the engine placed it.
    static std::int32_t PageOfLine(const txeDocument* document, const txeLineRecord& line);

private:
    struct Line {
        std::int32_t type = 0;
        std::int32_t position = -1;
        std::int32_t flags = -1;
    };

    std::int32_t LearnTypeAt(int index);
    // Of at most `most` break candidates from the position through the other.
    std::vector<HeadLine> ReadLines(txeDocument* document, const txeTextBlock& block, std::int32_t from,
                                    std::int32_t through, std::size_t most);
    Line& Entry(int index) { return mLines[Slot(index)]; }
    const Line& Entry(int index) const { return mLines[Slot(index)]; }
    // The ring's slot of the entry: a wrap by subtraction, as an entry and the head each lie below the size.
    std::size_t Slot(int index) const
    {
        const int slot = index + mHead;
        return static_cast<std::size_t>(slot >= kSize ? slot - kSize : slot);
    }
    void Record(std::int32_t position, std::int32_t flags);
    // Records the last break candidates of the blocks before that stand on the page of the block's first line or,
    // when that line starts a page, on the page before; the page whose break the window holds.
    std::int32_t RecordLinesBefore(const txeTextBlock* block, std::int32_t page);
    // The paragraph the line begins starts a page whatever its height.
    bool StartsPage(const txeLineRecord& line, std::int32_t position) const;
    std::int32_t TypeOfParagraphAt(std::int32_t position);

    OBSPText* mText = nullptr;
    txeDocument* mDocument = nullptr;
    int mHead = 0;
    bool mCrossed = false;
    std::array<Line, kSize> mLines{};
    // The paginate-as type of each paragraph style sheet met since Init: a pass reads few, many times over.
    std::vector<std::pair<std::int32_t, std::int32_t>> mTypesOfSheets;
    // Since Init, every position from the start through the reach lies in the paragraph that starts there; -1 each
    // before the first call.
    std::int32_t mParagraphStart = -1;
    std::int32_t mParagraphReach = -1;
};
