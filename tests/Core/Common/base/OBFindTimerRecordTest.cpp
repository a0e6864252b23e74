/*
 * Looks up timer records by owner address. The owner field is passed as a member pointer, so a
 * record type local to this test will do.
 */
#include "Core/Common/base/OBFindTimerRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Handler {};

struct Record {
    Handler* owner;
    std::uint32_t next;
    std::uint32_t period;
    std::uint32_t idleWait;
};

} // namespace

TEST(OBFindTimerRecord, FindsTheFirstRecordOfTheOwnerOrTheEnd)
{
    Handler a;
    Handler b;
    std::vector<Record> none;
    EXPECT_EQ(OBFindTimerRecord(&a, none, &Record::owner), none.end());

    // Two records share an owner, and their next values tell them apart: 2 proves the earlier one
    // is returned.
    std::vector<Record> records{{&b, 1, 0, 0}, {&a, 2, 0, 0}, {&a, 3, 0, 0}};
    const auto found = OBFindTimerRecord(&a, records, &Record::owner);
    ASSERT_NE(found, records.end());
    EXPECT_EQ(found->next, 2u);

    Handler stranger;
    EXPECT_EQ(OBFindTimerRecord(&stranger, records, &Record::owner), records.end());
}
