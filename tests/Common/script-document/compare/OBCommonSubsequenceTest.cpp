// The longest common subsequence against the textbook table over seeded random sequences of a few texts.
#include "Common/script-document/compare/OBCommonSubsequence.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Entry [i][j] is the longest length for the first i texts of a and the first j of b; row and
// column 0 stay 0 for an empty sequence. Equal texts extend the diagonal, others take the better
// neighbour: "a", "b" against "b" gives 1.
std::size_t TableLength(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b)
{
    std::vector<std::vector<std::size_t>> table(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j)
            table[i][j] = a[i - 1] == b[j - 1] ? table[i - 1][j - 1] + 1 : std::max(table[i - 1][j], table[i][j - 1]);
    return table[a.size()][b.size()];
}

// The texts are static, so the views outlive the call. The alphabet must lie between 1 and 6, the
// number of texts.
std::vector<std::string_view> Sequence(std::mt19937& random, std::size_t length, int alphabet)
{
    static const std::vector<std::string> texts = {"a", "b", "c", "d", "e", "f"};
    std::vector<std::string_view> sequence;
    for (std::size_t index = 0; index < length; ++index)
        sequence.emplace_back(texts[std::uniform_int_distribution<std::size_t>(0, alphabet - 1)(random)]);
    return sequence;
}

TEST(OBCommonSubsequenceTest, ItIsCommonAsLongAsAnyAndTakesTheFirstOldMatchEachTime)
{
    std::mt19937 random(1);
    for (int round = 0; round < 400; ++round) {
        // Cycles from 1 to 6; a small alphabet gives many equal texts and so many possible answers
        // of the same length.
        const int alphabet = 1 + round % 6;
        const auto oldTexts = Sequence(random, random() % 30, alphabet);
        const auto newTexts = Sequence(random, random() % 30, alphabet);
        const std::vector<std::int32_t> positions = OBLongestCommonSubsequence(oldTexts, newTexts);
        ASSERT_EQ(positions.size(), TableLength(oldTexts, newTexts)) << round;
        std::size_t next = 0;
        std::int32_t previous = -1;
        for (const std::int32_t position : positions) {
            ASSERT_GT(position, previous) << round;
            // An equal old text passed over would be an earlier match: for old "a", "b", "a" and
            // new "a" the answer is 0, not 2.
            for (std::int32_t skipped = previous + 1; skipped < position; ++skipped)
                EXPECT_NE(oldTexts[skipped], oldTexts[position]) << round;
            while (next < newTexts.size() && newTexts[next] != oldTexts[position])
                ++next;
            // Moving past the match keeps one new text from serving two positions.
            ASSERT_LT(next++, newTexts.size()) << round;
            previous = position;
        }
    }
}

TEST(OBCommonSubsequenceTest, NothingInCommonGivesNothing)
{
    EXPECT_TRUE(OBLongestCommonSubsequence({"a", "b"}, {"c"}).empty());
    EXPECT_TRUE(OBLongestCommonSubsequence({}, {"c"}).empty());
    EXPECT_TRUE(OBLongestCommonSubsequence({"a"}, {}).empty());
}

} // namespace
