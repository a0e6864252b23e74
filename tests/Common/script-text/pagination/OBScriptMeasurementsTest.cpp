/*
 * Checks how script lengths are measured and told: heights become texts in eighths of a page, such
 * texts read back as page counts, and ranges of laid-out text are summed from the heights of their
 * lines. The first tests feed plain numbers to the functions. The later ones fill a script text
 * through the fixture and compare the measured heights with the rectangles of its lines, ending
 * with a slow walk, kept here as the reference, over a script of several pages. One test changes
 * the process's locales while it runs and relies on a guard object to put them back.
 */
#include "Common/script-text/pagination/OBScriptMeasurements.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "tests/Common/ScriptParagraphsFixture.h"

#include <clocale>
#include <locale>
#include <string>
#include <vector>

namespace {

// Numbers written the German way: "1,5".
class CommaDecimals : public std::numpunct<char> {
protected:
    // A stream made while this facet is in the global locale stops reading 1.5 at the point and
    // yields 1.
    char do_decimal_point() const override { return ','; }
};

// The process's locales as Qt may leave them, put back afterwards.
class StGermanNumbers {
public:
    // std::locale::global returns the locale it replaces, which is kept for the destructor. The
    // new locale owns the facet and deletes it with its last copy. A locale built from a facet has
    // no name, so the C locale must be set separately in the body.
    StGermanNumbers() : mGlobal(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals)))
    {
        // Not every machine has the German locale; the C++ one above stands in for it there.
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    }
    ~StGermanNumbers()
    {
        // Goes first because restoring a named C++ locale also sets the C locale, and that saved
        // state should have the last word.
        std::setlocale(LC_NUMERIC, "C");
        std::locale::global(mGlobal);
    }
    // A copy would put the locales back when it died, while the first guard still counts on the
    // German ones.
    StGermanNumbers(const StGermanNumbers&) = delete;
    StGermanNumbers& operator=(const StGermanNumbers&) = delete;

private:
    std::locale mGlobal;
};

TEST(OBScriptMeasurements, HeightsRoundUpToWholeEighthsOfThePage)
{
    // An eighth of 648 is 81, so 81 is still 1/8 and 100 rounds up to 2/8, which is not shortened
    // to 1/4. 647 rounds up to eight eighths, written "1", and 1297, one unit past two pages,
    // becomes "2 1/8".
    const std::vector<std::pair<std::int32_t, std::string>> cases{
        {0, "0"}, {1, "1/8"}, {81, "1/8"}, {100, "2/8"}, {162, "2/8"}, {647, "1"}, {648, "1"}, {700, "1 1/8"},
        {1296, "2"}, {1297, "2 1/8"}};
    for (const auto& [height, text] : cases)
        EXPECT_EQ(FormatEighths(height, 648), text) << height;
}

TEST(OBScriptMeasurements, APageTooLowForAnEighthIsRefused)
{
    EXPECT_THROW(FormatEighths(10, 7), OBAssert);
    EXPECT_THROW(FormatEighths(10, 0), OBAssert);
    // Eight is the lowest page accepted: an eighth is then one unit high, and 10 units are ten
    // eighths, a page and two more.
    EXPECT_EQ(FormatEighths(10, 8), "1 2/8");
}

TEST(OBScriptMeasurements, EighthsReadBackAsPagesWhateverTheLocale)
{
    // Needs a name to live until the test ends; an unnamed temporary would restore the locales
    // before the first text is parsed.
    const StGermanNumbers german;
    // "1 3/8" is 1 + 0.375. "1.5" is the case a comma locale would cut short, and text without a
    // number gives 0 instead of an error.
    const std::vector<std::pair<std::string, double>> cases{
        {"1 3/8", 1.375}, {"5/8", 0.625}, {"2", 2.0}, {"0", 0.0}, {"1", 1.0}, {"1.5", 1.5}, {"", 0.0}, {"x", 0.0}};
    for (const auto& [text, pages] : cases)
        EXPECT_DOUBLE_EQ(ParseEighths(text), pages) << text;
}

TEST(OBScriptMeasurements, LengthsAreToldInEighthsOfThePaperHeight)
{
    const std::int32_t paper = OBPrintAreaInfo().GetPaperRect().mDimension.mHeight;
    // Below 8, paper / 8 would be 0 and the height of one page and an eighth could not be built.
    ASSERT_GE(paper, 8);
    EXPECT_EQ(EighthsOfPaperText(0), "0");
    EXPECT_EQ(EighthsOfPaperText(paper), "1");
    EXPECT_EQ(EighthsOfPaperText(paper + paper / 8), "1 1/8");
    EXPECT_EQ(EighthsOfPaperText(1), "1/8");
}

class OBScriptHeightTest : public ScriptParagraphsFixture {};

TEST_F(OBScriptHeightTest, ARangeMeasuresEveryLineItTouchesEmptyParagraphsIncluded)
{
    // General paragraphs have no space before, so that every line is as high as the first.
    const auto at = Fill({{OBElement::kGeneral, "A"}, {OBElement::kGeneral, ""}, {OBElement::kGeneral, "B"}});
    // The first line's height is the unit for the expectations below: one line up to the start of
    // the empty paragraph, three for the whole text, none for an empty range.
    const std::int32_t line = Text().LineRectAt(false, true, 0).mDimension.mHeight;
    ASSERT_GT(line, 0);

    EXPECT_EQ(TextHeightOfRange({0, at[1]}, Text()), line);
    EXPECT_EQ(TextHeightOfRange({0, Text().TextLength()}, Text()), 3 * line);
    EXPECT_EQ(TextHeightOfRange({at[1], at[1]}, Text()), 0);

    const std::int32_t page = PageTextHeight(Text());
    EXPECT_EQ(page, OBPrintAreaInfo().GetPaperRect().mDimension.mHeight - Text().PageData().mTopMargin -
                        Text().PageData().mBottomMargin);
    // Scene lengths are told against the height between the margins, unlike EighthsOfPaperText,
    // which takes the whole paper.
    EXPECT_EQ(SceneLengthText({0, Text().TextLength()}, Text()), FormatEighths(3 * line, page));
    EXPECT_FLOAT_EQ(OBScript::TextAreaHeightRatio({0, at[1]}, Text()),
                    static_cast<float>(line) / static_cast<float>(page));
}

// The line-by-line walk the measure must agree with: each line's rectangle, then on to where its line range ends.
std::int32_t HeightLineByLine(const OBGenericRange<int>& range, OBSPText& text)
{
    std::int32_t total = 0;
    for (std::int32_t position = range.mStart; position < range.mEnd;) {
        // The whole line counts even when the position lies inside it, so a range starting in
        // mid-line measures that line in full.
        total += text.LineRectAt(false, true, position).mDimension.mHeight;
        const std::int32_t lineEnd = text.GetLineRange(position).mEnd;
        // A line range that does not lead past the position would keep the loop here forever.
        if (lineEnd <= position)
            break;
        position = lineEnd;
    }
    return total;
}

TEST_F(OBScriptHeightTest, ALongScriptMeasuresAsItsLinesOneByOneAcrossBlocksAndPages)
{
    Paragraphs paragraphs;
    const std::string sentence = "The quick brown fox jumps over the lazy dog again and again. ";
    for (int index = 0; index < 120; ++index) {
        const std::int32_t type = index % 3 == 0 ? OBElement::kSceneHeading : OBElement::kAction;
        std::string words;
        for (int repeat = 0; repeat < index % 7; ++repeat)
            words += sentence;
        // Paragraph 5 and each eleventh one after it are empty; the others carry zero to six
        // sentences, so that short and wrapped paragraphs mix.
        paragraphs.push_back({type, index % 11 == 5 ? std::string() : "P" + std::to_string(index) + " " + words});
    }
    const auto at = Fill(paragraphs);
    const std::int32_t length = Text().TextLength();
    ASSERT_GT(Text().PageCount(true), 3);

    // The whole text, a stretch with both ends off a paragraph's start, the last paragraph, an
    // empty range at an empty paragraph, and a stretch inside a single paragraph.
    const std::vector<OBGenericRange<int>> ranges{
        {0, length}, {at[7] + 9, at[100] + 3}, {at[119], length}, {at[5], at[5]}, {at[63] + 1, at[64] - 1}};
    for (const auto& range : ranges)
        EXPECT_EQ(TextHeightOfRange(range, Text()), HeightLineByLine(range, Text()))
            << range.mStart << "-" << range.mEnd;
}

} // namespace
