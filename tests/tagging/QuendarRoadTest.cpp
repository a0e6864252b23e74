// The road of a script from the word processor through the tagging program: written and saved in the one, tagged in
// the other by each of its ways, saved, exported and reported, opened again in both. Keys, clicks and drags reach the
// programs through the window system as a person's would, played by the user-events plugin; the test reads only the
// files the programs write and the window images kept at each stage (in the test output folder, beside the steps and
// the programs' messages).
#include "tests/support/TestPaths.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/OmbrelProcess.h"
#include "tests/Macintosh/PdfReading.h"

#include <gtest/gtest.h>

#include <QString>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// A two-scene script typed as a writer would: headings, action naming a character, cues, a speaker continuing.
const std::string kTyping = "window Untitled Document\n"
                            "click 300 281\n"
                            "type int. attic - night\\r\n"
                            "type Mara climbs the ladder with a lantern.\\r\n"
                            "type \\tmara\\rWho left the rope here?\\r\n"
                            "type \\tbob\\rMe. I needed the rope.\\r\n"
                            "type Mara takes the rope.\\r\n"
                            "type \\tmara (cont'd)\\rThanks.\\r\n"
                            "key 1 ctrl\n"
                            "type ext. barn - day\\r\n"
                            "type Bob loads the rope and the lantern onto the cart by the ladder.\\r\n"
                            "type \\tbob\\rDone.\n"
                            "idle\n"
                            "shot 1-typed\n";

// Points of the main window, below its menu bar, and of the dialogs, as they lay out their controls.
const std::string kLanternInAction = "355 212";
const std::string kRopeInSpeech = "300 259";
const std::string kLadderInAction = "245 213";
const std::string kPropsRow = "665 118";
const std::string kFirstScene = "142 53";
const std::string kSecondScene = "142 69";
const std::string kAddElement = "675 637";
const std::string kDeleteElement = "768 637";
const std::string kFirstElement = "641 369";
const std::string kSecondElement = "645 384";
const std::string kAddCategory = "675 327";
const std::string kDialogProps = "45 204";
const std::string kDialogSetDressing = "71 332";
const std::string kDialogSecondElement = "297 215";
const std::string kDialogOK = "490 399";
const std::string kCategoryAdd = "265 119";
const std::string kLinksTab = "87 25";
const std::string kLinksMara = "422 136";
const std::string kLinksAdd = "341 216";
const std::string kLinksDone = "611 346";

// Steps that print a report through the reports dialog and the print dialog into a PDF file; the paper is asked for
// at the first report only.
std::string PrintedReport(const std::string& report, const std::string& pdf, bool first)
{
    std::string steps = "menu Print " + report + "\nwindow Print " + report + "\nclick 224 87\n";
    if (first)
        steps += "window Page Setup\nkey Return\n";
    return steps + "window Print\nidle\nkey Tab\nkey Tab\nkey A ctrl\ntype " + pdf + "\nkey Return\nwindow Script.obx\n";
}

// The script with the tagging program's sections taken out: what the word processor wrote.
std::string WithoutTags(const std::string& script)
{
    static const std::regex paragraphData("[ \\t]*<UserParagraphData>[\\s\\S]*?</UserParagraphData>\\n");
    static const std::regex documentData("[ \\t]*<UserDocumentData>[\\s\\S]*?</UserDocumentData>\\n");
    return std::regex_replace(std::regex_replace(script, paragraphData, ""), documentData, "");
}

// The lines of a PDF as a reader sees them, blanks between words made single.
std::vector<std::string> PdfLines(const std::string& pdf)
{
    std::vector<std::string> lines;
    const QString text = OutputOf("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    for (const QString& line : text.split('\n'))
        if (!line.simplified().isEmpty())
            lines.push_back(line.simplified().toStdString());
    return lines;
}

void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted, const std::string& what)
{
    auto at = lines.begin();
    for (const std::string& line : wanted) {
        at = std::find(at, lines.end(), line);
        ASSERT_NE(at, lines.end()) << line << " in " << what << "\n" << ::testing::PrintToString(lines);
    }
}

class QuendarRoadTest : public ::testing::Test {
protected:
    QuendarRoadTest()
    {
        std::filesystem::remove_all(mOutput);
        std::filesystem::create_directories(mOutput);
        ::mkdir((mTemporary.Path() + "run").c_str(), 0700);
    }

    // Runs the program to its end over the steps; the run's name names its files in the output folder.
    int Run(const std::string& program, const std::string& name, const std::vector<std::string>& arguments,
            const std::string& steps)
    {
        const std::string stepsFile = mOutput + name + ".steps";
        std::ofstream(stepsFile) << steps;
        const OmbrelProcess started = OmbrelProcess::StartProgram(
            program, arguments, Folders(), mOutput + name,
            {"HOME=" + mTemporary.Path(), "QT_PLUGIN_PATH=" + TestPaths::BuildFile("plugins"),
             "QT_QPA_GENERIC_PLUGINS=ombreluser:" + stepsFile + ":" + mOutput});
        const int status = started.ExitStatus();
        EXPECT_EQ(status, 0) << name << ":\n" << TemporaryFolder::Read(started.errors);
        return status;
    }

    OmbrelProcess::Folders Folders() const
    {
        return {mTemporary.Path() + "config", mTemporary.Path() + "data", mTemporary.Path() + "run", mTemporary.Path()};
    }

    std::string Path(const std::string& name) const { return mTemporary.Path() + name; }

    const std::string mOutput = TestPaths::BuildFile("test-output") + "/QuendarRoadTest/" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    TemporaryFolder mTemporary;
};

TEST_F(QuendarRoadTest, AScriptIsTaggedSavedExportedReportedAndOpensAgainInBothPrograms)
{
    const std::string script = Path("Script.obx");
    ASSERT_EQ(Run(TestPaths::BuildFile("bin/ombrel"), "1-written",
                  {}, kTyping + "key S ctrl\nmodal\nkey A ctrl\ntype " + script + "\nkey Return\nwindow Script.obx\n"
                                "key Q ctrl\n"),
              0);
    const std::string written = TemporaryFolder::Read(script);
    ASSERT_NE(written.find(">Mara (cont'd)<"), std::string::npos) << written;

    // The cast is tagged as the script opens. A click inside a selected word opens the add-element dialog, which
    // files it under Props; a selected word is dropped on the Props row; the second scene takes an element tagged in
    // the first from the dialog's list. With every tag confirmed and applied to all scenes, a word of the first
    // scene is tagged in both, a question each. A category is added, and the lantern is linked to Mara. One element is
    // cleared from the first scene.
    const std::string exported = Path("Script.sex");
    const std::string scenes = Path("Scenes.pdf");
    const std::string elements = Path("Elements.pdf");
    const std::string tagging =
        "window Script.obx\nidle\nwindow Script.obx\nshot 2-opened\n"
        "double " + kLanternInAction + "\nclick " + kLanternInAction + "\n"
        "window Add an Element to this Scene\nshot 3-dialog\nclick " + kDialogProps + "\nclick " + kDialogOK + "\n"
        "window Script.obx\nidle\nwindow Script.obx\n"
        "double " + kRopeInSpeech + "\ndrag " + kRopeInSpeech + " " + kPropsRow + "\nidle\nshot 4-dropped\n"
        "click " + kSecondScene + "\nidle\nclick " + kAddElement + "\n"
        "window Add an Element to this Scene\nclick " + kDialogProps + "\nidle\nclick " + kDialogSecondElement + "\n"
        "shot 5-other-scenes\nclick " + kDialogOK + "\nwindow Script.obx\n"
        "menu File Preferences...\nwindow Preferences\nclick 333 81\nclick 37 200\nshot 6-preferences\n"
        "click 562 270\nwindow Script.obx\n"
        "click " + kFirstScene + "\nidle\n"
        "double " + kLadderInAction + "\nclick " + kLadderInAction + "\n"
        "window Add an Element to this Scene\nclick " + kDialogSetDressing + "\nclick " + kDialogOK + "\n"
        "window Confirm\nshot 7-confirm\nclick 261 118\nidle\nwindow Confirm\nclick 261 118\n"
        "window Script.obx\nidle\nwindow Script.obx\n"
        "click " + kAddCategory + "\nwindow Add Category\ntype Weapons\nshot 8-category\nclick " + kCategoryAdd + "\n"
        "window Script.obx\nidle\nwindow Script.obx\n"
        "click " + kPropsRow + "\nidle\ndouble " + kFirstElement + "\nwindow Element Info/Links\nclick " + kLinksTab +
        "\nidle\nclick " + kLinksMara + "\nclick " + kLinksAdd + "\nidle\nshot 9-linked\nclick " + kLinksDone + "\n"
        "window Script.obx\nidle\nwindow Script.obx\n"
        "click " + kPropsRow + "\nidle\nclick " + kSecondElement + "\nclick " + kDeleteElement + "\n"
        "window Confirm Delete Element\nclick 147 119\nwindow Script.obx\nidle\nwindow Script.obx\nshot 10-tagged\n"
        "key S ctrl\nidle\nwindow Script.obx\nunmodified\n"
        "key E ctrl\nmodal\nkey A ctrl\ntype " + exported + "\nkey Return\nwindow Script.obx\n" +
        PrintedReport("Scene Report", scenes, true) + PrintedReport("Element Report", elements, false) +
        "key Q ctrl\n";
    ASSERT_EQ(Run(TestPaths::BuildFile("bin/quendar"), "2-tagged", {script}, tagging), 0);

    const std::string tagged = TemporaryFolder::Read(script);
    EXPECT_EQ(WithoutTags(tagged), written) << "only the tagging program's sections were added";
    for (const char* tag :
         {"CategoryID=\"4\" ParagraphID=\"1\" ElementID=\"3\" SceneID=\"0\" Start=\"30\" Length=\"7\"",
          "CategoryID=\"12\" ParagraphID=\"1\" ElementID=\"5\" SceneID=\"0\" Start=\"16\" Length=\"6\"",
          "CategoryID=\"12\" ParagraphID=\"10\" ElementID=\"5\" SceneID=\"9\" Start=\"56\" Length=\"6\""})
        EXPECT_NE(tagged.find(tag), std::string::npos) << tag << " in:\n" << tagged;
    EXPECT_EQ(tagged.find("Start=\"14\" Length=\"4\""), std::string::npos) << "the rope cleared from the first scene";
    const std::string lists = std::regex_replace(tagged, std::regex(">\\s+<"), "><");
    for (const char* added : {R"(<Category Text="Weapons" ID="21" SortOrder="21">)",
                              R"(<Element Text="MARA" ElementID="1" Category="0"><Links count="0"/>)"
                              R"(<LinkedFrom count="1"><LinkFrom>3</LinkFrom></LinkedFrom>)",
                              R"(<Element Text="lantern" ElementID="3" Category="4"><Links count="1"><Link>1</Link>)"})
        EXPECT_NE(lists.find(added), std::string::npos) << added << " after adding a category and linking the lantern";
    EXPECT_EQ(std::filesystem::file_size(Path("config/ombrel/Ombrel Quendar Preferences")), 24u);

    const std::string schedule = TemporaryFolder::Read(exported);
    ASSERT_EQ(schedule.rfind("SSI*", 0), 0u);
    EXPECT_LT(schedule.find("Cast Members"), schedule.find("Props"));
    EXPECT_LT(schedule.find("Props"), schedule.find("Set Dressing"));
    // The script numbers no scene: each goes by its place, with its page, its heading as the script prints it.
    const std::string attic = "1 INT. ATTIC - NIGHT (page 1)";
    const std::string barn = "2 EXT. BARN - DAY (page 1)";
    ExpectInOrder(PdfLines(scenes),
                  {attic, "Cast Members", "MARA", "BOB", "Props", "lantern", "Set Dressing", "ladder", barn,
                   "Cast Members", "BOB", "Props", "rope", "Set Dressing", "ladder"},
                  "the scene report");
    ExpectInOrder(PdfLines(elements),
                  {"Cast Members", "MARA", attic, "BOB", attic, barn, "Props", "lantern", attic, "rope", barn,
                   "Set Dressing", "ladder", attic, barn},
                  "the element report");

    // Started again, the program shows every tag and leaves the file as it was; the word processor opens it without a
    // question, and saves it as the same bytes. The tag document of another script is refused at its question.
    // Closed and opened again through File, it is as it was.
    const std::string otherTags =
        mTemporary.Write("Hall.tag", TemporaryFolder::Read(TestPaths::DataFolder() + "/tagging/Hall.tag"));
    ASSERT_EQ(Run(TestPaths::BuildFile("bin/quendar"), "3-reopened", {script},
                  "window Script.obx\nidle\nwindow Script.obx\nunmodified\nshot 11-reopened\n"
                  "key I ctrl\nmodal\nkey A ctrl\ntype " + otherTags + "\nkey Return\nmodal\nshot 12-import-asked\n"
                  "key Escape\nwindow Script.obx\nidle\nwindow Script.obx\nunmodified\nkey W ctrl\nwindow Ombrel Quendar\n"
                  "menu File Open File...\nmodal\nkey A ctrl\ntype " + script + "\nkey Return\nwindow Script.obx\n"
                  "idle\nwindow Script.obx\nunmodified\nkey Q ctrl\n"),
              0);
    EXPECT_EQ(TemporaryFolder::Read(script), tagged);
    EXPECT_NE(TemporaryFolder::Read(mOutput + "12-import-asked.txt").find("Importing Hall.tag replaces every category"),
              std::string::npos);
    const std::string copy = Path("Copy.obx");
    ASSERT_EQ(Run(TestPaths::BuildFile("bin/ombrel"), "4-word-processor", {script},
                  "window Script.obx\nidle\nwindow Script.obx\nshot 13-word-processor\nmenu File Save As…\nmodal\nkey A ctrl\ntype " + copy +
                      "\nkey Return\nwindow Copy.obx\nkey Q ctrl\n"),
              0);
    // The word processor opens a script with the caret at its start, and saves where the caret is.
    static const std::regex caret("Selection=\"[0-9]+,[0-9]+\"");
    EXPECT_EQ(std::regex_replace(TemporaryFolder::Read(copy), caret, ""), std::regex_replace(tagged, caret, ""));
}

// A script cut short, and preferences of random bytes: each file that cannot be read is one alert naming it, and
// nothing is lost; a second start hands its script to the program already running.
TEST_F(QuendarRoadTest, ACutScriptIsOneAlertAndASecondStartHandsItsScriptToTheFirst)
{
    const std::string whole = TemporaryFolder::Read(TestPaths::DataFolder() + "/tagging/Breakdown.obx");
    const std::string cut = mTemporary.Write("Cut.obx", whole.substr(0, whole.size() / 2));
    const std::string script = mTemporary.Write("Breakdown.obx", whole);
    const std::string preferences = "config/ombrel/Ombrel Quendar Preferences";
    std::filesystem::create_directories(Path("config/ombrel"));
    mTemporary.Write(preferences, std::string("\x9c\x41\xff\x07\x80\x00\x7f\xfe\x13\x37\xc0\xde"
                                              "\xff\xff\xff\xff\x00\x01\x86\xa1\xbe\xef\x55\xaa",
                                              24));

    const std::string ready = mOutput + "2-ready.png";
    const std::string steps = "modal\nshot 1-refused\nkey Return\nwindow Ombrel Quendar\nshot 2-ready\n"
                              "window Breakdown.obx\nidle\nwindow Breakdown.obx\nshot 3-handed\nkey S ctrl\nidle\nwindow Breakdown.obx\nunmodified\nkey Q ctrl\n";
    std::ofstream(mOutput + "first.steps") << steps;
    const OmbrelProcess first = OmbrelProcess::StartProgram(
        TestPaths::BuildFile("bin/quendar"), {cut}, Folders(), mOutput + "first",
        {"HOME=" + mTemporary.Path(), "QT_PLUGIN_PATH=" + TestPaths::BuildFile("plugins"),
         "QT_QPA_GENERIC_PLUGINS=ombreluser:" + mOutput + "first.steps:" + mOutput});
    // The first is listening once its window shows no script; a run that never gets there has ended.
    for (int pass = 0; pass < OmbrelProcess::kLongestRunMilliseconds / 20 && !std::filesystem::exists(ready) &&
                       !first.EndedWith();
         ++pass)
        ::usleep(20000);
    ASSERT_TRUE(std::filesystem::exists(ready)) << TemporaryFolder::Read(first.errors);
    const OmbrelProcess second = OmbrelProcess::StartProgram(
        TestPaths::BuildFile("bin/quendar"), {"Breakdown.obx"}, Folders(), mOutput + "second");
    EXPECT_EQ(second.ExitStatus(), 0) << TemporaryFolder::Read(second.errors);
    EXPECT_EQ(first.ExitStatus(), 0) << TemporaryFolder::Read(first.errors);

    EXPECT_EQ(TemporaryFolder::Read(cut), whole.substr(0, whole.size() / 2)) << "the cut script is left as it was";
    EXPECT_EQ(WithoutTags(TemporaryFolder::Read(script)), whole) << "the handed script lost nothing";
    EXPECT_EQ(std::filesystem::file_size(Path(preferences)), 24u);
    for (const char* shot : {"1-refused", "3-handed"})
        EXPECT_GT(std::filesystem::file_size(mOutput + shot + ".png"), 0u) << shot;
}

} // namespace
