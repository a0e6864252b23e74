/*
 * Checks that a file type's filter splits extensions at semicolons, adds a dot where one is
 * lacking and keeps their upper or lower case.
 */
#include "platform/rbframework/FileType.h"

#include <gtest/gtest.h>

TEST(FileTypeTest, ItsFilterNamesTheExtensionsWithTheirDot)
{
    EXPECT_EQ(FileType("Ombrel Document", ".obx").Filter(), (OBFileFilter{"Ombrel Document", {".obx"}}));
    EXPECT_EQ(FileType("MovieMagic", "RPT").Filter(), (OBFileFilter{"MovieMagic", {".RPT"}}));
    EXPECT_EQ(FileType("Tags", ".tag;tg2").Filter(), (OBFileFilter{"Tags", {".tag", ".tg2"}}));
    EXPECT_EQ(FileType("Preferences", "").Filter(), (OBFileFilter{"Preferences", {}}));
}
