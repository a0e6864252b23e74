/*
 * Lays out dictionary files in a temporary folder, runs the carry-over once and checks what the
 * current version's folder then holds.
 */
#include "Core/Common/base/OBOmbrelApp.h"

#include "tests/Core/Common/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(OBOmbrelAppTest, UserDictionariesOfThePreviousVersionAreCopiedButNeverOverwritten)
{
    const TemporaryFolder temporary;
    const std::string previous = "data/Ombrel/Ombrel 7/";
    temporary.Write(previous + "English/User Dictionary.obdct", "old english");
    temporary.Write(previous + "French/User Dictionary.obdct", "old french");
    temporary.Write(previous + "German/Other.txt", "no dictionary");
    temporary.Write("data/ombrel/French/User Dictionary.obdct", "new french");

    // French already has a dictionary at the target and keeps "new french"; English has none there
    // and gets the old one; German holds no dictionary, so not even its folder is made.
    OBOmbrelApp::CarryOverUserDictionaries();

    EXPECT_EQ(TemporaryFolder::Read(temporary.Path() + "data/ombrel/English/User Dictionary.obdct"), "old english");
    EXPECT_EQ(TemporaryFolder::Read(temporary.Path() + "data/ombrel/French/User Dictionary.obdct"), "new french");
    EXPECT_FALSE(std::filesystem::exists(temporary.Path() + "data/ombrel/German"));
}

TEST(OBOmbrelAppTest, NoPreviousVersionIsNoFailure)
{
    const TemporaryFolder temporary;
    EXPECT_NO_THROW(OBOmbrelApp::CarryOverUserDictionaries());
}

} // namespace
