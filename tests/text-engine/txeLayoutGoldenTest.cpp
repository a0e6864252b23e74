// Every line of a long, varied text keeps the break and place it had when these figures were taken: making layout
// faster must not move a single line.
#include "tests/text-engine/txeMeasuringFixture.h"
#include "text-engine/internal/txeCharClass.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kPageHeight = 648;
constexpr std::int32_t kPageWidth = 432;

// Run-length format changes over [start, end): formats[i] holds from starts[i].
struct FormatRanges {
    // Holds one entry more than formats: the last is the text's size and only closes the final
    // range.
    std::vector<std::int32_t> starts;
    std::vector<std::uint16_t> formats;
};

// Fold of every record's fields, in order; any moved line, segment or baseline changes it.
class Checksum {
public:
    // FNV-1a over the value's eight bytes, lowest first. Bytes are taken by shifting, so the sum
    // does not depend on the machine's byte order, but it does depend on the order of the calls.
    void Add(std::int64_t value)
    {
        for (int byte = 0; byte < 8; ++byte) {
            mHash ^= static_cast<std::uint64_t>(value >> (byte * 8)) & 0xFF;
            mHash *= 0x100000001B3ULL;
        }
    }
    std::uint64_t Value() const { return mHash; }

private:
    std::uint64_t mHash = 0xCBF29CE484222325ULL;
};

class txeLayoutGoldenTest : public txeMeasuringFixture {
protected:
    void SetUp() override
    {
        // Runs first because the lines below change the graphics and document it provides. The
        // recorded figures belong to this advance, page size and gap of 10 between pages.
        txeMeasuringFixture::SetUp();
        mGraphics.wideAdvance = 11;
        const txeRect page{0, 0, kPageHeight, kPageWidth};
        txeSetShapeRect(mDocument->pageArea, &page);
        txeComputeShapeBounds(mDocument->pageArea);
        mDocument->layout.layoutFlags = kTxePagesBelow;
        mDocument->layout.pageGap = {10, 0};
    }

    // Some 250,000 characters of words, tabs and paragraph ends in blocks of uneven size, in four styles of three
    // sizes and three paragraph formats with different indents and tab stops.
    void SetVariedText()
    {
        // The fixed seed and plain remainders give the same text with any standard library, which
        // the standard distributions would not promise. Text, block sizes and format ranges draw
        // from this one generator in turn, so one draw more, less or earlier changes what follows
        // and the figures with it.
        std::mt19937 random(20261214);
        std::string text;
        while (text.size() < 250000)
            text += Paragraph(random);
        std::vector<std::string> blocks;
        for (std::size_t start = 0; start < text.size();) {
            // From 400 to 2999 characters. The last piece may be shorter, since substr stops at
            // the text's end; start then passes the size and the loop ends.
            const std::size_t length = 400 + random() % 2600;
            blocks.push_back(text.substr(start, length));
            start += length;
        }
        SetBlocks(blocks);
        const auto size = static_cast<std::int32_t>(text.size());
        // Ranges of up to 200 characters for styles and up to 3000 for paragraphs, so styles often
        // change within a line and paragraph formats far less often.
        ApplyStyles(Ranges(random, size, 4, 200));
        ApplyParagraphs(Ranges(random, size, 3, 3000));
    }

    void LayOutFromScratch()
    {
        {
            // Flags each block for a full rebuild, so no lines from an earlier layout are kept.
            // The scope ends the use of the blocks before layout begins.
            txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
            for (std::int32_t index = 0; index < txeGetRecordCount(mDocument->blocks); ++index)
                blocks[index].flags |= kTxeBlockRebuildAll | kTxeBlockNeedsLayout;
        }
        txeUpdateDocumentHeight(mDocument, txeLayOutLast::Yes);
    }

    // Types the character and lays out what that changed, up to the text's end.
    void TypeAndLayOut(std::int32_t offset, char character)
    {
        // Does not flag the blocks as LayOutFromScratch does, so this takes the path of an
        // ordinary edit.
        Type(offset, character);
        txeUpdateDocumentHeight(mDocument, txeLayOutLast::Yes);
    }

    std::int32_t LineCount()
    {
        std::int32_t lines = 0;
        // A line can have several records, so only the one that opens it counts. The end record is
        // ruled out by its whole flags value before the single bit is tested.
        ForEachRecord([&lines](const txeTextBlock&, const txeLineRecord& record) {
            lines += record.flags != kTxeEndRecordFlags && (record.flags & kTxeLineFirst);
        });
        return lines;
    }

    std::uint64_t LayoutChecksum()
    {
        Checksum sum;
        ForEachRecord([&sum](const txeTextBlock& block, const txeLineRecord& record) {
            // Offsets are taken from the start of the text, not of the block, so a shift in a
            // block's start shows too. End records are folded in as well, and the document's
            // height is added last.
            for (const std::int64_t value :
                 {std::int64_t{block.start + record.start}, std::int64_t{record.flags},
                  std::int64_t{record.shapeIndex}, std::int64_t{record.baseline}, std::int64_t{record.tabValue},
                  std::int64_t{record.bounds.top}, std::int64_t{record.bounds.left},
                  std::int64_t{record.bounds.bottom}, std::int64_t{record.bounds.right}})
                sum.Add(value);
        });
        sum.Add(mDocument->extent.bottom);
        return sum.Value();
    }

private:
    template <typename Visit> void ForEachRecord(Visit visit)
    {
        for (std::int32_t index = 0; index < txeGetRecordCount(mDocument->blocks); ++index) {
            // Blocks are visited in text order, and each block's records are in use only while
            // that block is visited.
            const txeTextBlock block = Block(index);
            txeMemoryUse<txeLineRecord> records(block.lineRecords);
            for (std::int32_t at = 0; at < txeGetRecordCount(block.lineRecords); ++at)
                visit(block, records[at]);
        }
    }

    static std::string Paragraph(std::mt19937& random)
    {
        std::string paragraph;
        // From 1 to 60 words of 1 to 12 letters, about one letter in nine a W. A tab, a hyphen, a
        // full stop with a blank, and a double blank each follow about one word in forty; the rest
        // get a single blank. One paragraph in five is followed by an empty one.
        const std::uint32_t words = 1 + random() % 60;
        for (std::uint32_t word = 0; word < words; ++word) {
            const std::uint32_t length = 1 + random() % 12;
            for (std::uint32_t letter = 0; letter < length; ++letter)
                paragraph += random() % 9 == 0 ? 'W' : static_cast<char>('a' + random() % 26);
            const std::uint32_t gap = random() % 40;
            paragraph += gap == 0 ? "\t" : gap == 1 ? "-" : gap == 2 ? ". " : gap == 3 ? "  " : " ";
        }
        return paragraph + (random() % 5 == 0 ? "\r\r" : "\r");
    }

    static FormatRanges Ranges(std::mt19937& random, std::int32_t size, std::uint32_t formats, std::uint32_t length)
    {
        FormatRanges ranges;
        // Each step is at least 1, so no range is empty, and at most length. Neighbouring ranges
        // may draw the same format.
        for (std::int32_t start = 0; start < size; start += 1 + static_cast<std::int32_t>(random() % length)) {
            ranges.starts.push_back(start);
            ranges.formats.push_back(static_cast<std::uint16_t>(random() % formats));
        }
        ranges.starts.push_back(size);
        return ranges;
    }

    void ApplyStyles(const FormatRanges& ranges)
    {
        txeStyleRecord base;
        txeGetRecord(mDocument->styles, 0, &base);
        std::vector<std::uint16_t> indexes;
        for (const std::int32_t points : {12, 10, 18, 12}) {
            txeStyleRecord style = base;
            // The point size has 16 fraction bits.
            style.pointSize = points << 16;
            style.styleValues[0] = static_cast<std::int32_t>(indexes.size());  // keeps the two 12-point styles apart
            indexes.push_back(txeAddStyle(mDocument, kTxeSetRecordNotice, &style));
        }
        // Stops one short of the last entry, which only closes the range before it.
        for (std::size_t range = 0; range + 1 < ranges.starts.size(); ++range)
            Apply(mDocument->styleRuns, indexes[ranges.formats[range]], ranges.starts[range], ranges.starts[range + 1]);
        txeCleanUp(mDocument, txeRecordTables::Styles);
    }

    void ApplyParagraphs(const FormatRanges& ranges)
    {
        txeParRecord base;
        txeGetRecord(mDocument->paragraphs, 0, &base);
        std::vector<std::uint16_t> indexes;
        for (const std::int32_t indent : {108, 180, 266}) {
            txeParRecord paragraph = base;
            // The three formats get left indents of 0, 72 and 158. Only the first indents its
            // first line, only the second has a right indent, and only the third has a tab of kind
            // 3 instead of 1.
            paragraph.leftIndent = indent - 108;
            paragraph.rightIndent = indent == 180 ? 108 : 0;
            paragraph.firstIndent = indent == 108 ? 18 : 0;
            paragraph.tabCount = 1;
            paragraph.tabs[0] = txeTab{indent == 266 ? 3 : 1, 0, 200, 0};
            indexes.push_back(txeAddPar(mDocument, kTxeSetRecordNotice, &paragraph));
        }
        for (std::size_t range = 0; range + 1 < ranges.starts.size(); ++range)
            Apply(mDocument->paragraphRuns, indexes[ranges.formats[range]], ranges.starts[range],
                  ranges.starts[range + 1]);
        txeCleanUp(mDocument, txeRecordTables::Paragraphs);
    }

    void Apply(txeMemory runs, std::uint16_t index, std::int32_t start, std::int32_t end)
    {
        // The callback captures nothing and reads the index from this static, which is therefore
        // set anew on each call, before the runs are changed.
        static std::uint16_t applied = 0;
        applied = index;
        txeChangeRecord change;
        change.document = mDocument;
        txeApplyToRuns(runs, &change, [](txeChangeRecord*, const txeRun*, void*) { return applied; }, nullptr, start,
                       end);
    }
};

TEST_F(txeLayoutGoldenTest, EveryLineOfALongVariedTextKeepsItsBreakAndPlace)
{
    SetVariedText();
    LayOutFromScratch();
    // The line count is a figure one can read: if it holds and the checksum does not, lines have
    // moved or broken elsewhere without changing in number.
    EXPECT_EQ(LineCount(), 7180);
    EXPECT_EQ(LayoutChecksum(), 17639234842928333749u);

    // Laying out again from scratch, and typing into the middle, reach the same places by other paths.
    LayOutFromScratch();
    EXPECT_EQ(LayoutChecksum(), 17639234842928333749u);
    // The two typed characters stay in the text, so later offsets are two higher and this checksum
    // has to differ from the one above.
    TypeAndLayOut(120000, 'W');
    TypeAndLayOut(120001, ' ');
    EXPECT_EQ(LayoutChecksum(), 2690846344710100596u);
}

// Characters classed one by one, as a procedure of the application's own would class them, break and stand where
// the engine's own procedure puts them, which looks at many characters at once by their bytes.
TEST_F(txeLayoutGoldenTest, LinesBreakAlikeWhenEachCharacterIsClassedByItself)
{
    SetVariedText();
    // Done after SetVariedText, which adds the styles, and before layout, which uses their
    // procedures. The wrapper passes its arguments on unchanged, so the classes are the same and
    // only the procedure's address differs; the same two figures must come out.
    for (std::int32_t index = 0; index < txeGetRecordCount(mDocument->styles); ++index) {
        Style(index).styleProcs.charClass = [](txeDocument* document, txeRunWalker* walker, const std::uint8_t* text,
                                               std::int32_t textOffset, std::int32_t ignored, std::int32_t length,
                                               std::int32_t at, std::uint32_t mask) {
            return txeCharClass(document, walker, text, textOffset, ignored, length, at, mask);
        };
    }
    LayOutFromScratch();
    EXPECT_EQ(LineCount(), 7180);
    EXPECT_EQ(LayoutChecksum(), 17639234842928333749u);
}

} // namespace
