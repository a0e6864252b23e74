/*
 * Runs the help command against a scratch folder and a launcher that only records, so no viewer
 * opens. The fixture puts the launcher in place before the command runs, and the test compares
 * what was recorded before and after the guide file exists.
 */
#include "Core/Common/base/OBHelpCommand.h"

#include "Core/Common/base/OBApplicationLauncher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class RecordingLauncher : public OBApplicationLauncher {
public:
    void OpenURL(const std::string& url) override { opened.push_back(url); }
    void OpenPath(const std::string& path) override { opened.push_back(path); }
    bool LaunchProgram(const std::string&) override { return false; }
    bool LaunchProgram(const std::string&, const std::vector<std::string>&) override { return false; }

    std::vector<std::string> opened;
};

class OBHelpCommandTest : public testing::Test {
protected:
    OBHelpCommandTest()
    {
        // An instance left from earlier is deleted first, so that the recording launcher can take
        // its place.
        delete OBApplicationLauncher::Instance();
        mLauncher = new RecordingLauncher;
        // mkdtemp overwrites the X characters in place, so this has to be a writable array.
        char pattern[] = "/tmp/ombrel-help-XXXXXX";
        // File names are appended directly to the folder, hence the trailing slash.
        mFolder = std::string(mkdtemp(pattern)) + "/";
    }
    ~OBHelpCommandTest() override
    {
        delete mLauncher;
        std::filesystem::remove_all(mFolder);
    }

    RecordingLauncher* mLauncher = nullptr;
    std::string mFolder;
};

TEST_F(OBHelpCommandTest, OpensTheGuideOnlyWhenItIsThere)
{
    OBHelpCommand command(mFolder);
    // Execute answers true even without the guide, so only the launcher's record tells whether
    // something was opened.
    EXPECT_TRUE(command.Execute());
    EXPECT_TRUE(mLauncher->opened.empty());
    std::ofstream(mFolder + OBHelpCommand::kGuideName) << "%PDF-1.4\n";
    EXPECT_TRUE(command.Execute());
    EXPECT_EQ(mLauncher->opened, std::vector<std::string>{mFolder + "Ombrel User Guide.pdf"});
}

} // namespace
