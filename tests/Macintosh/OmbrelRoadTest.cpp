// The road of a writer through the real program: it is started, a scene is typed and saved, the program quits and
// is started again on the file. Keys and clicks reach it through the window system as a person's would, played by
// the user-events plugin from a list of steps; the test reads only the files the program writes and the window
// images kept at each stage (in the test output folder, beside the steps and the program's messages).
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/OmbrelProcess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class OmbrelRoadTest : public ::testing::Test {
protected:
    OmbrelRoadTest()
    {
        std::filesystem::remove_all(mOutput);
        std::filesystem::create_directories(mOutput);
        ::mkdir((mTemporary.Path() + "run").c_str(), 0700);
    }

    // Runs the program to its end over the steps; the run's name names its files in the output folder.
    int Run(const std::string& name, const std::vector<std::string>& arguments, const std::string& steps)
    {
        const std::string stepsFile = mOutput + name + ".steps";
        std::ofstream(stepsFile) << steps;
        const OmbrelProcess::Folders folders{mTemporary.Path() + "config", mTemporary.Path() + "data",
                                             mTemporary.Path() + "run", mTemporary.Path()};
        const OmbrelProcess program = OmbrelProcess::Start(
            arguments, folders, mOutput + name,
            {"HOME=" + mTemporary.Path(), "QT_PLUGIN_PATH=" OMBREL_TEST_PLUGINS,
             "QT_QPA_GENERIC_PLUGINS=ombreluser:" + stepsFile + ":" + mOutput});
        const int status = program.ExitStatus();
        EXPECT_EQ(status, 0) << name << ":\n" << TemporaryFolder::Read(program.errors);
        return status;
    }

    std::string Script() const { return mTemporary.Path() + "Attic.obx"; }

    const std::string mOutput = std::string(OMBREL_TEST_OUTPUT) + "/OmbrelRoadTest/" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    TemporaryFolder mTemporary;
};

TEST_F(OmbrelRoadTest, AScriptTypedAndSavedReopensWithItsTextAndElements)
{
    // A scene heading, action, and a speech: Tab in the empty action after it makes a cue.
    const std::string typing = "window Untitled Document\n"
                               "click 300 300\n"
                               "type int. attic - night\\r\n"
                               "type Dust drifts through a shaft of light.\\r\n"
                               "type \\tmara\\r\n"
                               "type Who left the window open?\n"
                               "idle\n"
                               "shot 1-typed\n"
                               "menu File Save\n"
                               "modal\n"
                               "key A ctrl\n"
                               "type " + Script() + "\n"
                               "key Return\n"
                               "window Attic.obx\n"
                               "shot 2-saved\n"
                               "key Q ctrl\n";
    ASSERT_EQ(Run("first", {}, typing), 0);
    const std::string saved = TemporaryFolder::Read(Script());
    for (const char* element : {"Scene Heading", "Action", "Character", "Dialogue"})
        EXPECT_NE(saved.find(std::string("<Paragraph Type=\"") + element + "\""), std::string::npos) << element;

    // Reopened, the script is saved under another name in its own form: the text and elements came back whole.
    const std::string copy = mTemporary.Path() + "Attic 2.obx";
    const std::string reopening = "window Attic.obx\n"
                                  "shot 3-reopened\n"
                                  "menu File Save As…\n"
                                  "modal\n"
                                  "key A ctrl\n"
                                  "type " + copy + "\n"
                                  "key Return\n"
                                  "idle\n"
                                  "window Attic 2.obx\n"
                                  "key Q ctrl\n";
    ASSERT_EQ(Run("second", {Script()}, reopening), 0);
    const std::string reopened = TemporaryFolder::Read(copy);
    std::size_t at = 0;
    for (const char* paragraph : {"<Paragraph Type=\"Scene Heading\"", "Dust drifts through a shaft of light.",
                                  "<Paragraph Type=\"Character\"", "<Paragraph Type=\"Dialogue\"",
                                  "Who left the window open?"}) {
        at = reopened.find(paragraph, at);
        ASSERT_NE(at, std::string::npos) << paragraph << " in:\n" << reopened;
    }
    for (const char* shot : {"1-typed", "2-saved", "3-reopened"})
        EXPECT_TRUE(std::filesystem::file_size(mOutput + shot + ".png") > 0) << shot;
}

// Kept damaged files (the tests' hostile data) named beside a script when the program starts.
TEST_F(OmbrelRoadTest, DamagedFilesOnTheCommandLineAreRefusedWithAnAlertEachAndTheScriptOpenedBesideThemGoesOn)
{
    const std::string script = mTemporary.Write(
        "Field.obx", "<Ombrel Version=\"1\" DocumentType=\"Script\" Template=\"No\"><Content>"
                     "<Paragraph Type=\"Action\"><Text>Birds.</Text></Paragraph></Content></Ombrel>");
    const std::string hostile = std::string(OMBREL_TEST_DATA_DIR) + "/hostile/";
    // The binary script is read and refused at once; the file of no kind the program reads is named after.
    const std::string steps = "modal\n"
                              "shot 4-refused\n"
                              "key Return\n"
                              "modal\n"
                              "key Return\n"
                              "window Field.obx\n"
                              "key End ctrl\n"
                              "type \rWind.\n"
                              "key S ctrl\n"
                              "idle\n"
                              "key Q ctrl\n";
    ASSERT_EQ(Run("damaged", {script, hostile + "BadCounts.obr", hostile + "Garbage.obx"}, steps), 0);
    const std::string saved = TemporaryFolder::Read(script);
    EXPECT_NE(saved.find("Birds."), std::string::npos) << saved;
    EXPECT_NE(saved.find("Wind."), std::string::npos) << saved;
}

} // namespace
