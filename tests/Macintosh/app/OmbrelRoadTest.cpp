// The road of a writer through the real program: it is started, a scene is typed and saved, the program quits and
// is started again on the file. Keys and clicks reach it through the window system as a person's would, played by
// the user-events plugin from a list of steps; the test reads only the files the program writes and the window
// images kept at each stage (in the test output folder, beside the steps and the program's messages).
#include "tests/support/TestPaths.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/OmbrelProcess.h"
#include "tests/Macintosh/PdfReading.h"
#include "bench/ScriptTsv.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Steps that select what was just typed, back over its characters, copy it and paste it the given number of times
// after it: a writer's quick way to a long speech.
std::string PastedAgain(const std::string& typed, int times)
{
    std::string steps;
    for (std::size_t letter = 0; letter < typed.size(); ++letter)
        steps += "key Left shift\n";
    steps += "key C ctrl\nkey Right\n";
    for (int paste = 0; paste < times; ++paste)
        steps += "key V ctrl\n";
    return steps;
}

// The lines of each page as a reader of the PDF sees them, blanks between words made single.
std::vector<std::vector<std::string>> PdfLines(const std::string& pdf)
{
    std::vector<std::vector<std::string>> pages;
    const QString text = OutputOf("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    for (const QString& page : text.split(QChar(0x0C))) {
        std::vector<std::string> lines;
        for (const QString& line : page.split('\n'))
            if (!line.simplified().isEmpty())
                lines.push_back(line.simplified().toStdString());
        if (!lines.empty())
            pages.push_back(lines);
    }
    return pages;
}

// The kinds a script is saved as besides its own, by their place below the script's own kind in the Save As panel's
// list of types, with the steps that answer what saving the kind asks, and how each file of the kind begins. HTML
// asks whether to split the script over several files.
struct SavedKind {
    const char* extension;
    int placeInList;
    const char* answer;
    const char* start;
};
constexpr SavedKind kSavedKinds[] = {
    {"rtf", 4, "", "{\\rtf"}, {"txt", 5, "", ""}, {"html", 7, "modal\nkey Escape\n", "<html"}};

// Steps that save the script in the window in front as each kind beside it: the type chosen with the keyboard
// renames the proposed file, and the panel saves it.
std::string SavedAsEachKind()
{
    std::string steps;
    for (const SavedKind& kind : kSavedKinds) {
        steps += "menu File Save As…\nmodal\nkey Tab\n";
        for (int place = 0; place < kind.placeInList; ++place)
            steps += "key Down\n";
        steps += std::string("key Return\n") + kind.answer + "window Attic.obx\nunmodified\n";
    }
    return steps;
}

// The scene's heading, cue and first line of speech are in the text, in capitals or not: a kind that keeps styles
// keeps the letters as typed under a style of capitals.
void ExpectScene(const std::string& text, const std::string& kind)
{
    const QString letters = QString::fromStdString(text);
    for (const char* line : {"INT. ATTIC - NIGHT", "MARA", "LISTEN TO ME."})
        EXPECT_TRUE(letters.contains(line, Qt::CaseInsensitive)) << line << " in " << kind << ":\n" << text;
}

// Pixels of text and lines in a kept window image.
int DarkPixels(const std::string& png)
{
    const QImage image(QString::fromStdString(png));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 0x60 ? 1 : 0;
    return dark;
}

// The script of the first road, its paragraphs in order with their elements. Typing capitalises where sentences
// start, so the letters are compared without regard to case.
void ExpectTypedScript(const std::string& saved)
{
    const std::string letters = QString::fromStdString(saved).toLower().toStdString();
    std::size_t at = 0;
    for (const char* part :
         {"<paragraph type=\"scene heading\"", ">int. barn - day<", "<paragraph type=\"action\"", ">ash drifts through",
          "<paragraph type=\"character\"", "<paragraph type=\"dialogue\"", "who left the window open?",
          "<paragraph type=\"character\"", ">bob<", "<paragraph type=\"parenthetical\"", ">(quietly)<",
          "<paragraph type=\"dialogue\"", ">hi there.<", "<paragraph type=\"action\"",
          ">the window bangs. it rattles.", " once.<"}) {
        at = letters.find(part, at);
        ASSERT_NE(at, std::string::npos) << part << " in:\n" << saved;
    }
}

// The generated 120-page script (kept in the tests' data as one paragraph a line) in the program's XML form.
std::string GeneratedScriptXML()
{
    std::string xml = "<Ombrel Version=\"1\" DocumentType=\"Script\" Template=\"No\"><Content>";
    for (const ScriptTsvParagraph& paragraph :
        ReadScriptTsv((TestPaths::DataFolder() + "/scripts/synth120.tsv").c_str()))
        xml += "<Paragraph Type=\"" + paragraph.element + "\"><Text>" +
               QString::fromStdString(paragraph.text).toHtmlEscaped().toStdString() + "</Text></Paragraph>";
    return xml + "</Content></Ombrel>";
}

// A line of text in a window image: its top row and where its first dark pixel is across the window.
struct ShownLine {
    int top;
    int left;
};

bool IsDark(QRgb pixel)
{
    return qGray(pixel) < 0x60;
}

// Where the page's dark frame starts across a window image that shows it, halfway down.
int PageLeft(const QImage& image)
{
    for (int x = 0; x < image.width() / 2; ++x)
        if (IsDark(image.pixel(x, image.height() / 2)))
            return x;
    return 0;
}

// The first row of the text view: where the backdrop left of the page begins, below the bars and the ruler (whose
// border may share the backdrop's grey for a row).
int ViewTop(const QImage& image, int pageLeft)
{
    constexpr int kBackdropRows = 8;
    const int x = pageLeft / 2;
    const QRgb backdrop = image.pixel(x, image.height() / 2);
    int run = 0;
    for (int y = 0; y < image.height() / 2; ++y) {
        run = image.pixel(x, y) == backdrop ? run + 1 : 0;
        if (run == kBackdropRows)
            return y - kBackdropRows + 1;
    }
    return 0;
}

// The lines of text on the page a window image shows, below its ruler and above its scroll bar, right of the page's
// left edge.
std::vector<ShownLine> ShownLines(const QImage& image, int pageLeft)
{
    const int top = ViewTop(image, pageLeft);
    const int bottom = image.height() - 50;
    // A run of dark rows that starts this soon after a line's top is more of that line: the dot of an i, an
    // apostrophe.
    constexpr int kShortestLine = 10;
    // The caret is a column a pixel or two wide, and may reach below its line: a row dark only there is no text.
    constexpr int kFewestDarkPixels = 3;
    std::vector<ShownLine> lines;
    for (int y = top; y < bottom; ++y) {
        int left = -1;
        int dark = 0;
        for (int x = pageLeft + 8; x < image.width() - 90; ++x) {
            if (!IsDark(image.pixel(x, y)))
                continue;
            ++dark;
            if (left < 0)
                left = x;
        }
        if (dark < kFewestDarkPixels)
            continue;
        if (lines.empty() || y - lines.back().top >= kShortestLine)
            lines.push_back({y, left});
        else
            lines.back().left = std::min(lines.back().left, left);
    }
    return lines;
}

// Every speech shown in the window image has its cue, or a parenthetical, on the line right above its first line,
// unless the line above is cut by the top of the view. Lines are told apart by where they start on the page: a
// speech 2.5 inches in, a parenthetical further, a cue 3.5 inches in (72 pixels an inch at 100%).
void ExpectEveryCueDrawn(const std::string& png, int pageLeft)
{
    constexpr int kSpeech = 180;
    constexpr int kCue = 252;
    constexpr int kSlack = 3;
    constexpr int kLinePitch = 12;
    const QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull()) << png;
    const std::vector<ShownLine> lines = ShownLines(image, pageLeft);
    const auto at = [pageLeft](const ShownLine& line, int indent) { return std::abs(line.left - pageLeft - indent) <= kSlack; };
    const auto inSpeech = [&](const ShownLine& line) {
        return line.left - pageLeft >= kSpeech - kSlack && line.left - pageLeft < kCue - kSlack;
    };
    for (std::size_t index = 2; index < lines.size(); ++index) {
        const ShownLine& line = lines[index];
        const ShownLine& above = lines[index - 1];
        if (!at(line, kSpeech) || inSpeech(above))
            continue;
        EXPECT_TRUE(at(above, kCue) && line.top - above.top <= kLinePitch + kSlack)
            << "a speech without its cue at row " << line.top << " of " << png;
    }
}

// The page indicator's "N of N" among the button texts kept with a window image: N, or 0 when none shows.
std::string LastPageShown(const std::string& texts)
{
    std::ifstream file(texts);
    for (std::string line; std::getline(file, line);) {
        const std::size_t of = line.find(" of ");
        if (of != std::string::npos && line.substr(0, of) == line.substr(of + 4))
            return line.substr(0, of);
    }
    return "0";
}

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
            {"HOME=" + mTemporary.Path(), "QT_PLUGIN_PATH=" + TestPaths::BuildFile("plugins"),
             "QT_QPA_GENERIC_PLUGINS=ombreluser:" + stepsFile + ":" + mOutput});
        const int status = program.ExitStatus();
        EXPECT_EQ(status, 0) << name << ":\n" << TemporaryFolder::Read(program.errors);
        return status;
    }

    std::string Script() const { return mTemporary.Path() + "Attic.obx"; }

    const std::string mOutput = TestPaths::BuildFile("test-output") + "/OmbrelRoadTest/" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    TemporaryFolder mTemporary;
};

TEST_F(OmbrelRoadTest, AScriptTypedAndSavedReopensWithItsTextAndElements)
{
    // A scene heading, action, and a speech: Tab in the empty action after it makes a cue. The element keys add a
    // speech with a parenthetical, and a shot that Shift makes an action in place. A double click takes a word and a
    // triple click the heading's line, each typed over; typing after a caret move is undone alone, and redone.
    const std::string typing = "window Untitled Document\n"
                               "click 300 281\n"
                               "type int. attic - night\\r\n"
                               "type Dust drifts through a shaft of light.\\r\n"
                               "type \\tmara\\r\n"
                               "type Who left the window open?\n"
                               "key 3 ctrl\ntype bob\nkey 4 ctrl\ntype quietly\nkey 5 ctrl\ntype Hi there.\n"
                               "key 7 ctrl\ntype the window bangs.\nkey 2 ctrl shift\n"
                               "click 180 161\nclick 180 161\ntype Ash\n"
                               "click 200 137\nclick 200 137\nclick 200 137\ntype int. barn - day\n"
                               "key End ctrl\ntype  It rattles.\nkey Left\nkey Right\ntype  Again.\nkey Z ctrl\n"
                               "type  Once.\nkey Z ctrl\nkey Z ctrl shift\n"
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
    ExpectTypedScript(TemporaryFolder::Read(Script()));
    EXPECT_GT(DarkPixels(mOutput + "1-typed.png"), 1000) << "the typed script shows in the window";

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
    ExpectTypedScript(TemporaryFolder::Read(copy));
    for (const char* shot : {"1-typed", "2-saved", "3-reopened"})
        EXPECT_TRUE(std::filesystem::file_size(mOutput + shot + ".png") > 0) << shot;
}

// A scene long enough for two pages: its speech runs over the break, so the first sheet ends "(MORE)" under the speech
// and "(CONTINUED)" under the scene, and the second goes on with "CONTINUED:" and the speaker's "(CONT'D)". The
// script is saved, reopened and printed to a PDF file through the print dialog, then saved as RTF, plain text, HTML
// and PDF beside itself; none of these leaves anything to save or renames the window, so Quit ends the program
// without a question.
TEST_F(OmbrelRoadTest, ASpeechOverAPageBreakIsSavedReopenedAndPrintedWithItsMarks)
{
    const std::string action = "Dust drifts through a shaft of light and settles on the boxes.";
    const std::string sentence = " Who left the window open? I told you to close it.";
    std::string steps = "window Untitled Document\n"
                        "click 300 281\n"
                        "type int. attic - night\\r\n"
                        "type " + action + "\n"
                        // A whole paragraph copied pastes as paragraphs of its own.
                        "key Up ctrl shift\nkey C ctrl\nkey Right\n";
    for (int paste = 0; paste < 12; ++paste)
        steps += "key V ctrl\n";
    steps += "type \\r\\tmara\\rListen to me." + sentence + "\n" + PastedAgain(sentence, 20) +
             "type \\rMara shuts the window.\n"
             "idle\n"
             "shot 1-typed\n"
             "key S ctrl\n"
             "modal\n"
             "key A ctrl\n"
             "type " + Script() + "\n"
             "key Return\n"
             "window Attic.obx\n"
             "key Q ctrl\n";
    ASSERT_EQ(Run("typing", {}, steps), 0);
    const std::string saved = TemporaryFolder::Read(Script());
    std::size_t at = 0;
    for (const std::string& paragraph :
         {std::string("<Paragraph Type=\"Scene Heading\""), action, std::string("<Paragraph Type=\"Character\""),
          std::string("<Paragraph Type=\"Dialogue\""), "Listen to me." + sentence + sentence,
          std::string("<Paragraph Type=\"Action\""), std::string("Mara shuts the window.")}) {
        at = saved.find(paragraph, at);
        ASSERT_NE(at, std::string::npos) << paragraph << " in:\n" << saved;
    }

    // The print dialog's second field is the file it prints to; the format assistant's question is answered with
    // its Print Now button.
    const std::string pdf = mTemporary.Path() + "Printed.pdf";
    const std::string printing = "window Attic.obx\n"
                                 "shot 2-reopened\n"
                                 "key P ctrl\n"
                                 "modal\n"
                                 "idle\n"
                                 "key Tab\nkey Tab\nkey A ctrl\n"
                                 "type " + pdf + "\n"
                                 "key Return\n"
                                 "window Format Assistant\n"
                                 "click 270 144\n"
                                 "window Attic.obx\n"
                                 "shot 3-printed\n" +
                                 SavedAsEachKind() +
                                 "menu File Save as PDF…\n"
                                 "modal\n"
                                 "key Return\n"
                                 "window Attic.obx\n"
                                 "unmodified\n"
                                 "key Q ctrl\n";
    ASSERT_EQ(Run("printing", {Script()}, printing), 0);
    const std::vector<std::vector<std::string>> pages = PdfLines(pdf);
    ASSERT_EQ(pages.size(), 2u) << OutputOf("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}).toStdString();
    const std::vector<std::string>& first = pages[0];
    const std::vector<std::string>& second = pages[1];
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first[0], "INT. ATTIC - NIGHT");
    EXPECT_EQ(first[first.size() - 2], "(MORE)");
    EXPECT_EQ(first.back(), "(CONTINUED)");
    // The speech breaks after a sentence, and the next page takes it up with the sentence after.
    // Where it breaks depends on how many lines a page holds; either of the speech's two sentences may end the page.
    const std::string lastSaid = first[first.size() - 3];
    const bool afterQuestion = lastSaid.ends_with("open?");
    EXPECT_TRUE(afterQuestion || lastSaid.ends_with("it.")) << lastSaid;
    ASSERT_GE(second.size(), 5u);
    EXPECT_EQ((std::vector<std::string>(second.begin(), second.begin() + 3)),
              (std::vector<std::string>{"2.", "CONTINUED:", "MARA (CONT'D)"}));
    EXPECT_EQ(second[3].rfind(afterQuestion ? "I told" : "Who left", 0), 0u) << second[3];
    EXPECT_EQ(second.back(), "Mara shuts the window.");
    for (const SavedKind& kind : kSavedKinds) {
        const std::string saved = TemporaryFolder::Read(mTemporary.Path() + "Attic." + kind.extension);
        EXPECT_EQ(saved.rfind(kind.start, 0), 0u) << kind.extension << ":\n" << saved;
        ExpectScene(saved, kind.extension);
    }
    ExpectScene(OutputOf("pdftotext", {"-layout", QString::fromStdString(mTemporary.Path() + "Attic.pdf"), "-"})
                    .toStdString(),
                "pdf");
    for (const char* shot : {"1-typed", "2-reopened", "3-printed"})
        EXPECT_TRUE(std::filesystem::file_size(mOutput + shot + ".png") > 0) << shot;
}

// Kept damaged files (the tests' hostile data) named beside a script when the program starts.
TEST_F(OmbrelRoadTest, DamagedFilesOnTheCommandLineAreRefusedWithAnAlertEachAndTheScriptOpenedBesideThemGoesOn)
{
    const std::string script = mTemporary.Write(
        "Field.obx", "<Ombrel Version=\"1\" DocumentType=\"Script\" Template=\"No\"><Content>"
                     "<Paragraph Type=\"Action\"><Text>Birds.</Text></Paragraph></Content></Ombrel>");
    const std::string hostile = TestPaths::DataFolder() + "/hostile/";
    // The binary script is read and refused at once; the file of no kind the program reads is named after.
    const std::string steps = "modal\n"
                              "shot 4-refused\n"
                              "key Return\n"
                              "modal\n"
                              "key Return\n"
                              "window Field.obx\n"
                              "key End ctrl\n"
                              "type \\rWind.\n"
                              "key S ctrl\n"
                              "idle\n"
                              "key Q ctrl\n";
    ASSERT_EQ(Run("damaged", {script, hostile + "BadCounts.obr", hostile + "Garbage.obx"}, steps), 0);
    const std::string saved = TemporaryFolder::Read(script);
    // Return made a paragraph of its own.
    EXPECT_NE(saved.find(">Birds.<"), std::string::npos) << saved;
    EXPECT_NE(saved.find(">Wind.<"), std::string::npos) << saved;
}

// A settings file whose application settings were damaged by one digit: the program starts on its defaults and says
// so once, naming the file and the setting.
TEST_F(OmbrelRoadTest, ADamagedSettingStartsOnItsDefaultWithOneWarning)
{
    const std::string settings = mTemporary.Write("config/ombrel/preferences",
        TemporaryFolder::Read(TestPaths::DataFolder() + "/hostile/DamagedValue.preferences"));
    const std::string steps = "modal\n"
                              "shot 1-warned\n"
                              "key Return\n"
                              "window Untitled Document\n"
                              "key Q ctrl\n";
    ASSERT_EQ(Run("settings", {}, steps), 0);
    // The damaged value made way for the defaults, written on quitting.
    EXPECT_EQ(TemporaryFolder::Read(settings).find("AppP\tdata\t0000002f"), std::string::npos);
}

// The generated 120-page script opened and paged through from its start to its end: every speech on the screen shows
// its cue, and the format bar's page count is known within the view's next ticks after opening.
TEST_F(OmbrelRoadTest, AGeneratedLongScriptShowsEveryCueAndItsTruePageCount)
{
    const std::string script = mTemporary.Write("Synth120.obx", GeneratedScriptXML());
    constexpr int kScreens = 160;
    std::string steps = "window Synth120.obx\nidle\n";
    for (int screen = 0; screen < kScreens; ++screen)
        steps += "shot screen-" + std::to_string(screen) + "\nkey PgDown\nidle\n";
    steps += "key Q ctrl\n";
    ASSERT_EQ(Run("paging", {script}, steps), 0);
    // The window keeps its width, so the page stands where the first screen shows its frame.
    const int pageLeft = PageLeft(QImage(QString::fromStdString(mOutput + "screen-0.png")));
    ASSERT_GT(pageLeft, 0);
    for (int screen = 0; screen < kScreens; ++screen)
        ExpectEveryCueDrawn(mOutput + "screen-" + std::to_string(screen) + ".png", pageLeft);
    // At the end the caret stands on the last page, which the indicator names as the last of all.
    const std::string last = LastPageShown(mOutput + "screen-" + std::to_string(kScreens - 1) + ".txt");
    ASSERT_GT(std::stoi(last), 100);

    // Opened afresh, the indicator shows the count before the user pages anywhere; the run gives up, and fails, when
    // it does not show in time.
    const std::string counting = "window Synth120.obx\nbutton 1 of " + last + "\nkey Q ctrl\n";
    EXPECT_EQ(Run("counting", {script}, counting), 0);
    // Ctrl+End as soon as the window shows, before the pages are counted at idle, reaches the last page all the same.
    const std::string toEnd = "window Synth120.obx\nkey End ctrl\nbutton " + last + " of " + last + "\nkey Q ctrl\n";
    EXPECT_EQ(Run("toEnd", {script}, toEnd), 0);
}

} // namespace
