/*
 * Checks that the acceptance folders follow an environment setting that is read afresh at each
 * call: none while it is unset, and a FIT and a Data folder beneath its value once it is set. The
 * stationery folder has to stay where it was before the factory was installed.
 */
#include "Macintosh/app/OMOmbrelDirectoryFactory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(OMOmbrelDirectoryFactoryTest, TheAcceptanceFoldersExistOnlyWhereATestNamesThem)
{
    // Read before Install, so the comparison further down is with the path the earlier factory
    // gave.
    const std::string stationery = OBDirectoryFactory::Get().GetStationeryFolder().GetPath();
    OMOmbrelDirectoryFactory::Install();
    auto* factory = dynamic_cast<OMOmbrelDirectoryFactory*>(OBDirectoryFactory::Instance());
    ASSERT_NE(factory, nullptr);
    unsetenv(OMOmbrelDirectoryFactory::kAcceptanceFolderSetting);
    EXPECT_FALSE(factory->GetAcceptanceTestFolder());
    EXPECT_FALSE(factory->GetAcceptanceDataFolder());

    setenv(OMOmbrelDirectoryFactory::kAcceptanceFolderSetting, "/srv/acceptance", 1);
    EXPECT_EQ(factory->GetAcceptanceTestFolder()->GetPath(), "/srv/acceptance/FIT/");
    EXPECT_EQ(factory->GetAcceptanceDataFolder()->GetPath(), "/srv/acceptance/Data/");
    EXPECT_EQ(factory->GetStationeryFolder().GetPath(), stationery);
    unsetenv(OMOmbrelDirectoryFactory::kAcceptanceFolderSetting);
}

} // namespace
