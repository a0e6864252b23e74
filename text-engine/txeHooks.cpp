/*
 * Finds where paragraphs, words, fields, lines and blocks begin and end, loads block text from the
 * document's source, and places tabs and finished line records. Searches by character go through
 * TextReader, which keeps one block's text in use and one run walk open, so it must be gone before
 * that text is changed. Paragraph searches look for the end byte and then ask the style whether it
 * counts; word and field searches read character classes and look for their stops within one
 * block. Line formatting adds spacing before it aligns, and leaves a justified segment's extra
 * width in tabValue, from which txeExtraToSigned reads it back.
 */
#include "text-engine/txeHooks.h"

#include "text-engine/internal/txeWideText.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRunWalker.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <vector>

namespace {

constexpr std::uint32_t kStyleNotParagraphEnd = 0x10000;

// Paragraph flag: page break before the paragraph.

// Tab value encoding of a justified segment's extra width.
constexpr std::uint16_t kExtraNegative = 0x4000;
// Thirteen bits hold widths up to 8191, with the sign apart in kExtraNegative: 5 is stored as
// 0x0005 and -5 as 0x4005.
constexpr std::uint16_t kExtraMagnitude = 0x1FFF;
// Either bit means no extra width. EncodeExtra sets neither, so a stored width cannot be mistaken
// for it.
constexpr std::uint16_t kExtraNone = 0x8000 | 0x2000;

// Added to the tab's index in tabInfo, so that tab 0 gives 0x8000 and differs from the 0 that
// means no tab was used.
constexpr std::int32_t kTabInUse = 0x8000;
constexpr std::int32_t kLeftTab = 1;
constexpr std::int32_t kCentreTab = 2;
constexpr std::int32_t kDecimalTab = 4;
constexpr std::uint32_t kTabMeasureMask = 0x80440;

constexpr std::uint32_t kWordMask = kTxeClassDelimiter;
constexpr std::uint32_t kFieldMask = kTxeClassControl;

// The numbers are those stored in a paragraph's alignment, which is cast straight to this type; a
// value outside them is treated as left aligned.
enum class Alignment { None = 0, Centre = 1, Right = 2, Justify = 3 };

// Characters and their classes read across blocks through one open walk.
class TextReader {
public:
    TextReader(txeDocument* document, std::int32_t offset)
        : mDocument(document)
    {
        txeWalkBegin(document, std::clamp(offset, 0, document->textSize), &mWalker, txeWalkParagraphs::Skip);
    }
    ~TextReader()
    {
        ReleaseText();
        txeWalkEnd(mDocument, txeWalkParagraphs::Skip);
    }
    // A copy would end the same walk and the same use of the text a second time.
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    std::uint8_t Byte(std::int32_t offset)
    {
        Place(offset);
        return mText[offset - mBlock.start];
    }
    std::uint32_t Class(std::int32_t offset, std::uint32_t mask)
    {
        Place(offset);
        // The class depends on the style in force, so the walker has to stand at the offset too,
        // not just the block.
        txeWalkSetOffset(&mWalker, offset);
        return txeClassAt(mDocument, &mWalker, mText, &mBlock, offset, mask);
    }
    const txeStyleRecord& Style(std::int32_t offset)
    {
        txeWalkSetOffset(&mWalker, offset);
        // The reference is to the walker's current style; copy what is needed before asking for
        // another offset.
        return *mWalker.walkStyle;
    }
    const txeTextBlock& Block(std::int32_t offset)
    {
        Place(offset);
        return mBlock;
    }
    // The first offset in [from, limit) holding the byte, else limit; a block's bytes are searched at once.
    std::int32_t FindForward(std::int32_t from, std::int32_t limit, std::uint8_t byte)
    {
        while (from < limit) {
            Place(from);
            // With a block ending at 100, a search from 90 to 200 covers 90 to 100 first and then
            // goes on in the next block.
            const std::int32_t stop = std::min(limit, mBlock.end);
            const std::uint8_t* start = mText + (from - mBlock.start);
            if (const void* found = std::memchr(start, byte, static_cast<std::size_t>(stop - from)))
                return from + static_cast<std::int32_t>(static_cast<const std::uint8_t*>(found) - start);
            from = stop;
        }
        return limit;
    }
    // The last offset in [limit, before) holding the byte, else limit - 1.
    std::int32_t FindBackward(std::int32_t before, std::int32_t limit, std::uint8_t byte)
    {
        while (before > limit) {
            // The upper bound is exclusive, so the block wanted is the one holding the byte before
            // it.
            Place(before - 1);
            const std::int32_t stop = std::max(limit, mBlock.start);
            const std::uint8_t* start = mText + (stop - mBlock.start);
            if (const void* found = ::memrchr(start, byte, static_cast<std::size_t>(before - stop)))
                return stop + static_cast<std::int32_t>(static_cast<const std::uint8_t*>(found) - start);
            before = stop;
        }
        // ParagraphStartThrough adds 1 to the result, which turns a failed search into the limit
        // itself.
        return limit - 1;
    }

private:
    // Only classes and styles need the walker at the offset, so reading bytes leaves it where it is.
    void Place(std::int32_t offset)
    {
        if (mText && offset >= mBlock.start && offset < mBlock.end)
            return;
        // Has to come before mBlock is replaced, since it ends the use of the text that mBlock
        // names.
        ReleaseText();
        // The record is copied, so the block table need not stay in use; only the text does.
        mBlock = *txeFindBlock(mDocument, offset, nullptr, txeLoadText::Yes);
        txeUnuseMemory(mDocument->blocks);
        mText = static_cast<const std::uint8_t*>(txeUseMemory(mBlock.text));
    }
    void ReleaseText()
    {
        if (mText)
            txeUnuseMemory(mBlock.text);
        mText = nullptr;
    }

    txeDocument* mDocument;
    txeRunWalker mWalker{};
    txeTextBlock mBlock{};
    const std::uint8_t* mText = nullptr;
};

// A paragraph-end character ends a paragraph unless its own style says otherwise or hides it.
std::uint8_t ParagraphEndByte(const txeDocument* document)
{
    return static_cast<std::uint8_t>(document->globals->characterCodes[kTxeParagraphEndCode - 1] & 0xFF);
}

bool CountsAsParagraphEnd(txeDocument* document, TextReader& reader, std::int32_t offset)
{
    if (reader.Byte(offset) != ParagraphEndByte(document))
        return false;
    const txeStyleRecord& style = reader.Style(offset);
    return !(style.styleFlags & kStyleNotParagraphEnd) && !txeIsHiddenStyle(document, &style);
}

// The first position at or after from that is not inside a multi-byte character or cluster.
std::int32_t PastContinuations(TextReader& reader, std::int32_t from, std::int32_t limit)
{
    while (from < limit && (reader.Class(from, kTxeClassContinuation) & kTxeClassContinuation))
        ++from;
    return from;
}

// Position after the first character of the window with the class bit, moved past continuations; 0 for none.
std::int32_t SearchWindow(TextReader& reader, const txeTextBlock& block, std::int32_t from, std::int32_t length,
                          std::uint32_t bit)
{
    const std::int32_t blockLength = block.end - block.start;
    // The window is counted from the block's start while the reader takes document offsets, hence
    // the additions. A hit gives at least 1, which leaves 0 free to mean none.
    for (std::int32_t at = from; at < from + length && at < blockLength; ++at) {
        if (reader.Class(block.start + at, bit | kTxeClassContinuation) & bit)
            return PastContinuations(reader, block.start + at + 1, block.end) - block.start;
    }
    return 0;
}

std::uint16_t EncodeExtra(std::int32_t extra)
{
    const auto magnitude = static_cast<std::uint16_t>(std::abs(extra) & kExtraMagnitude);
    return extra < 0 ? static_cast<std::uint16_t>(magnitude | kExtraNegative) : magnitude;
}

std::int32_t Width(const txeLineRecord& record)
{
    return record.bounds.right - record.bounds.left;
}

void MoveHorizontally(txeLineRecord& record, std::int32_t by)
{
    record.bounds.left += by;
    record.bounds.right += by;
}

// The space before a paragraph that breaks a page before it: its style sheet's say.
std::int32_t SheetSpaceBefore(txeDocument* document, const txeParRecord& paragraph)
{
    const txeParRecord* sheet = txeFindParStyleSheet(document, std::abs(paragraph.parStyleSheetId), nullptr);
    if (!sheet)
        return 0;
    const bool sheetBreaks = sheet->parFlags & kTxeParPageBreakBefore;
    txeUnuseMemory(document->paragraphs);
    // The sheet decides whether there is space, but the amount is the paragraph's own.
    return sheetBreaks ? paragraph.spaceBefore : 0;
}

// Out of line, as few lines are justified.
[[gnu::noinline]] void Justify(txeLineRecord* first, txeLineRecord* last, std::int32_t slack)
{
    if (first == last) {
        first->tabValue = EncodeExtra(slack);
        first->bounds.right += slack;
        return;
    }
    txeLineRecord* start = first;
    for (txeLineRecord* record = first; record <= last; ++record) {
        // Text up to the last tab keeps the place the tab gave it; only the segments after it are
        // stretched.
        if (record->flags & kTxeLineTabSegment)
            start = record + 1;
    }
    if (start > last)
        return;
    const std::int32_t width = last->bounds.right - start->bounds.left;
    std::int32_t shift = 0;
    std::int32_t fraction = 0;
    for (txeLineRecord* record = start; record <= last; ++record) {
        MoveHorizontally(*record, shift);
        // Shares are 16.16 fixed point, in proportion to width. With slack 10 and unjoined
        // segments 40 and 120 wide, they are 2.5 and 7.5: the first adds 2 and carries a half, the
        // second adds 7 plus the two halves, and the total is 10.
        const std::int32_t share = txeFixRatio(Width(*record), width) * slack;
        std::int32_t increment = 0;
        // A joined segment after another joined one is given no width of its own; its share waits
        // in fraction.
        const bool joined = record != start && (record->flags & kTxeLineJoinedSegment) && ((record - 1)->flags & kTxeLineJoinedSegment);
        if (joined) {
            fraction += share;
        } else {
            increment = share / 0x10000;
            record->tabValue = EncodeExtra(increment);
            // A negative share drops its remainder: masking -1.5 this way would yield a positive
            // half.
            if (share > 0)
                fraction += share & 0xFFFF;
        }
        // Whole units that a joined chain gathered in fraction are paid out at the next segment
        // without the joined flag.
        if (!(record->flags & kTxeLineJoinedSegment)) {
            increment += fraction / 0x10000;
            if (fraction > 0)
                fraction &= 0xFFFF;
        }
        shift += increment;
        if (record->flags & kTxeLineLast)
            record->bounds.right += increment;
    }
}

// The default stop after x1: the next multiple of the spacing counted from the base.
std::int32_t DefaultStop(std::int32_t base, std::int32_t x1, std::int32_t spacing)
{
    // A spacing of 0 or less would divide by zero or run backwards, so it counts as 1.
    const std::int32_t step = spacing > 0 ? spacing : 1;
    const std::int32_t distance = x1 - base;
    // Rounds up: with base 0 and spacing 24, x1 of 24 gives 24 and x1 of 25 gives 48. At or left
    // of the base, the base is the stop.
    const std::int32_t steps = distance <= 0 ? 0 : (distance + step - 1) / step;
    return base + steps * step;
}

std::int32_t TabBase(txeDocument* document, std::int32_t lineLeft)
{
    // A tab base of -1 means the left edge of the page area, another negative value the line's own
    // left, and 0 or more is the base itself.
    if (document->tabBase == -1) {
        txeRect bounds;
        txeShapeBounds(&bounds, document->pageArea);
        return bounds.left;
    }
    return document->tabBase < 0 ? lineLeft : document->tabBase;
}

// The nearest tab whose place lies beyond x1; -1 when none does.
std::int32_t NearestTab(const txeParRecord& paragraph, std::int32_t base, std::int32_t x1)
{
    std::int32_t best = -1;
    for (std::int32_t index = 0; index < std::min<std::int32_t>(paragraph.tabCount, kTxeMaximumTabs); ++index) {
        const std::int32_t place = paragraph.tabs[index].tabPosition + base;
        // The whole list is compared, so tabs need not be sorted; of two at one place the first
        // wins.
        if (place > x1 && (best < 0 || place < paragraph.tabs[best].tabPosition + base))
            best = index;
    }
    return best;
}

// The width of the text a right, centre or decimal tab aligns: up to the next tab or control character.
std::int32_t AlignedWidth(txeDocument* document, txeRunWalker* walker, std::int32_t offset, const std::uint8_t* text,
                          std::int32_t count, const std::int32_t* positions, std::int32_t kind)
{
    const std::uint32_t stops = kTxeClassControl | kTxeClassTab | (kind == kDecimalTab ? kTxeClassDecimalPoint : 0);
    const auto classOf = walker->walkStyle->styleProcs.charClass;
    std::int32_t measured = 0;
    while (measured < count && !(classOf(document, walker, text, offset, 0, count, measured, kTabMeasureMask) & stops))
        ++measured;
    // positions needs count + 1 entries, because measured can reach count. For a centre tab, text
    // from 10 to 50 gives 20, half its width.
    const std::int32_t width = positions[measured] - positions[0];
    return kind == kCentreTab ? width / 2 : width;
}

std::int32_t UnitLength(const txeStyleRecord& style)
{
    // clusterExtra counts the characters after the first, so 3 means units of four.
    return style.clusterExtra != 0 ? style.clusterExtra + 1 : 1;
}

bool IsClusterStyle(std::uint32_t mask, const txeStyleRecord& style)
{
    // Only searches for delimiters treat a cluster as a word; field searches read through it.
    return (mask & kTxeClassDelimiter) && style.clusterExtra != 0;
}

// The unit of characters of a cluster style holding the offset; false for other styles.
bool ClusterBounds(txeDocument* document, std::int32_t offset, std::int32_t* start, std::int32_t* end)
{
    std::int32_t entry = 0;
    const txeRun run = *txeStyleRunAt(document, offset, &entry);
    txeUnuseMemory(document->styleRuns);
    txeStyleRecord style;
    txeGetRecord(document->styles, run.runIndex, &style);
    if (style.clusterExtra == 0)
        return false;
    // Units are counted from the start of the run: with the run at 100 and units of 4, offset 106
    // lies in 104 to 108.
    const std::int32_t unit = UnitLength(style);
    *start = run.runStart + unit * ((offset - run.runStart) / unit);
    *end = *start + unit;
    return true;
}

std::int32_t ScanBack(TextReader& reader, std::int32_t offset, std::uint32_t mask)
{
    const std::int32_t blockStart = reader.Block(std::max(offset - 1, 0)).start;
    for (std::int32_t at = offset - 1; at >= blockStart; --at) {
        const std::uint32_t bits = reader.Class(at, mask | kTxeClassContinuation);
        if (bits & kTxeClassContinuation)
            continue;
        // Blanks do not stop a scan by themselves; the blank bit only tells Bounds to take
        // trailing blanks in.
        if ((bits & mask & ~kTxeClassBlank) || IsClusterStyle(mask, reader.Style(at)))
            return at + 1;
    }
    return blockStart;
}

std::int32_t ScanForward(TextReader& reader, std::int32_t offset, std::uint32_t mask)
{
    const std::int32_t blockEnd = reader.Block(offset).end;
    for (std::int32_t at = offset; at < blockEnd; ++at) {
        if (IsClusterStyle(mask, reader.Style(at)))
            return at;
        const std::uint32_t bits = reader.Class(at, mask | kTxeClassContinuation | kTxeClassWord);
        if ((bits & kTxeClassContinuation) || !(bits & mask & ~kTxeClassBlank))
            continue;
        // A field takes in the control character that ends it. A delimiter stays outside the word
        // unless it also has the word class: in "ab cd" a blank that is only a delimiter ends the
        // word at 2.
        const bool after = (mask & (kTxeClassParagraphEnd | kTxeClassControl))
            || ((mask & kTxeClassDelimiter) && (bits & kTxeClassWord));
        return after ? at + 1 : at;
    }
    return blockEnd;
}

std::int32_t PastBlanks(TextReader& reader, std::int32_t end, std::int32_t limit)
{
    while (end < limit) {
        const std::uint32_t bits = reader.Class(end, kTxeTrailingBlankClasses);
        const bool blank = (bits & kTxeClassBlank) && !(bits & kTxeClassControl);
        if (!blank && !(bits & kTxeClassContinuation))
            break;
        ++end;
    }
    return end;
}

void Bounds(txeDocument* document, std::int32_t offset, std::uint32_t mask, txeBoundsDirection direction,
            std::int32_t* start, std::int32_t* end)
{
    const std::int32_t size = document->textSize;
    *start = *end = 0;
    if (size == 0)
        return;
    offset = std::clamp(offset, 0, size);
    // A cluster unit is a word whole, so it is answered from the runs without reading text.
    if ((mask & kTxeClassDelimiter) && offset < size && ClusterBounds(document, offset, start, end))
        return;
    TextReader reader(document, offset);
    *start = offset > 0 ? ScanBack(reader, offset, mask) : 0;
    *end = offset < size ? ScanForward(reader, offset, mask) : size;
    if (mask & kTxeClassBlank)
        *end = PastBlanks(reader, *end, reader.Block(std::min(*end, size - 1)).end);
    // Between two delimiters both scans stop at the offset. With commas as delimiters, ",," at 1
    // gives 1 to 2 for Forward and 0 to 1 for Backward. Both ends are then moved past continuation
    // bytes.
    if (*start == *end) {
        if (direction == txeBoundsDirection::Forward && *start < size)
            *end = std::min(*start + UnitLength(reader.Style(*start)), size);
        else if (direction == txeBoundsDirection::Backward && *start > 0)
            *start = std::max(*start - UnitLength(reader.Style(*start - 1)), 0);
    }
    *start = PastContinuations(reader, *start, size);
    *end = PastContinuations(reader, *end, size);
}

void NarrowUnits(txeDocument* document, const txeTextBlock& block, const std::uint8_t* units,
                 std::uint8_t* bytes, std::int32_t unitCount)
{
    // The units begin with a two-byte order mark, which is kept aside so that units + 2 * n
    // addresses character n.
    const std::uint8_t mark[2] = {units[0], units[1]};
    units += 2;
    std::int32_t entry = 0;
    // Stepping back by entry gives the start of the run array, which stays in use until the loop
    // is done.
    const txeRun* runs = txeStyleRunAt(document, block.start, &entry) - entry;
    const std::int32_t runCount = txeGetRecordCount(document->styleRuns);
    std::vector<std::uint8_t> piece;
    // The last run record only marks where the one before it ends, so it is not narrowed itself.
    for (std::int32_t from = block.start; from < block.end && entry < runCount - 1; ++entry) {
        const std::int32_t to = std::min({runs[entry + 1].runStart, block.end, block.start + unitCount});
        if (to <= from)
            continue;
        txeStyleRecord style;
        txeGetRecord(document->styles, runs[entry].runIndex, &style);
        const txeFontRecord font = txeFontOfStyle(document, style);
        // Each piece carries the text's byte-order mark, so that every run is read in the text's own order.
        piece.assign(mark, mark + 2);
        piece.insert(piece.end(), units + 2 * (from - block.start), units + 2 * (to - block.start));
        // The extra 1 counts the mark: for 100 to 110 the piece has 22 bytes, which are 11 units.
        // The output offset advances one byte per character.
        style.styleProcs.narrow(piece.data(), bytes + (from - block.start), &font, to - from + 1);
        from = to;
    }
    txeUnuseMemory(document->styleRuns);
}

} // namespace

namespace {

// The start of the paragraph holding the offset, read through the reader back to the floor at most: the floor when the
// paragraph starts at or before it.
std::int32_t ParagraphStartThrough(txeDocument* document, TextReader& reader, std::int32_t offset,
                                   std::int32_t floor = 0)
{
    const std::uint8_t paragraphEnd = ParagraphEndByte(document);
    std::int32_t start = offset;
    while (start > floor) {
        const std::int32_t candidate = reader.FindBackward(start, floor, paragraphEnd);
        // A byte that does not count is stepped over and the search goes on before it. With
        // nothing found, candidate is floor - 1 and the result is the floor.
        if (candidate < floor || CountsAsParagraphEnd(document, reader, candidate))
            return candidate + 1;
        start = candidate;
    }
    return start;
}

// The paragraph end at or after the offset, read through the reader; the text's size, or the offset past it, when
// none comes.
std::int32_t ParagraphEndThrough(txeDocument* document, TextReader& reader, std::int32_t offset)
{
    const std::int32_t size = document->textSize;
    const std::uint8_t paragraphEnd = ParagraphEndByte(document);
    std::int32_t end = offset;
    while (end < size) {
        end = reader.FindForward(end, size, paragraphEnd);
        if (end >= size || CountsAsParagraphEnd(document, reader, end))
            break;
        ++end;
    }
    return end;
}

// The bounds of the paragraph holding the range's start, read through the reader.
std::int32_t ParagraphBoundsThrough(txeDocument* document, TextReader& reader, txeOffsetPair* range)
{
    const std::int32_t offset = std::clamp(range->start, 0, document->textSize);
    range->start = ParagraphStartThrough(document, reader, offset);
    // The end character belongs to its paragraph; the last paragraph may lack one, so the end is
    // held at the text's size.
    range->end = std::min(ParagraphEndThrough(document, reader, offset) + 1, document->textSize);
    // With "ab", an end character and "cd", start 3 gives 3 to 5 and returns 1, while start 1
    // gives 0 to 3 and returns 0.
    return range->start == offset ? 1 : 0;
}

} // namespace

std::int32_t txeDefaultParagraphBounds(txeDocument* document, txeOffsetPair* range)
{
    // Without a range the question is whether the caret stands at the start of a paragraph: at 0,
    // or just after a character that counts as an end.
    if (!range) {
        const std::int32_t caret = txeClampOffset(document, -1);
        if (caret <= 0)
            return 1;
        TextReader reader(document, caret - 1);
        return CountsAsParagraphEnd(document, reader, caret - 1) ? 1 : 0;
    }
    TextReader reader(document, std::clamp(range->start, 0, document->textSize));
    return ParagraphBoundsThrough(document, reader, range);
}

std::int32_t txeParagraphStartAbove(txeDocument* document, std::int32_t offset, std::int32_t floor)
{
    const std::int32_t clamped = std::clamp(offset, 0, document->textSize);
    TextReader reader(document, clamped);
    // Uses the built-in rule whatever ParagraphBoundsHook is set, and reads no further back than
    // the floor.
    return ParagraphStartThrough(document, reader, clamped, floor);
}

std::vector<txeOffsetPair> txeParagraphBoundsList(txeMemory handle)
{
    txeMemoryUse<txeDocument> document(handle);
    std::vector<txeOffsetPair> list;
    // The default bounds share one reader, which reads the text once from the start.
    const auto hook = document->hooks.ParagraphBoundsHook;
    std::optional<TextReader> reader;
    if (hook == txeDefaultParagraphBounds)
        reader.emplace(document.get(), 0);
    // Whether the paragraph before ended at a paragraph end: the next one starts after it, with no search back.
    bool afterEnd = false;
    for (std::int32_t offset = 0;;) {
        txeOffsetPair range{offset, offset};
        if (reader) {
            const std::int32_t end = ParagraphEndThrough(document.get(), *reader, offset);
            range.start = afterEnd ? offset : ParagraphStartThrough(document.get(), *reader, offset);
            range.end = std::min(end + 1, document->textSize);
            // False when the text ran out first; the next round then looks back, finds an earlier
            // start and ends the list.
            afterEnd = end < document->textSize;
        } else {
            hook(document.get(), &range);
        }
        // The text ended inside the paragraph before.
        if (range.start != offset)
            return list;
        list.push_back(range);
        // An empty range would loop for ever. It comes up for empty text and after a final end
        // character, so "ab" with an end character lists 0 to 3 and 3 to 3.
        if (range.end <= offset)
            return list;
        offset = range.end;
    }
}

std::int32_t txeDefaultBlockSplit(txeDocument* document, txeTextBlock* given)
{
    const txeTextBlock block = *given;
    const std::int32_t length = block.end - block.start;
    if (length <= 0)
        return 0;
    const std::int32_t quarter = length / 4;
    const std::int32_t eighth = quarter / 2;
    TextReader reader(document, block.start);
    // A paragraph end near the middle is best, then one in a wider window, then a character a
    // break may follow. For a block of 800 the windows are 300 to 600, 200 to 600 and 300 to 600.
    for (const auto& [from, window, bit] :
         {std::tuple{quarter + eighth, 2 * quarter - eighth, kTxeClassParagraphEnd},
          std::tuple{quarter, 2 * quarter, kTxeClassParagraphEnd},
          std::tuple{quarter + eighth, 2 * quarter - eighth, kTxeClassBreakAfter}}) {
        if (const std::int32_t split = SearchWindow(reader, block, from, window, bit))
            return split;
    }
    // The last resort is the middle, moved on so that no multi-byte character is cut; 0 means no
    // split was found.
    const std::int32_t middle = PastContinuations(reader, block.start + length / 2, block.end) - block.start;
    return middle < length ? middle : 0;
}

void txeDefaultLoadBlockText(txeDocument* document, txeTextBlock* block)
{
    if (!document->textReadProc || document->textSourceReference == 0 || block->text != kTxeNoMemory)
        return;
    std::int32_t length = block->end - block->start + (block->textState & kTxeTextOneMoreInFile ? 1 : 0);
    const txeMemory text = txeAllocMemoryWithTag(document->globals->memory, 1, length, kTxeBlockTextExtra, txeClearRecords::Yes,
                                                 document->memoryTag);
    // The read procedure gets addresses of copies, so it cannot change the block's own file
    // position.
    std::int32_t position = block->filePosition;
    {
        txeMemoryUse<std::uint8_t> bytes(text);
        // A failed read leaves what was read; the text is never taken for more than it is.
        (void)document->textReadProc(bytes.get(), kTxeIoBytes, &position, &length, document->textSourceReference);
    }
    // Set before narrowing, which finds the bytes through the block; the high characters are
    // mapped after it, when the text is single bytes.
    block->text = text;
    txeNarrowLoadedText(document, block);
    if (block->textKind != 1 && !(block->textState & kTxeTextOneMoreInFile) && document->highCharacterTable) {
        txeMemoryUse<std::uint8_t> bytes(text);
        txeMapHighCharacters(document->globals, bytes.get(), txeGetRecordCount(text), document->highCharacterTable);
    }
}

void txeNarrowLoadedText(txeDocument* document, txeTextBlock* block)
{
    const std::int32_t count = txeGetRecordCount(block->text);
    txeMemoryUse<std::uint8_t> bytes(block->text);
    // Called without output, it only tells whether the bytes are two-byte text; 0 leaves them as
    // they are.
    if (txeWidenText(bytes.get(), nullptr, nullptr, count) == 0)
        return;
    // A copy is needed because the narrowed text is written over the same bytes. A count of 22
    // holds the mark and 10 units.
    const std::vector<std::uint8_t> units(bytes.get(), bytes.get() + count);
    NarrowUnits(document, *block, units.data(), bytes.get(), count / 2 - 1);
}

std::int32_t txeTabPosition(txeDocument* document, txeRunWalker* walker, std::int32_t x, std::int32_t offset,
                            std::int32_t lineLeft, const std::uint8_t* text, std::int32_t count,
                            const std::int32_t* positions, std::int32_t* tabInfo)
{
    const txeParRecord& paragraph = *walker->walkPar;
    if (tabInfo)
        *tabInfo = 0;
    if (document->attributes & kTxeTabsFixedSpacing)
        return x + paragraph.defaultTabSpacing;
    const std::int32_t base = TabBase(document, lineLeft);
    const std::int32_t x1 = x + 1;
    // The left indent, with a positive first-line indent added, acts as a stop of its own while it
    // lies ahead; a hanging indent adds nothing.
    const std::int32_t indentStop =
        base + paragraph.leftIndent + (paragraph.firstIndent > 0 ? paragraph.firstIndent : 0);
    const bool indentAhead = indentStop > 0 && indentStop > x1;
    const std::int32_t tab = NearestTab(paragraph, base, x1);
    if (tab < 0)
        return indentAhead ? indentStop : DefaultStop(base, x1, paragraph.defaultTabSpacing);
    const std::int32_t tabPlace = base + paragraph.tabs[tab].tabPosition;
    if (indentAhead && indentStop < tabPlace)
        return indentStop;
    if (tabInfo)
        *tabInfo = tab + kTabInUse;
    const std::int32_t kind = paragraph.tabs[tab].tabKind & 0xFFF;
    if (kind == kLeftTab)
        return tabPlace;
    // A right tab at 200 starts text 60 wide at 140. Text 150 wide would start at 50, so from x
    // 100 it stays at 100.
    return std::max(tabPlace - AlignedWidth(document, walker, offset, text, count, positions, kind), x);
}

namespace {

// Spaces the line's records by the space before them and the paragraph's, and aligns them. Inline, calling out only
// last, so that formatting a line saves no registers.
[[gnu::always_inline]] inline void SpaceAndAlign(const txeDocument* document, std::int32_t blockStart,
                                                 txeLineRecord* first, txeLineRecord* last, txeRect* line,
                                                 const txeParRecord* paragraph, std::int32_t before)
{
    // Record starts count from the block, and the line ends where the next record begins, so a
    // record must follow last.
    const std::int32_t lineEnd = blockStart + (last + 1)->start;
    const std::int32_t after = (last->flags & kTxeLineEndsParagraph) ? paragraph->spaceAfter : 0;
    if (paragraph->lineSpacing != 0) {
        const std::int32_t height = first->bounds.bottom - first->bounds.top;
        // Line spacing is a 16.16 factor: height 12 with 0x18000 gives 18, so 6 is added. The
        // product is formed in 64 bits to avoid overflow.
        before += static_cast<std::int32_t>((std::int64_t{height} * paragraph->lineSpacing) >> 16) - height;
    }
    if (before != 0 || after != 0) {
        for (txeLineRecord* record = first; record <= last; ++record) {
            record->bounds.bottom += before + after;
            record->baseline = static_cast<std::int16_t>(record->baseline + after);
        }
        line->bottom += before + after;
    }
    const auto alignment = static_cast<Alignment>(paragraph->alignment);
    std::int32_t slack = line->right - last->bounds.right;
    // An overfull line is not moved left, but justifying may squeeze it.
    if (slack < 0 && alignment != Alignment::Justify)
        slack = 0;
    std::int32_t shift = 0;
    switch (alignment) {
    case Alignment::Centre:
        shift = slack / 2;
        break;
    case Alignment::Right:
        shift = slack;
        break;
    case Alignment::Justify:
        // The last line of a paragraph or of the text, and one ended by a line, column or page
        // break, stays unstretched.
        if (lineEnd < document->textSize && !(last->flags & (kTxeLineEndsParagraph | kTxeLineEnd | kTxeLineColumnBreak | kTxeLinePageBreak))
            && slack != 0)
            Justify(first, last, slack);
        return;
    default:
        // Left aligned, the lines stay where they were built.
        return;
    }
    for (txeLineRecord* record = first; record <= last; ++record)
        MoveHorizontally(*record, shift);
}

// Out of line, as few paragraphs look up their style sheet.
[[gnu::noinline]] void SpaceAndAlignBySheet(txeDocument* document, std::int32_t blockStart, txeLineRecord* first,
                                            txeLineRecord* last, txeRect* line, const txeParRecord* paragraph)
{
    SpaceAndAlign(document, blockStart, first, last, line, paragraph, SheetSpaceBefore(document, *paragraph));
}

} // namespace

void txeFormatLineRecords(txeDocument* document, std::int32_t blockStart, txeLineRecord* first, std::int32_t count,
                          txeRect* line, const txeParRecord* paragraph)
{
    const txeLineRecord* lineFirst = first;
    // The records given may begin partway through a line, so this goes back to the line's first
    // one; a start of 0 is the block's first record, where it must stop.
    while (!(lineFirst->flags & kTxeLineFirst) && lineFirst->start != 0)
        --lineFirst;
    txeLineRecord* last = first + count - 1;
    const bool beginsParagraph = lineFirst->flags & kTxeLineBeginsParagraph;
    if (beginsParagraph && (paragraph->parFlags & kTxeParPageBreakBefore)) {
        SpaceAndAlignBySheet(document, blockStart, first, last, line, paragraph);
        return;
    }
    // The text's first paragraph has no space before it.
    const bool spaced = beginsParagraph && (lineFirst->start != 0 || blockStart != 0);
    SpaceAndAlign(document, blockStart, first, last, line, paragraph, spaced ? paragraph->spaceBefore : 0);
}

void txeGetParagraphBounds(std::int32_t offset, std::int32_t* start, std::int32_t* end, txeMemory handle)
{
    txeMemoryUse<txeDocument> document(handle);
    txeOffsetPair range{offset, offset};
    document->hooks.ParagraphBoundsHook(document.get(), &range);
    if (start)
        *start = range.start;
    if (end)
        *end = range.end;
}

void txeLineRangeAt(std::int32_t offset, std::int32_t* start, std::int32_t* end, txeMemory handle)
{
    txeMemoryUse<txeDocument> document(handle);
    const auto bracket = document->hooks.DrawingBracketHook;
    bracket(document.get(), 0, &document->device, nullptr);
    const std::int32_t at = std::clamp(offset, 0, document->textSize);
    const txeTextBlock block = *txeFindBlock(document.get(), at, nullptr, txeLoadText::No);
    txeUnuseMemory(document->blocks);
    const txeOffsetPair records = txeVisualLineRecords(block, at);
    txeLineRecord first;
    txeLineRecord after;
    txeGetRecord(block.lineRecords, records.start, &first);
    // A line ends where the following record starts, so the block's records need one beyond the
    // last line.
    txeGetRecord(block.lineRecords, records.end + 1, &after);
    *start = block.start + first.start;
    *end = block.start + after.start;
    bracket(document.get(), 1, &document->device, nullptr);
}

void txeWordBounds(txeMemory handle, std::int32_t offset, std::int32_t* start, std::int32_t* end,
                   txeBoundsDirection direction, txeWordBlanks blanks)
{
    txeMemoryUse<txeDocument> document(handle);
    const std::uint32_t mask = kWordMask | (blanks == txeWordBlanks::Include ? kTxeClassBlank : 0);
    Bounds(document.get(), offset, mask, direction, start, end);
}

void txeFieldBounds(txeMemory handle, std::int32_t offset, std::int32_t* start, std::int32_t* end,
                    txeBoundsDirection direction)
{
    txeMemoryUse<txeDocument> document(handle);
    Bounds(document.get(), offset, kFieldMask, direction, start, end);
}

std::int32_t txeExtraToSigned(const txeLineRecord* line)
{
    if (line->tabValue & kExtraNone)
        return 0;
    // Decodes what EncodeExtra stored: 0x4005 gives -5.
    const std::int32_t magnitude = line->tabValue & kExtraMagnitude;
    return (line->tabValue & kExtraNegative) ? -magnitude : magnitude;
}

void txeScaleParRecord(txeDocument* document, txeParRecord* paragraph, std::int16_t first, std::int16_t second)
{
    const std::int32_t factor = txeResolutionFactor(first, second);
    const std::int32_t origin = document->device.origin.h;
    // Indents and tabs are positions and scale about the device's origin; the distances below
    // scale from 0.
    for (std::int32_t* value : {&paragraph->leftIndent, &paragraph->rightIndent, &paragraph->firstIndent})
        txeScaleValue(factor, origin, value);
    for (std::int32_t index = 0; index < std::min<std::int32_t>(paragraph->tabCount, kTxeMaximumTabs); ++index)
        txeScaleValue(factor, origin, &paragraph->tabs[index].tabPosition);
    for (std::int32_t* value : {&paragraph->defaultTabSpacing, &paragraph->leading, &paragraph->minimumLineHeight,
                                &paragraph->exactLineHeight, &paragraph->spaceBefore, &paragraph->spaceAfter,
                                &paragraph->extraLeftIndent, &paragraph->extraRightIndent})
        txeScaleValue(factor, 0, value);
}
