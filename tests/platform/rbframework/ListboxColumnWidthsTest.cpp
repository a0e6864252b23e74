/*
 * Checks how a column width text is shared out over a total width: fixed pixels, percentages and
 * starred shares, with columns lacking an entry dividing what is left. Rounded widths must still
 * add up to the total.
 */
#include "platform/rbframework/ListboxColumnWidths.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

int Sum(const std::vector<int>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

} // namespace

TEST(ListboxColumnWidthsTest, PercentagesSharesAndPixelsFillTheWidthExactly)
{
    const std::vector<int> percent = ListboxColumnWidths::Compute("0,10%,10%,50%,13%,7%,10%", 7, 627);
    EXPECT_EQ(percent.front(), 0);
    EXPECT_EQ(Sum(percent), 627);
    // Half of 627 is 313.5, and this column gets the odd pixel.
    EXPECT_EQ(percent[3], 314);

    const std::vector<int> shares = ListboxColumnWidths::Compute("10*,10*,10*,40*,20*,4*,6*", 7, 627);
    EXPECT_EQ(Sum(shares), 627);
    // The shares add up to 100, so 40* asks for 627 * 0.4 = 250.8; rounding may shift a column by
    // up to one pixel.
    const std::vector<double> expected{62.7, 62.7, 62.7, 250.8, 125.4, 25.08, 37.62};
    for (std::size_t column = 0; column < shares.size(); ++column)
        EXPECT_NEAR(shares[column], expected[column], 1.0) << column;

    struct Case {
        std::string widths;
        int columns;
        int total;
        std::vector<int> expected;
    };
    // After 50% of 100, two unnamed columns get 25 each. Fixed widths are not shrunk, so 80,80
    // overflows to 160, and a star with nothing left gets 0, not a negative width.
    const std::vector<Case> cases{
        {"100%,0%,0%", 3, 200, {200, 0, 0}},
        {"40,*", 2, 100, {40, 60}},
        {"", 3, 90, {30, 30, 30}},
        {"50%", 3, 100, {50, 25, 25}},
        {"80,80", 2, 100, {80, 80}},
        {"90,*", 2, 50, {90, 0}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(ListboxColumnWidths::Compute(each.widths, each.columns, each.total), each.expected) << each.widths;
}
