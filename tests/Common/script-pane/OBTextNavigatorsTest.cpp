/*
 * Presses navigation keys in a text pane and checks whether the key was handled and where the
 * selection ended up. One group of tests uses two short paragraphs for moves by word, line and
 * paragraph; the other uses a forty-line script in a low view for the page keys.
 * SetNavigationKeysMimicWord chooses between two key layouts, and tests that leave it alone count
 * on the word layout being on at their start. Expected positions are offsets into the filled text,
 * where a paragraph mark takes one character, so changing a sample text means working its offsets
 * out again.
 */
#include "tests/Common/TextPaneFixture.h"

namespace {

class OBTextNavigatorsTest : public TextPaneFixture {
protected:
    // "one two, three" and "four": the first paragraph's text ends at 14, the text at 19.
    void SetUp() override
    {
        TextPaneFixture::SetUp();
        Fill({{kAction, "one two, three"}, {kAction, "four"}});
    }
};

// One row of the key table: the layout, the key with its modifiers, the selection before it, and
// the expected result and selection after it. A caret is a range whose start and end are equal.
struct NavigationCase {
    const char* name;
    bool mimicWord;
    std::int32_t key;
    Modifiers modifiers;
    OBGenericRange<int> from;
    // The expected answer of PressInPane. In the rows where it is false, the selection is expected
    // to stay as it was.
    bool handled;
    OBGenericRange<int> to;
};

// The flags stand in the order command, shift, option.
constexpr Modifiers kOption{false, false, true};
constexpr Modifiers kShiftCommand{true, true, false};
constexpr Modifiers kCommandOption{true, false, true};

// The words lie at 0-3, 4-7, 9-14 and 15-19, with the comma at 7 and the paragraph mark at 14.
// Moving right from 7 therefore passes the comma and the space to reach 9, while moving left from
// 9 stops at 7, just behind "two".
const NavigationCase kCases[] = {
    {"next word start from inside a word", true, OBKey::kRightArrow, kCommand, {0, 0}, true, {4, 4}},
    {"next word start skips punctuation and spaces", true, OBKey::kRightArrow, kCommand, {7, 7}, true, {9, 9}},
    {"next word start passes the paragraph mark", true, OBKey::kRightArrow, kCommand, {14, 14}, true, {15, 15}},
    {"option right in the word layout is next word start", true, OBKey::kRightArrow, kOption, {0, 0}, true, {4, 4}},
    {"without the word layout command right goes to the line end", false, OBKey::kRightArrow, kCommand, {2, 2},
     true, {14, 14}},
    {"without the word layout option right goes to the word end", false, OBKey::kRightArrow, kOption, {4, 4}, true,
     {7, 7}},
    {"previous word stops right after the word before a comma", true, OBKey::kLeftArrow, kCommand, {9, 9}, true,
     {7, 7}},
    {"previous word from inside a word goes to its start", true, OBKey::kLeftArrow, kCommand, {6, 6}, true, {4, 4}},
    {"previous word from a paragraph start goes before the mark", true, OBKey::kLeftArrow, kCommand, {15, 15}, true,
     {14, 14}},
    {"previous paragraph at the text start is unhandled", true, OBKey::kUpArrow, kCommand, {0, 0}, false, {0, 0}},
    {"previous paragraph from inside one goes to its start", true, OBKey::kUpArrow, kCommand, {17, 17}, true,
     {15, 15}},
    {"next paragraph goes to the next start", true, OBKey::kDownArrow, kCommand, {2, 2}, true, {15, 15}},
    {"next paragraph from the last one goes to the text end", true, OBKey::kDownArrow, kCommand, {16, 16}, true,
     {19, 19}},
    {"command option down acts as command down", true, OBKey::kDownArrow, kCommandOption, {2, 2}, true, {15, 15}},
    {"option down goes to the paragraph end", true, OBKey::kDownArrow, kOption, {2, 2}, true, {14, 14}},
    {"option down at the paragraph end goes to the next end", true, OBKey::kDownArrow, kOption, {14, 14}, true,
     {19, 19}},
    {"option down at the text end is unhandled", true, OBKey::kDownArrow, kOption, {19, 19}, false, {19, 19}},
    {"shift command right extends to the next word start", true, OBKey::kRightArrow, kShiftCommand, {0, 0}, true,
     {0, 4}},
    {"shift command left extends back from the moving end", true, OBKey::kLeftArrow, kShiftCommand, {4, 9}, true,
     {4, 7}},
    {"home goes to the line start", true, OBKey::kHome, {}, {6, 6}, true, {0, 0}},
    {"command end goes to the text end", true, OBKey::kEnd, kCommand, {6, 6}, true, {19, 19}},
    {"shift end extends to the line end", true, OBKey::kEnd, kShift, {4, 4}, true, {4, 14}},
    {"without the word layout home only scrolls", false, OBKey::kHome, {}, {6, 6}, true, {6, 6}},
    {"without the word layout shift home extends to the text start", false, OBKey::kHome, kShift, {6, 6}, true,
     {0, 6}},
    {"without the word layout command home is unhandled", false, OBKey::kHome, kCommand, {6, 6}, false, {6, 6}},
    {"without the word layout command up goes to the text start", false, OBKey::kUpArrow, kCommand, {17, 17}, true,
     {0, 0}},
};

TEST_F(OBTextNavigatorsTest, NavigationKeysMoveAsTheirLayoutSays)
{
    // Every row sets the preference and the selection afresh, so rows can be added or reordered
    // freely. The checks don't stop the loop, and the row's name tells which one failed.
    for (const NavigationCase& test : kCases) {
        OBAppPrefs::SetNavigationKeysMimicWord(test.mimicWord);
        Text().SetSelection(OBRangeSpec(test.from), 0);
        EXPECT_EQ(PressInPane(test.key, test.modifiers), test.handled) << test.name;
        EXPECT_EQ(Selection(), test.to) << test.name;
    }
}

// The quotes are the single bytes 0xD2 and 0xD3, at 2 and 9. From 2 the move stops at 3, where
// "quoted" starts, because the quote is a run of its own. From 11 it passes the apostrophe at 15
// and stops at 18, the start of "end".
TEST_F(OBTextNavigatorsTest, PunctuationRunsIncludeCurlyDoubleQuotesButNotApostrophes)
{
    Fill({{kAction, "a \xD2quoted\xD3 word's end"}});
    Caret(2);
    EXPECT_TRUE(PressInPane(OBKey::kRightArrow, kCommand));
    EXPECT_EQ(CaretOffset(), 3) << "the opening quote is punctuation";
    Caret(11);
    EXPECT_TRUE(PressInPane(OBKey::kRightArrow, kCommand));
    EXPECT_EQ(CaretOffset(), 18) << "the apostrophe belongs to the word";
}

// The same key is pressed twice with the preference changed in between: first 2 goes to the next
// word at 4, then 4 goes to the line end at 14. A pane that remembered the layout from its first
// key would stop at 9.
TEST_F(OBTextNavigatorsTest, ThePreferenceIsReadAtEveryKey)
{
    Caret(2);
    EXPECT_TRUE(PressInPane(OBKey::kRightArrow, kCommand));
    EXPECT_EQ(CaretOffset(), 4);
    OBAppPrefs::SetNavigationKeysMimicWord(false);
    EXPECT_TRUE(PressInPane(OBKey::kRightArrow, kCommand));
    EXPECT_EQ(CaretOffset(), 14);
}

// Without command or option the arrow moves by one character even in the word layout: 2 to 3, then
// Shift extends to 3-4.
TEST_F(OBTextNavigatorsTest, PlainAndShiftedArrowsGoToTheEngine)
{
    Caret(2);
    EXPECT_TRUE(PressInPane(OBKey::kRightArrow));
    EXPECT_EQ(CaretOffset(), 3);
    EXPECT_TRUE(PressInPane(OBKey::kRightArrow, kShift));
    EXPECT_EQ(Selection(), (OBGenericRange<int>{3, 4}));
}

// Delete removes the character before the caret, the "e" at 2, and leaves the caret at 2. The "x"
// is typed there, so the second half depends on the first.
TEST_F(OBTextNavigatorsTest, OtherKeysGoToTheTextsKeyListener)
{
    Caret(3);
    EXPECT_TRUE(PressInPane(OBKey::kDelete));
    EXPECT_EQ(All(), "on two, three\rfour");
    EXPECT_TRUE(mPane->HandleKeyWithFactory(Character('x')));
    EXPECT_EQ(All(), "onx two, three\rfour");
}

} // namespace

namespace {

// A line takes five characters with its mark, so line n, counted from zero, starts at 5n and the
// text ends at 199.
class OBPageNavigatorsTest : public TextPaneFixture {
protected:
    // Forty one-line paragraphs in a view a few lines high.
    void SetUp() override
    {
        TextPaneFixture::SetUp();
        std::vector<ScriptParagraph> lines;
        for (int line = 0; line < 40; ++line)
            lines.push_back({kAction, "line"});
        Fill(lines);
        Text().SetVisibleArea({0, 0, 2000, 100});
        // The layout has to reach the end of the text, since the tests compare against the largest
        // scroll position and place carets on the last line.
        Text().LayOutThrough(OBRangeSpec(Text().TextLength()));
    }
    // The caret's top is measured within the view, not the text: it stays nearly the same when the
    // view and the caret move down together.
    std::int32_t CaretHeightOnScreen() { return Text().CaretRect(CaretOffset()).Top(); }
};

TEST_F(OBPageNavigatorsTest, PageDownScrollsAPageAndKeepsTheCaretsHeightUntilTheBottom)
{
    Caret(5);
    const std::int32_t height = CaretHeightOnScreen();
    EXPECT_TRUE(PressInPane(OBKey::kPageDown));
    EXPECT_GT(Text().ScrollPosition().mY, 0);
    EXPECT_GT(CaretOffset(), 5);
    // The caret may be off by up to its own height, as a page need not be a whole number of lines.
    EXPECT_NEAR(CaretHeightOnScreen(), height, Text().CaretRect(CaretOffset()).mDimension.mHeight)
        << "on the same line of the view";
    // The limit of forty presses keeps a view that never reaches the bottom from looping forever.
    // The press after the loop then has nothing left to scroll and must take the caret to the text
    // end.
    for (int page = 0; page < 40 && Text().ScrollPosition().mY < Text().MaxScrollPosition().mY; ++page)
        PressInPane(OBKey::kPageDown);
    EXPECT_TRUE(PressInPane(OBKey::kPageDown));
    EXPECT_EQ(CaretOffset(), Text().TextLength());
}

TEST_F(OBPageNavigatorsTest, ShiftPageUpExtendsUpwardsFromAFixedAnchor)
{
    Caret(Text().TextLength());
    // Starts with the end of the text in view, so that a page up has room to move from there.
    Text().ScrollToRange(0, {Text().TextLength(), Text().TextLength()});
    EXPECT_TRUE(PressInPane(OBKey::kPageUp, {false, true, false}));
    EXPECT_EQ(Selection().mEnd, Text().TextLength());
    const std::int32_t first = Selection().mStart;
    EXPECT_LT(first, Text().TextLength());
    EXPECT_TRUE(PressInPane(OBKey::kPageUp, {false, true, false}));
    EXPECT_LT(Selection().mStart, first);
    EXPECT_EQ(Selection().mEnd, Text().TextLength());
}

// All three modifiers are held to show that none of them makes the key move or extend the
// selection in this layout.
TEST_F(OBPageNavigatorsTest, WithoutTheWordLayoutPageKeysOnlyScroll)
{
    OBAppPrefs::SetNavigationKeysMimicWord(false);
    Caret(10);
    EXPECT_TRUE(PressInPane(OBKey::kPageDown, {true, true, true}));
    EXPECT_GT(Text().ScrollPosition().mY, 0);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{10, 10}));
}

} // namespace
