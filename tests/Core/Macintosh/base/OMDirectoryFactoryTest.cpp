/*
 * Checks that the directory factory is in place, that its resources folder holds Info.json and the
 * Data folder, and that a string can be read from the resources.
 */
#include "Core/Macintosh/base/OMDirectoryFactory.h"

#include "Core/Common/strings/OBStringResourceMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(OMDirectoryFactoryTest, TheInstallationIsWhereTheMainBundleKeepsItsResources)
{
    ASSERT_NE(OMDirectoryFactory::Instance(), nullptr);
    OBDirectoryFactory& factory = OBDirectoryFactory::Get();
    const std::string resources = factory.GetResourcesFolder().GetPath();
    EXPECT_TRUE(std::filesystem::exists(resources + "Info.json"));
    EXPECT_EQ(factory.GetDataFolder().GetPath(), resources + "Data/");
    EXPECT_EQ(OBGetResString({"Core", 16}), "Redo");
}
