// The pages a typed range chooses, over a ten-page text whose fourth page has a locked page "4A" after it.
#include "TxeText/Common/printing/OBPageNavigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Pages = std::vector<std::int32_t>;

// Labels "1" to "4", "4A", "5" to "9": eleven pages.
std::int32_t LabelToIndex(const std::string& label)
{
    static const std::vector<std::string> kLabels = {"1", "2", "3", "4", "4A", "5", "6", "7", "8", "9"};
    // The result is the place in the list, so "4A" gives 4 and "5" gives 5, one more than its
    // number less one.
    for (std::size_t index = 0; index < kLabels.size(); ++index)
        if (kLabels[index] == label)
            return static_cast<std::int32_t>(index);
    return -1;
}

// Plain numbers name the pages one to ten.
std::int32_t NumberToIndex(const std::string& label)
{
    // "0" gives -1, the same answer as for a label that is not a number. "99" gives 98, so it is
    // the navigator that has to turn it down by its page count.
    return label.find_first_not_of("0123456789") == std::string::npos ? std::stoi(label) - 1 : -1;
}

// The page labels, counted from 1, in printing order.
Pages Walk(OBPageNavigator& navigator)
{
    Pages pages;
    // Start() puts the navigator on the first chosen page and may find none, so HasCurrent() is
    // asked before each Current(). Current() counts from 0, hence the 1 added below.
    for (navigator.Start(); navigator.HasCurrent(); navigator.Next())
        pages.push_back(navigator.Current() + 1);
    return pages;
}

struct RangeCase {
    std::string range;
    Pages pages;
};

class OBPageNavigatorRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(OBPageNavigatorRangeTest, ChoosesThePagesOfTheRange)
{
    OBPageNavigator navigator(10, false, GetParam().range, NumberToIndex);
    EXPECT_EQ(Walk(navigator), GetParam().pages);
    // The count is expected to match the walk, including zero for the range "0".
    EXPECT_EQ(navigator.SelectedCount(), static_cast<std::int32_t>(GetParam().pages.size()));
}

// An empty range means all pages, an open end runs to the first or last page, and reversed ends
// are put in order. Spaces around the dash make "3 - 5" two single pages. An unknown label ends
// the reading but keeps what came before it, so "2,99" still chooses page 2.
INSTANTIATE_TEST_SUITE_P(Ranges, OBPageNavigatorRangeTest,
                         testing::Values(RangeCase{"", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, RangeCase{"3-5", {3, 4, 5}},
                                         RangeCase{"5-3", {3, 4, 5}}, RangeCase{"7-", {7, 8, 9, 10}},
                                         RangeCase{"-2", {1, 2}}, RangeCase{"3,5", {3, 5}},
                                         RangeCase{"3 - 5", {3, 5}}, RangeCase{"1-2, 9-", {1, 2, 9, 10}},
                                         RangeCase{"2,99", {2}}, RangeCase{"2,x", {2}}, RangeCase{"0", {}}));

TEST(OBPageNavigatorTest, AnUnknownLabelOrStrayCharacterStopsWithItsText)
{
    // The error quotes the label that was not found. For a stray character, the next check looks
    // for that character followed by a closing single quote.
    EXPECT_NE(OBPageNavigator(10, false, "2,99", NumberToIndex).GetError().find("\"99\""), std::string::npos);
    EXPECT_NE(OBPageNavigator(10, false, "2-4;", NumberToIndex).GetError().find(";'"), std::string::npos);
    EXPECT_TRUE(OBPageNavigator(10, false, "2-4", NumberToIndex).GetError().empty());
}

TEST(OBPageNavigatorTest, ALockedPageIsChosenByItsLetteredLabel)
{
    OBPageNavigator navigator(10, false, "4A", LabelToIndex);
    EXPECT_EQ(Walk(navigator), Pages{5});
    // The range runs over indexes and not over numbers: "4" is 3 and "5" is 5, so the lettered
    // page at index 4 is included.
    OBPageNavigator range(10, false, "4-5", LabelToIndex);
    EXPECT_EQ(Walk(range), (Pages{4, 5, 6}));
}

TEST(OBPageNavigatorTest, BackwardsWalksFromTheLastChosenPage)
{
    // The whole order is reversed, within the ranges as well as between them.
    OBPageNavigator navigator(10, true, "2-4,7", NumberToIndex);
    EXPECT_EQ(Walk(navigator), (Pages{7, 4, 3, 2}));
}

TEST(OBPageNavigatorTest, SkippedPagesArePassedOverEitherWay)
{
    OBPageNavigator navigator(6, false, "", NumberToIndex);
    // The ends may come in either order. Indexes 1 to 4 are skipped, which leaves 0 and 5, printed
    // as pages 1 and 6.
    navigator.SkipRange(4, 1);
    EXPECT_EQ(Walk(navigator), (Pages{1, 6}));
    // With false the navigator stays on the page asked for even though it is skipped. With true it
    // moves on to the next page that is not, from 2 to 5.
    navigator.SeekTo(2, false);
    EXPECT_EQ(navigator.Current(), 2);
    navigator.SeekTo(2, true);
    EXPECT_EQ(navigator.Current(), 5);
    // These were the last two pages left, so Start() finds nothing to stand on.
    navigator.Skip(0);
    navigator.Skip(5);
    navigator.Start();
    EXPECT_FALSE(navigator.HasCurrent());
}

} // namespace
