/*
 * Runs the hand-over against three folders made for each test: documents, data and programs.
 * Launches go to a recorder that writes each one as a line, "program [argument]", and returns
 * launchWorks, so a test sees what would have started and can make starting fail. Refusals and
 * failures come out as alerts, which a ScriptedResponder answers.
 */
#include "advice/ui/DocumentHandOver.h"

#include "platform/toolbox/LaunchServices.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <filesystem>

using advice::DocumentHandOver;

namespace {

class DocumentHandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("Documents/Sample.obxt", "script");
        folder.Write("Documents/x.obx", "script");
        folder.Write("Data/Guide.pdf", "pdf");
        folder.Write("Data/x.obx", "script");
        folder.Write("secret.obxt", "outside");
        // The link has a good name inside Documents but leads to a file outside it, so a check of
        // the name alone would let it through.
        std::filesystem::create_symlink(folder.Path() + "secret.obxt", folder.Path() + "Documents/out.obxt");
        std::filesystem::create_directory(folder.Path() + "Documents/folder");
        SetLaunchRecorder([this](const std::string& program, const std::vector<std::string>& arguments) {
            std::string line = program;
            for (const std::string& argument : arguments)
                line += " [" + argument + "]";
            launched.push_back(line);
            return launchWorks;
        });
    }
    // The recorder holds a pointer to this fixture and has to go before the fixture does.
    void TearDown() override { SetLaunchRecorder({}); }

    // Resolves links as well, so the expected path still matches when the temporary folder is
    // itself reached through a link. The file must exist, or canonical throws.
    std::string Real(const std::string& relative) const
    {
        return std::filesystem::canonical(folder.Path() + relative).string();
    }

    TemporaryFolder folder;
    // Built from folder.Path(), so it has to stay declared after folder: members are initialised
    // in order of declaration.
    DocumentHandOver handOver{FolderItem(folder.Path() + "Documents"), FolderItem(folder.Path() + "Data"),
                              FolderItem(folder.Path() + "bin")};
    std::vector<std::string> launched;
    bool launchWorks = true;
};

} // namespace

// The test program's own runtime folder has no word processor listening.
TEST_F(DocumentHandOverTest, WithNoCopyRunningTheWordProcessorStartsWithThePath)
{
    handOver.ShowDocument("Sample.obxt");
    EXPECT_EQ(launched, std::vector<std::string>{folder.Path() + "bin/ombrel [" + Real("Documents/Sample.obxt") + "]"});
}

TEST_F(DocumentHandOverTest, APDFGoesToTheDesktopAsOneArgument)
{
    handOver.ShowPDF("Guide.pdf");
    EXPECT_EQ(launched, std::vector<std::string>{"xdg-open [" + Real("Data/Guide.pdf") + "]"});
}

TEST_F(DocumentHandOverTest, ANameThatIsNoPlainFileOfItsFolderIsRefusedOnce)
{
    // Several names would reach a real file if less were checked. "x.obx" exists in Data but is no
    // PDF, "../Data/Guide.pdf" leads back to the very file that is accepted as "Guide.pdf", and
    // the name with a NUL, given its length of 7 to keep the rest, would read as the existing
    // "x.obx" if it were cut there.
    const struct {
        bool pdf;
        std::string name;
    } cases[] = {
        {false, "../secret.obxt"}, {false, "a/b"},         {false, "-x"},         {false, "missing.obxt"},
        {false, ""},               {false, "."},           {false, ".."},         {false, "out.obxt"},
        {false, "folder"},         {false, "x\n.obxt"},    {false, std::string("x.obx\0y", 7)},
        {true, "x.obx"},           {true, "../Data/Guide.pdf"}, {true, "Missing.pdf"},
    };
    for (const auto& c : cases) {
        ScriptedResponder responder;
        responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
        if (c.pdf)
            handOver.ShowPDF(c.name);
        else
            handOver.ShowDocument(c.name);
        EXPECT_EQ(responder.LastAsked().mMessage, "Unable to open document.") << c.name;
        EXPECT_NE(responder.LastAsked().mExplanation.find(c.name), std::string::npos) << c.name;
        EXPECT_TRUE(launched.empty()) << c.name;
    }
}

// The alert names the file and the program that could not take it.
TEST_F(DocumentHandOverTest, AProgramThatCannotStartIsReportedWithTheFileAndWhy)
{
    // The files exist and pass the checks, so the one alert expected here can only come from the
    // failed launch.
    launchWorks = false;
    for (bool pdf : {false, true}) {
        ScriptedResponder responder;
        responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
        if (pdf)
            handOver.ShowPDF("Guide.pdf");
        else
            handOver.ShowDocument("Sample.obxt");
        EXPECT_EQ(responder.Asked().size(), 1u);
        EXPECT_EQ(responder.LastAsked().mMessage, "Unable to open document.");
        const std::string& explanation = responder.LastAsked().mExplanation;
        EXPECT_NE(explanation.find(pdf ? "Guide.pdf" : "Sample.obxt"), std::string::npos) << explanation;
        // The wording depends on which program was wanted, so each kind of document is checked for
        // its own phrase.
        EXPECT_NE(explanation.find(pdf ? "PDF files" : "word processor"), std::string::npos) << explanation;
    }
}
