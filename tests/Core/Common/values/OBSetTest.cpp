/*
 * Checks a list of names, each switched on or off, and its stored form. Asking about a name can
 * change the set, because an unknown name is added as on. Reading from a stream replaces what the
 * set held before.
 */
#include "Core/Common/values/OBSet.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <gtest/gtest.h>

namespace {
TEST(OBSet, NamesAreMatchedWithoutRegardToCase)
{
    OBSet set;
    // Excluding a name the set does not know adds it, switched off.
    set.Exclude("Scene Heading");
    EXPECT_FALSE(set.IsOn("SCENE HEADING"));
    set.Include("scene heading");
    EXPECT_TRUE(set.IsOn("Scene Heading"));
    ASSERT_EQ(set.GetMembers().size(), 1u);
    // Names are kept in capitals, which is what makes the lookup ignore case.
    EXPECT_EQ(set.GetMembers()[0].GetName(), "SCENE HEADING");
}

TEST(OBSet, UnknownNamesAreOnAndRemembered)
{
    OBSet set;
    set.Add("Action");
    EXPECT_TRUE(set.IsOn("dialogue"));
    // The question above added the second member.
    EXPECT_EQ(set.GetMembers().size(), 2u);
}

TEST(OBSet, RoundTripKeepsOrderAndStates)
{
    OBSet written;
    written.Exclude("b");
    written.Include("a");
    OBMemObject memory;
    {
        // The inner block ends the output stream's life before the memory is read back.
        OBOStream out(memory);
        out << written;
    }
    OBSet read;
    // This member must be gone after reading, or the count of two below fails.
    read.Add("stale");
    OBIStream in(memory);
    in >> read;
    ASSERT_EQ(read.GetMembers().size(), 2u);
    EXPECT_EQ(read.GetMembers()[0].GetName(), "B");
    EXPECT_FALSE(read.GetMembers()[0].IsOn());
    EXPECT_EQ(read.GetMembers()[1].GetName(), "A");
    EXPECT_TRUE(read.GetMembers()[1].IsOn());
}

TEST(OBSet, StoredCountOfZeroLeavesTheSetEmpty)
{
    // The set's frame holds the vector's frame, which holds the count 0.
    const std::uint8_t bytes[] = {0, 0, 0, 8, 0, 0, 0, 4, 0, 0, 0, 0};
    OBMemObject memory;
    memory.Write(bytes, sizeof bytes);
    OBSet set;
    // An empty stored set has to remove this member too.
    set.Add("x");
    OBIStream in(memory);
    in >> set;
    EXPECT_TRUE(set.GetMembers().empty());
}
}
