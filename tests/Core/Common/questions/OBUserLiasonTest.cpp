/*
 * Checks that a waiting macro is handed back, with its text and range, by the next key typed, and
 * that this ends the wait.
 */
#include "Core/Common/questions/OBUserLiason.h"

#include <gtest/gtest.h>

namespace {

class QuietLiason : public OBUserLiason {
public:
    void Beep(std::int32_t) override {}
};

TEST(OBUserLiason, AMacroWaitsUntilTheNextKeyAndOnlyOnce)
{
    QuietLiason liaison;
    EXPECT_FALSE(liaison.MacroKeyTyped('x').has_value());
    liaison.MacroWaitsForKey("first", {0, 3}, {});
    // A second wait replaces the first instead of queueing behind it.
    liaison.MacroWaitsForKey("(wait)", {4, 10}, {});
    EXPECT_TRUE(liaison.IsMacroWaiting());
    const auto waited = liaison.MacroKeyTyped('y');
    ASSERT_TRUE(waited.has_value());
    EXPECT_EQ(waited->mText, "(wait)");
    EXPECT_EQ(waited->mRange, (OBGenericRange<std::int32_t>{4, 10}));
    EXPECT_EQ(liaison.GetLastMacroKey(), 'y');
    EXPECT_FALSE(liaison.IsMacroWaiting());
    EXPECT_FALSE(liaison.MacroKeyTyped('z').has_value());
    // A key typed while no macro waits is not recorded.
    EXPECT_EQ(liaison.GetLastMacroKey(), 'y');
}

} // namespace
