#include "tests/text-engine/txeMeasuringFixture.h"
#include "text-engine/internal/txeCharClass.h"
#include "text-engine/internal/txeLineBreak.h"
#include "text-engine/internal/txePositionCache.h"
#include "text-engine/txeLineBuilder.h"

#include <array>
#include <utility>

namespace {

struct Break {
    std::int32_t at;
    std::int32_t result;
    std::int32_t width;
};

class txeLineBreakTest : public txeMeasuringFixture {
protected:
    // The break of a line from the line start that overflows at the character before the end given.
    Break BreakOf(const std::string& text, std::int32_t overflowEnd, std::int32_t lineStart = 0)
    {
        return BreakWithWalk(text, overflowEnd, lineStart).first;
    }
    // The break, and where the walk ends, with the byte class table that layout lends the hook.
    std::pair<Break, std::int32_t> BreakInLayout(const std::string& text, std::int32_t overflowEnd,
                                                 std::int32_t lineStart)
    {
        std::array<std::uint32_t, 256> classes = txeUnknownByteClasses();
        mDocument->breakClasses = classes.data();
        const auto found = BreakWithWalk(text, overflowEnd, lineStart);
        mDocument->breakClasses = nullptr;
        return found;
    }
    std::pair<Break, std::int32_t> BreakWithWalk(const std::string& text, std::int32_t overflowEnd,
                                                 std::int32_t lineStart)
    {
        SetText(text);
        txeTextBlock block = Block(0);
        const txeMemory positions = txeBlockPositions(mDocument, &block);
        txeRunWalker walker;
        txeWalkBegin(mDocument, overflowEnd, &walker, txeWalkParagraphs::Skip);
        Break found{overflowEnd, 0, -1};
        {
            txeMemoryUse<std::int32_t> places(positions);
            found.result = mDocument->hooks.WordBreakHook(mDocument, &block, &walker, Bytes(text), lineStart,
                                                          &found.at, places.get(), nullptr, &found.width, 0);
        }
        const std::int32_t walkedTo = walker.walkOffset;
        txeWalkEnd(mDocument, txeWalkParagraphs::Skip);
        txeReleaseCachedPositions(mDocument, positions);
        return {found, walkedTo};
    }
};

TEST_F(txeLineBreakTest, WordsBreakAtBlanksHyphensAndInsideWordsTooLongForTheLine)
{
    const struct {
        const char* text;
        std::int32_t end;
        std::int32_t expected;
    } cases[] = {
        {"one two", 6, 3},        // before the blank, which the line builder hangs
        {"one   two", 8, 3},      // the whole run of blanks
        {"well-known", 8, 5},     // after the hyphen
        {"abcdefgh", 5, 4},       // before the character that overflows
        {"abcdefgh", 1, 1},       // a line always holds one character
        {"ab cd ef", 5, 2},       // the last opportunity before the overflow
    };
    for (const auto& test : cases) {
        const Break found = BreakOf(test.text, test.end);
        EXPECT_EQ(found.at, test.expected) << test.text;
        EXPECT_EQ(found.result, 0) << test.text;
    }
}

TEST_F(txeLineBreakTest, OptionalBreaksBreakOnlyWhileTheDocumentAllowsThem)
{
    const Break found = BreakOf("abc\x1F" "defgh", 7);
    EXPECT_EQ(found.at, 4);
    EXPECT_EQ(found.result, 1);
    EXPECT_EQ(found.width, 6);
    mDocument->attributes |= kTxeNoOptionalBreaks;
    EXPECT_EQ(BreakOf("abc\x1F" "defgh", 7).at, 6);
}

TEST_F(txeLineBreakTest, AnUnbreakableRunTakesNoBreakInsideIt)
{
    Style(0).styleFlags |= kTxeStyleUnbreakable;
    // The blank is no opportunity; the run fills the line, so only the overflowing character moves on.
    EXPECT_EQ(BreakOf("ab cd", 4).at, 3);
}

// Layout lends the hook a table of byte classes, which a line in one plain style run reads alone; breaks and the
// walk's end must be those of asking the style procedure about each character.
TEST_F(txeLineBreakTest, LayoutsByteTableBreaksAsClassingEachCharacter)
{
    const char* texts[] = {
        "abcdefghijklmnop qr",          // a word longer than the line
        "well-known to--day x",          // hyphens and a dash
        "one two   three    four five",  // blanks at the line's end, in runs
        "   leading and trailing   x",   // blanks before the first word
        "non\xCA" "breaking\xCA" "space here",
        "abc\x1F" "def\x1F" "ghi jkl",  // optional breaks
        "a b c d e f g h i j",           // a break after every character
    };
    for (const std::string text : texts) {
        for (const std::int32_t lineStart : {0, 2}) {
            for (auto end = lineStart + 1; end < static_cast<std::int32_t>(text.size()); ++end) {
                const auto [general, generalWalk] = BreakWithWalk(text, end, lineStart);
                const auto [table, tableWalk] = BreakInLayout(text, end, lineStart);
                EXPECT_EQ(table.at, general.at) << text << " to " << end << " from " << lineStart;
                EXPECT_EQ(table.result, general.result) << text << " to " << end;
                EXPECT_EQ(table.width, general.width) << text << " to " << end;
                EXPECT_EQ(tableWalk, generalWalk) << text << " to " << end;
            }
        }
    }
}

} // namespace
