/*
 * Lays text out through the engine and checks where lines break, where text after a tab lands, and
 * that places counted in a fixed-pitch face give the same layout as places measured on the port.
 * SetText replaces the text of the document's first block, and LayOutAgain then rebuilds its lines
 * and copies the records out. The two steps are separate so that the styled tests can change style
 * runs in between; LayOut simply joins them.
 */
#include "tests/TxeText/Macintosh/OMTextEngineFixture.h"
#include "tests/text-engine/txeTextSize.h"
#include "platform/drawing/DrawingFont.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTextBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Lines of the script font at 12 points, 7.2 points a character, in a column 6 inches wide.
class OMTextEngineLayoutTest : public OMTextEngineFixture {
protected:
    void SetUp() override
    {
        OMTextEngineFixture::SetUp();
        // The sides run top, left, bottom, right, so the column is 432 points wide and holds 432 /
        // 7.2 = 60 characters.
        const txeRect column{0, 0, 720, 432};
        txeSetShapeRect(mDocument->pageArea, &column);
    }

    // The text's line records, end record left out.
    std::vector<txeLineRecord> LayOut(const std::string& text)
    {
        SetText(text);
        return LayOutAgain();
    }

    // The text alone in the block, in the first style.
    void SetText(const std::string& text)
    {
        const txeMemory bytes =
            txeNewMemoryFromBuffer(&mMemory, text.data(), 1, static_cast<std::int32_t>(text.size()));
        txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        // The block's old text and line records are disposed of before txeInitBlock sets the block
        // up with the new text.
        txeDisposeMemoryIfAny(blocks[0].text);
        txeDisposeMemoryIfAny(blocks[0].lineRecords);
        txeInitBlock(mDocument, 0, bytes, &blocks[0], txeBlockText::Allocate);
        // The text went straight into the block and not through an insertion, so the document's
        // size is set here from the block's end.
        txeSetTextSizeByHand(mDocument, blocks[0].end);
    }

    std::vector<txeLineRecord> LayOutAgain()
    {
        txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        // Cached positions go first, so that the lines are built from places worked out for the
        // present text, styles and counting setting.
        txeForgetDocumentPositions(mDocument);
        txeBuildBlockLines(mDocument, &blocks[0], nullptr, kTxeLayOutFully);
        const std::int32_t count = txeGetRecordCount(blocks[0].lineRecords);
        txeMemoryUse<txeLineRecord> records(blocks[0].lineRecords);
        // The count takes in the end record, hence the one less. The records are copied because
        // the block's memory is in use only until this method returns.
        return std::vector<txeLineRecord>(records.get(), records.get() + count - 1);
    }

    // A tab splits a line into several records, so a record starts a line only if it carries the
    // first-in-line flag.
    std::vector<std::int32_t> LineStarts(const std::string& text)
    {
        std::vector<std::int32_t> starts;
        for (const txeLineRecord& record : LayOut(text)) {
            if (record.flags & kTxeLineFirst)
                starts.push_back(record.start);
        }
        return starts;
    }
};

// Twelve words of five characters fill the 60 places exactly, with the twelfth blank ending on
// 432, and the next line starts at 60. In the unbroken run the letter at offset 59 would end on
// 432 too, but it moves down, which leaves 59 letters on the first line.
TEST_F(OMTextEngineLayoutTest, ABlankOnTheMarginHangsAndALetterThereMovesDown)
{
    std::string words;
    for (int word = 0; word < 13; ++word)
        words += "abcd ";
    // The blank that ends on the margin hangs; a word's last letter there moves down.
    EXPECT_EQ(LineStarts(words), (std::vector<std::int32_t>{0, 60}));
    EXPECT_EQ(LineStarts(std::string(100, 'a')), (std::vector<std::int32_t>{0, 59}));
}


TEST_F(OMTextEngineLayoutTest, TextAfterATabStartsOnItsStopWhateverTheTabCharacterMeasures)
{
    txeParRecord& paragraph = txeMemoryUse<txeParRecord>(mDocument->paragraphs)[0];
    paragraph.tabCount = 1;
    paragraph.tabs[0] = txeTab{1, 0, 180, 0};
    txeUnuseMemory(mDocument->paragraphs);
    // The ten characters before the tab end at 72 points. The first record still reaches to the
    // stop at 180, and the second starts there.
    const std::vector<txeLineRecord> records = LayOut("INT. HOUSE\tDAY");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].bounds.right, 180);
    EXPECT_EQ(records[1].bounds.left, 180);
    EXPECT_EQ(records[1].bounds.right, 180 + 22);  // three letters of 7.2 points, rounded
}

// Styles a range of the text: bold, twice the size, a proportional family, capitals, or small capitals.
enum class Look { Bold, Large, Proportional, Capitals, SmallCapitals };

// The range runs from start up to but not including end: 0 to 189 covers three sentences of 63
// characters.
struct Styled {
    Look look;
    std::int32_t start;
    std::int32_t end;
};

// Lays the same styled text out with counting on or off and returns places and line records as
// plain integers, so that two layouts can be compared whole and a difference is printed number by
// number.
class OMCountedPlacesTest : public OMTextEngineLayoutTest {
protected:
    struct Layout {
        std::vector<std::int32_t> places;
        std::vector<std::int32_t> records;  // every field of each line record, in order
    };

    // The text's places and lines, its places counted in a fixed-pitch face where they can be or all measured on
    // the port.
    Layout LayOutStyled(const std::string& text, const std::vector<Styled>& styled, bool counts)
    {
        // Counting is switched before the text is set and laid out, so a layout never mixes the
        // two ways.
        mGraphics.counts = counts;
        SetText(text);
        // Style runs belong to the document, not to the block, so the whole text goes back to
        // style 0 before this case's looks are applied over it.
        Apply(0, 0, static_cast<std::int32_t>(text.size()));
        for (const Styled& range : styled)
            Apply(AddStyle(range.look), range.start, range.end);
        Layout layout;
        for (const txeLineRecord& record : LayOutAgain()) {
            layout.records.insert(layout.records.end(),
                                  {record.start, record.flags, static_cast<std::int32_t>(record.shapeIndex),
                                   record.baseline, record.tabValue, record.bounds.top, record.bounds.left,
                                   record.bounds.bottom, record.bounds.right});
        }
        txeMemoryUse<txeTextBlock> blocks(mDocument->blocks);
        const txeMemory positions = txeBlockPositions(mDocument, &blocks[0]);
        const txeMemoryUse<std::int32_t> places(positions);
        layout.places.assign(places.get(), places.get() + txeGetRecordCount(positions));
        // The positions come from the engine's cache and are handed back once they are copied.
        txeReleaseCachedPositions(mDocument, positions);
        return layout;
    }

private:
    // Copies the document's first style, changes one property in the copy and adds it, returning
    // the index that Apply needs.
    std::uint16_t AddStyle(Look look)
    {
        txeStyleRecord style;
        txeGetRecord(mDocument->styles, 0, &style);
        switch (look) {
        case Look::Bold:
            style.styleValues[0] = -1;
            break;
        case Look::Large:
            // Sizes are fixed-point numbers with the whole points in the upper 16 bits; 24 is
            // twice the usual 12.
            style.pointSize = 24 << 16;
            break;
        case Look::Proportional:
            style.fontIndex = static_cast<std::int16_t>(ProportionalFont());
            break;
        case Look::Capitals:
            style.styleValues[15] = -1;
            break;
        case Look::SmallCapitals:
            style.styleValues[kTxeSmallCapsValue] = -1;
            break;
        }
        return txeAddStyle(mDocument, kTxeSetRecordNotice, &style);
    }

    // Takes the first installed family in which an i and an M differ in width, and adds it as a
    // copy of the document's first font record with the name and family replaced. With no such
    // family the test is marked as failed but runs on with font 0.
    std::int32_t ProportionalFont()
    {
        for (const std::string& family : Drawing::Font::InstalledFamilies()) {
            const Drawing::Font& font = Drawing::Font::Get(family, 0);
            if (font.Advance('i', 12) == font.Advance('M', 12))
                continue;
            txeFontRecord record;
            txeGetRecord(mDocument->fonts, 0, &record);
            record.fontFlags = kTxeFontNameTerminated | kTxeFontUseFamily;
            std::fill(std::begin(record.fontName), std::end(record.fontName), 0);
            // At most one byte less than the field is copied, so the zero fill above always leaves
            // a terminator.
            std::copy_n(family.begin(), std::min(family.size(), sizeof record.fontName - 1), record.fontName);
            record.fontFamily = record.fontFamilyAlt = mGraphics.FamilyFromName(family);
            return txeAddFont(mDocument, &record);
        }
        ADD_FAILURE() << "no proportional family installed";
        return 0;
    }

    void Apply(std::uint16_t style, std::int32_t start, std::int32_t end)
    {
        // The callback is passed as a plain function, which can't capture the style, so it reads
        // the index from a static set just before the call.
        static std::uint16_t applied = 0;
        applied = style;
        txeChangeRecord change;
        change.document = mDocument;
        txeApplyToRuns(mDocument->styleRuns, &change, [](txeChangeRecord*, const txeRun*, void*) { return applied; },
                       nullptr, start, end);
    }
};

TEST_F(OMCountedPlacesTest, CountedPlacesLayOutAsPlacesMeasuredOnThePort)
{
    txeParRecord& paragraph = txeMemoryUse<txeParRecord>(mDocument->paragraphs)[0];
    paragraph.tabCount = 1;
    paragraph.tabs[0] = txeTab{1, 0, 180, 0};
    txeUnuseMemory(mDocument->paragraphs);
    const std::string words = "The quick brown fox jumps over the lazy dog and runs far away. ";
    // The last field expects some counting, not counting throughout. A proportional face over all
    // 189 characters leaves nothing to count, but over 20 to 40 it leaves the fixed-pitch text
    // around it.
    const struct {
        const char* name;
        std::string text;
        std::vector<Styled> styled;
        bool counts;  // whether any place is counted
    } cases[] = {
        {"plain words", words + words + words, {}, true},
        {"tabs", "INT. HOUSE\tDAY\r\tA tab at the start\t\tand two more\r", {}, true},
        {"returns and line ends", "one\rtwo\r\rthree\nfour" + words + words + "\r", {}, true},
        {"hyphens", "a well-known, long-winded, hard-to-follow sentence-of-many-parts that-goes-on-and-on", {},
         true},
        {"an optional break", "an extra\x1Fordinarily long word extra\x1Fordinarily extra\x1Fordinarily long", {},
         false},
        {"optional breaks among style changes",
         "an extra\x1Fordinarily long word " + words + "extra\x1Fordinarily" + words,
         {{Look::Bold, 40, 60}, {Look::Bold, 120, 130}},
         true},
        {"a word longer than the line", std::string(150, 'a') + " " + std::string(70, 'b'), {}, true},
        {"blanks at the line end", std::string(57, 'x') + "      " + words + std::string(40, ' ') + words, {},
         true},
        {"a style change mid-line", words + words, {{Look::Bold, 10, 30}, {Look::Large, 70, 90}}, true},
        {"a proportional face", words + words + words, {{Look::Proportional, 0, 189}}, false},
        {"a proportional face mid-line", words + words, {{Look::Proportional, 20, 40}}, true},
        {"capitals", words + words, {{Look::Capitals, 5, 100}}, true},
        {"small capitals", words + words, {{Look::SmallCapitals, 0, 126}}, false},
        {"longer than a measuring chunk", std::string(5000, 'x'), {}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const Layout measured = LayOutStyled(test.text, test.styled, false);
        // The count adds up over layouts, so it is cleared here to show just what the next one
        // counts.
        mGraphics.counted = 0;
        const Layout counted = LayOutStyled(test.text, test.styled, true);
        EXPECT_EQ(mGraphics.counted > 0, test.counts);
        EXPECT_EQ(counted.places, measured.places);
        EXPECT_EQ(counted.records, measured.records);
    }
}

} // namespace
