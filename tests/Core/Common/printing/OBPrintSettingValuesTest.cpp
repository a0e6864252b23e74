/*
 * Checks a typed key-value store that keeps its entries in order. A getter yields a value only if
 * the key exists and holds exactly that type; otherwise the result is empty, with no conversion.
 */
#include "Core/Common/printing/OBPrintSettingValues.h"

#include <gtest/gtest.h>

namespace {

TEST(OBPrintSettingValues, EachKeyReadsOnlyAsTheTypeItHolds)
{
    OBPrintSettingValues values;
    // A string literal converts to bool by a standard conversion, so reading it back with
    // GetString also proves that it was not stored as a flag.
    values.Set("name", "Mary");
    values.Set("flag", true);
    values.Set("count", std::int32_t{3});
    values.Set("names", std::vector<std::string>{"A", "B"});

    EXPECT_EQ(values.GetString("name"), "Mary");
    EXPECT_EQ(values.GetBoolean("flag"), true);
    EXPECT_EQ(values.GetNumber("count"), 3);
    EXPECT_EQ(values.GetStringArray("names"), (std::vector<std::string>{"A", "B"}));

    EXPECT_FALSE(values.GetBoolean("name"));
    EXPECT_FALSE(values.GetNumber("flag"));
    EXPECT_FALSE(values.GetString("count"));
    EXPECT_FALSE(values.GetString("names"));
    EXPECT_FALSE(values.GetString("missing"));
}

TEST(OBPrintSettingValues, KeysKeepThePlaceOfTheirFirstWritingUntilRemoved)
{
    OBPrintSettingValues values;
    values.Set("first", true);
    values.Set("second", std::int32_t{1});
    // Overwriting changes both type and value but keeps entry 0; "third" moves up to entry 1 once
    // "second" is removed.
    values.Set("first", std::int32_t{2});
    values.Set("third", "x");
    values.Remove("second");
    values.Remove("absent");

    ASSERT_EQ(values.GetEntries().size(), 2u);
    EXPECT_EQ(values.GetEntries()[0].first, "first");
    EXPECT_EQ(values.GetNumber("first"), 2);
    EXPECT_FALSE(values.GetBoolean("first"));
    EXPECT_EQ(values.GetEntries()[1].first, "third");
}

} // namespace
