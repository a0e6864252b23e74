/*
 * Checks which page each web command opens by recording launches instead of running them. The
 * fixture's recorder keeps program and arguments together as one list, so a test compares the
 * whole command line.
 */
#include "Macintosh/app/OMWebLink.h"

#include "carbon-wrappers/OMCBundle.h"
#include "platform/toolbox/LaunchServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class OMWebLinkTest : public ::testing::Test {
protected:
    OMWebLinkTest()
    {
        SetLaunchRecorder([this](const std::string& program, const std::vector<std::string>& arguments) {
            std::vector<std::string> argv{program};
            argv.insert(argv.end(), arguments.begin(), arguments.end());
            mLaunched.push_back(argv);
            return true;
        });
    }
    // The recorder holds this fixture's address, so it is taken out before the fixture goes.
    ~OMWebLinkTest() override { SetLaunchRecorder({}); }

    std::vector<std::vector<std::string>> mLaunched;
};

TEST_F(OMWebLinkTest, EachCommandOpensItsPageOnTheConfiguredHostOverHttps)
{
    // The update link carries the bundle's version, so its row is built from the same source; an
    // empty version would let the row pass without proving that it was sent.
    const std::string version = OMCBundle().GetInfoString(CFSTR("CFBundleVersion"));
    ASSERT_FALSE(version.empty());
    const struct {
        std::int32_t command;
        std::string link;
    } cases[] = {
        {1650, "https://ombrel.org/"},
        {1651, "https://ombrel.org/support/"},
        {1652, "https://ombrel.org/support/checkupdate.php4?product=ob&version=" + version},
        {1660, "https://ombrel.org/help"},
        {1661, "https://ombrel.org/company/feedback.php?id=feedback"},
    };
    for (const auto& row : cases) {
        mLaunched.clear();
        OpenWebLink(row.command);
        EXPECT_EQ(mLaunched, (std::vector<std::vector<std::string>>{{"xdg-open", row.link}})) << row.command;
    }
}

TEST_F(OMWebLinkTest, AnyOtherCommandOpensNothing)
{
    // 1649 and 1662 lie just outside the commands that have pages, and 1655 falls in the gap
    // between 1652 and 1660.
    for (const std::int32_t command : {1655, 1649, 1662, 0}) {
        OpenWebLink(command);
        EXPECT_EQ(WebLinkFor(command), "") << command;
    }
    EXPECT_TRUE(mLaunched.empty());
}

TEST_F(OMWebLinkTest, TheVersionCannotReachIntoTheQuery)
{
    EXPECT_EQ(UpdateCheckPath("8.0.1-b_2~"), "/support/checkupdate.php4?product=ob&version=8.0.1-b_2~");
    // Characters that would end the value or start another parameter are percent-encoded: &
    // becomes %26, = becomes %3D, # becomes %23 and a space %20.
    EXPECT_EQ(UpdateCheckPath("1&product=x#y z"), "/support/checkupdate.php4?product=ob&version=1%26product%3Dx%23y%20z");
}

} // namespace
