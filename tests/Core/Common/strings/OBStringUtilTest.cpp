/*
 * Exercises the string helpers on Mac OS Roman text, where a character is one byte and positions
 * are byte offsets. Ranges are half open, an end of -1 means the end of the string, and bounds
 * outside the text are cut to fit. Some helpers change their argument in place, so small wrappers
 * here copy the text first to let tables of cases compare results. Later tests cover words, Pascal
 * strings, printf-style formatting, number parsing and rounding.
 */
#include "Core/Common/strings/OBStringUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <regex>

using namespace OBStringUtil;

namespace {

std::string Changed(std::string text, CaseMode mode)
{
    ChangeCaseRange(text, 0, -1, mode);
    return text;
}

// Works through iterators and so cannot change the length. That suffices because straight and
// curly quotes are one byte each in Mac OS Roman.
std::string Smartened(std::string text)
{
    SmartenQuotes(text.begin(), text.end());
    return text;
}

} // namespace

TEST(OBStringUtilCase, ModesFollowWordsAndSentences)
{
    // In title case a hyphen starts a new word but an apostrophe does not, hence "O'brien". In
    // sentence case a digit uses up the sentence start, so the r in "3rd" stays small. A mode
    // outside the enumeration acts like Swap.
    const struct {
        const char* text;
        CaseMode mode;
        const char* expected;
    } cases[] = {
        {"the DOG's bone", CaseMode::Title, "The Dog's Bone"},
        {"jean-luc o'brien", CaseMode::Title, "Jean-Luc O'brien"},
        {"WHAT?   yes! no. 3rd", CaseMode::Sentence, "What?   Yes! No. 3rd"},
        {"Mixed Case 1", CaseMode::Lower, "mixed case 1"},
        {"Mixed Case 1", CaseMode::Upper, "MIXED CASE 1"},
        {"Mixed Case", CaseMode::Swap, "mIXED cASE"},
        {"Mixed", static_cast<CaseMode>(17), "mIXED"},
        // Accented Mac OS Roman letters change case too: "\x8e" is e acute, "\x83" E acute.
        {"caf\x8e", CaseMode::Upper, "CAF\x83"},
        {"\x83mile", CaseMode::Title, "\x83mile"},
        {"\x8e" "mile", CaseMode::Title, "\x83mile"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Changed(c.text, c.mode), c.expected) << c.text;
}

TEST(OBStringUtilCase, RangesAreCutToTheString)
{
    std::string text = "abcdef";
    ToUpper(text, 2, 4);
    EXPECT_EQ(text, "abCDef");
    ToUpper(text, 4, 100);
    EXPECT_EQ(text, "abCDEF");
    // A negative start is cut to 0, and with no end given the whole text changes.
    ToLower(text, -3);
    EXPECT_EQ(text, "abcdef");
    ChangeCaseRange(text, 1, 2, CaseMode::Upper);
    EXPECT_EQ(text, "aBCdef");
}

TEST(OBStringUtilCase, ComparisonsIgnoringCase)
{
    EXPECT_TRUE(EqualNoCase("Scene", "sCENE"));
    EXPECT_FALSE(EqualNoCase("Scene", "Scenes"));
    EXPECT_TRUE(EqualNoCase("JOS\x83", "jos\x8e"));
    // The first differing letter decides. When one text is the beginning of the other, the shorter
    // one sorts first.
    EXPECT_LT(CompareNoCase("abc", "ABD"), 0);
    EXPECT_LT(CompareNoCase("ab", "ABC"), 0);
    EXPECT_GT(CompareNoCase("abc", "AB"), 0);
    EXPECT_EQ(CompareNoCase("", ""), 0);
    EXPECT_TRUE(EqualNoCaseUpper("int. house", "INT. HOUSE"));
    EXPECT_LT(CompareUpper("a", "B"), 0);
}

TEST(OBStringUtilCase, FindAndFindLast)
{
    EXPECT_EQ(Find("INT. HOUSE - DAY", "day", IgnoreCase::Yes), 13);
    EXPECT_EQ(Find("INT. HOUSE - DAY", "day", IgnoreCase::No), -1);
    EXPECT_EQ(Find("INT. HOUSE - DAY", "DAY", IgnoreCase::No), 13);
    EXPECT_EQ(Find("abc", "abc", IgnoreCase::Yes), 0);
    EXPECT_EQ(Find("ab", "abc", IgnoreCase::Yes), -1);
    EXPECT_EQ(FindLast("a.b.c", "."), 3);
    EXPECT_EQ(FindLast("abc", "x"), -1);
}

TEST(OBStringUtilQuotes, SmartenAndStraighten)
{
    // The direction of a quote follows from what stands before it. The apostrophe of 'Tis
    // therefore becomes an opening quote, while the one inside isn't becomes a closing one.
    EXPECT_EQ(Smartened("'Tis \"ok\" isn't it"), "\xD4Tis \xD2ok\xD3 isn\xD5t it");
    EXPECT_EQ(Smartened("\"\""), "\xD2\xD3");
    EXPECT_EQ(StraightenQuotes("\xD4Tis \xD2ok\xD3 isn\xD5t"), "'Tis \"ok\" isn't");
}

TEST(OBStringUtilQuotes, RemovingAccelerators)
{
    EXPECT_EQ(RemoveChar("&Save", '&'), "Save");
    // A doubled character stands for one literal character, as in menu labels. StripAmpersands
    // makes no such exception and leaves two spaces behind.
    EXPECT_EQ(RemoveChar("Fish && Chips", '&'), "Fish & Chips");
    EXPECT_EQ(RemoveChar("a&", '&'), "a");
    EXPECT_EQ(StripAmpersands("Fish && &Chips"), "Fish  Chips");
    EXPECT_EQ(RemoveExtension("Pilot.draft.obx"), "Pilot.draft");
    EXPECT_EQ(RemoveExtension("Pilot"), "Pilot");
}

TEST(OBStringUtilPieces, Trimming)
{
    std::string blank = "\t  \t";
    TrimRightWhite(blank);
    EXPECT_EQ(blank, "");
    // A line feed does not count as white space here, so trimming stops at it from the right.
    std::string withLineFeed = " text\n ";
    TrimRightWhite(withLineFeed);
    EXPECT_EQ(withLineFeed, " text\n");
    TrimLeftWhite(withLineFeed);
    EXPECT_EQ(withLineFeed, "text\n");
    std::string padded = "--a-b--";
    Trim(padded, "-");
    EXPECT_EQ(padded, "a-b");
}

TEST(OBStringUtilPieces, MidEraseReplaceTokenize)
{
    EXPECT_EQ(Mid("abcdef", 1, 3), "bc");
    EXPECT_EQ(Mid("abcdef", 4), "ef");
    // The text ends at the first zero byte, even though the view is longer.
    EXPECT_EQ(Mid(std::string_view("ab\0cd", 5), 0), "ab");
    EXPECT_EQ(Mid("abc", 5, 9), "");
    std::string text = "abcdef";
    EraseRange(text, 1, 3);
    EXPECT_EQ(text, "adef");
    ReplaceRange(text, 1, -1, "XY");
    EXPECT_EQ(text, "aXY");
    // The second argument is a set of separator characters, not one separator text. Runs of them
    // and those at the ends yield no empty pieces.
    EXPECT_EQ(Tokenize(",a,,b c,", ", "), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(Tokenize("", ",").empty());
    // A return followed by a line feed is one line end, but a line feed followed by a return is
    // two.
    EXPECT_EQ(ToCRLF("a\rb\nc\r\nd\n\re"), "a\r\nb\r\nc\r\nd\r\n\r\ne");
}

TEST(OBStringUtilPieces, WordsAroundAPosition)
{
    // Useful offsets: the opening quote is at 4, the underscore at 10, the full stop of "Mr." at
    // 23 and the apostrophe at 26.
    const std::string text = "say \"hello_there\" to Mr. O'Neil.";
    const struct {
        int position;
        FullStop fullStop;
        int start;
        int end;
    } rangeCases[] = {
        {2, FullStop::BreaksWords, 0, 3},
        {4, FullStop::BreaksWords, 5, 10},   // before the quote: the next word
        {12, FullStop::BreaksWords, 11, 16}, // the underscore breaks
        {23, FullStop::BreaksWords, 21, 23},
        {23, FullStop::InWord, 21, 24},
    };
    for (const auto& c : rangeCases) {
        const WordRange range = WordRangeAt(text, c.position, c.fullStop);
        EXPECT_EQ(range.start, c.start) << c.position;
        EXPECT_EQ(range.end, c.end) << c.position;
    }
    // WordBoundsAt differs from WordRangeAt in that it keeps the underscore inside the word, so
    // position 12 gives both halves.
    const WordRange joined = WordBoundsAt(text, 12, FullStop::BreaksWords, Apostrophe::BreaksWords);
    EXPECT_EQ(text.substr(joined.start, joined.end - joined.start), "hello_there");
    const WordRange name = WordBoundsAt(text, 28, FullStop::BreaksWords, Apostrophe::InWord);
    EXPECT_EQ(text.substr(name.start, name.end - name.start), "O'Neil");
    const WordRange past = WordRangeAt(text, 1000, FullStop::BreaksWords);
    EXPECT_EQ(past.start, static_cast<int>(text.size()));
}

TEST(OBStringUtilConversions, PascalStrings)
{
    PascalString pascal{};
    // The length lives in the first byte, so 255 characters are the most that fit and the other 45
    // are cut off.
    ToPString(std::string(300, 'x'), pascal);
    EXPECT_EQ(pascal[0], 255);
    EXPECT_EQ(FromPString(pascal), std::string(255, 'x'));

    ToPString(std::string_view("ab\0c", 4), pascal);
    // FromPString stops at the zero byte, while AssignPString trusts the length byte and returns
    // four characters.
    EXPECT_EQ(FromPString(pascal), "ab");
    EXPECT_EQ(AssignPString(pascal), std::string_view("ab\0c", 4));
}

TEST(OBStringUtilConversions, FormattingHasNoLengthLimit)
{
    // 2.25 lies exactly between 2.2 and 2.3, and the tie goes to the even digit.
    EXPECT_EQ(Format("%d-%s-%.1f-%c", 7, "x", 2.25, 'q'), "7-x-2.2-q");
    const std::string longText(5000, 'w');
    EXPECT_EQ(Format("<%s>", longText.c_str()).size(), 5002u);
    // Text from outside goes in as an argument, so its percent signs print as they are.
    const std::string typed = "100%s %n";
    EXPECT_EQ(Format("%s", typed.c_str()), typed);

    std::string target = "kept";
    // An empty result leaves the target as it was, so FormatInto cannot be used to clear a string.
    FormatInto(target, "%s", "");
    EXPECT_EQ(target, "kept");
    FormatInto(target, "%d%%", 50);
    EXPECT_EQ(target, "50%");
}

TEST(OBStringUtilConversions, FormatsThatAreDataOnlyTakeTexts)
{
    // Inserted texts are not scanned again: the %s and %n inside the path come out as they are.
    EXPECT_EQ(FormatText("The folder \"%s\" holds %d%% of %s.", {"/tmp/a%s%n", "50", "it"}),
              "The folder \"/tmp/a%s%n\" holds 50% of it.");
    // A %s with no text left, an unsupported conversion and a percent sign at the end are copied
    // through unchanged.
    EXPECT_EQ(FormatText("%s and %s, %x %", {"one"}), "one and %s, %x %");
    EXPECT_EQ(FormatText("", {"unused"}), "");
}

TEST(OBStringUtilConversions, FormatsAreCheckedAgainstTheirArguments)
{
    using OBFormatCheck::Kind;
    using OBFormatCheck::Matches;
    // These checks run at compile time, so a failure stops the build. The * in %*d takes an Int
    // argument of its own, and %% takes none, which makes nine arguments here.
    static_assert(Matches("%d %ld %zu %s %p %5.2f %Lf %*d %%", std::array{Kind::Int, Kind::Long, Kind::Long,
                          Kind::CString, Kind::Pointer, Kind::Double, Kind::LongDouble, Kind::Int, Kind::Int}));
    static_assert(!Matches("%d", std::array{Kind::CString}));
    static_assert(!Matches("%s", std::array{Kind::Int}));
    static_assert(!Matches("%d %d", std::array{Kind::Int}));
    static_assert(!Matches("%d", std::array{Kind::Int, Kind::Int}));
    // %n is refused even with a pointer, because it writes to memory instead of printing.
    static_assert(!Matches("%n", std::array{Kind::Pointer}));
    static_assert(!Matches("%", std::array<Kind, 0>{}));
    static_assert(!Matches("%ld", std::array{Kind::Int}));
}

TEST(OBStringUtilConversions, Numbers)
{
    EXPECT_EQ(IntToString(-42), "-42");
    EXPECT_EQ(IntToStringBase(255, NumberBase::Hexadecimal), "FF");
    EXPECT_EQ(IntToStringBase(255, NumberBase::Decimal), "255");
    // Leading spaces are skipped and reading stops at the first character that is no digit.
    // Overflow and missing numbers both give -1, which a caller cannot tell from a real "-1".
    const struct {
        const char* text;
        int value;
    } cases[] = {{"12", 12}, {"  -7 pages", -7}, {"+3", 3}, {"", -1}, {"x1", -1}, {"99999999999", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(StringToInt(c.text), c.value) << c.text;
    EXPECT_EQ(PointsToInchesText(90), "1.25");
    EXPECT_EQ(Repeat(3, '-'), "---");
    EXPECT_EQ(AppendChar("ab", 'c'), "abc");
}

// An English locale's conventions: "," between groups of three; the C locale groups nothing.
TEST(OBStringUtilConversions, GroupedNumbersFollowTheLocaleGrouping)
{
    // Each byte of the grouping is a group size, counted from the right, and the last one repeats.
    // With "\3\2", 12345678 splits into 678, then 45, 23 and 1. The byte \177 ends grouping, and
    // the minus sign is not counted as a digit.
    const struct {
        int value;
        const char* grouping;
        const char* text;
    } cases[] = {{1234567, "\3", "1,234,567"}, {-1234567, "\3", "-1,234,567"}, {999, "\3", "999"},
                 {-100, "\3", "-100"}, {1000, "\3", "1,000"}, {12345678, "\3\2", "1,23,45,678"},
                 {1234567, "", "1234567"}, {1234567, "\3\177", "1234,567"}};
    for (const auto& c : cases)
        EXPECT_EQ(IntToGroupedString(c.value, ",", c.grouping), c.text) << c.value << " " << c.grouping;
    EXPECT_EQ(IntToGroupedString(1234567), "1234567");
}

TEST(OBStringUtilConversions, ParsePointsRoundsMeasurements)
{
    // A bare number is taken as inches, at 72 points each, and 2.54 cm is one inch. An unknown
    // unit gives no value instead of a guess.
    EXPECT_EQ(ParsePoints("1"), 72);
    EXPECT_EQ(ParsePoints("2.54 cm"), 72);
    EXPECT_EQ(ParsePoints("10.4pt"), 10);
    EXPECT_EQ(ParsePoints("3 feet"), std::nullopt);
}

TEST(OBStringUtilConversions, CurrentDateIsShort)
{
    // Just the shape is checked, since the date itself depends on the day of the run.
    EXPECT_TRUE(std::regex_match(CurrentDateString(), std::regex(R"(\d\d/\d\d/\d\d)")));
}

TEST(OBStringUtilNumbers, RoundTakesHalvesUpward)
{
    // Halves go towards positive infinity: -2.5 + 0.5 is -2, while -2.6 + 0.5 is -2.1 and rounds
    // down to -3. Values beyond int are held at its limits and NaN gives 0, because converting
    // them directly to int is undefined in C++.
    const struct {
        double value;
        int rounded;
    } cases[] = {{2.5, 3}, {-2.5, -2}, {-2.6, -3}, {1.5, 2}, {-1.5, -1}, {0.49, 0}, {1e300, INT_MAX},
                 {-1e300, INT_MIN}, {std::nan(""), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.value), c.rounded) << c.value;
}
