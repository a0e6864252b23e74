/*
 * Drives the advice window through its button handlers and checks the page, mode, history and back
 * bar that result. Following a link on the start page picks a mode, and within a mode links add to
 * the history, from which the back bar is drawn. Most tests use the shared fixture, either with
 * the shipped data or with small documents built here. The last ones run the whole program in this
 * process, with a script that acts on the window before the event loop would start, and check the
 * exit status.
 */
#include "tests/support/TestPaths.h"
#include "tests/advice/ui/AdviceWindowFixture.h"

#include "platform/toolbox/RunLoop.h"
#include "platform/rbframework/StaticText.h"
#include "tests/support/ScriptedResponder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QWidget>

#include <cstdlib>
#include <functional>

using advice::App;
using advice::Document;

namespace {

// Pages "0" to "6" titled "P0" to "P6", each one word.
std::shared_ptr<Document> TitledPages()
{
    auto document = std::make_shared<Document>();
    for (int id = 0; id <= 6; ++id)
        document->AddPage(std::to_string(id), "P" + std::to_string(id), "word");
    return document;
}

// Buttons the bar does not need are hidden rather than removed, so the visible ones, taken in
// array order, are what the user sees.
std::vector<std::string> VisibleBackLabels(const advice::DisplayWindow& window)
{
    std::vector<std::string> labels;
    for (const advice::BackButton* back : window.BackButtonArray())
        if (back->Visible())
            labels.push_back(back->GetText());
    return labels;
}

using Labels = std::vector<std::string>;
using History = std::vector<std::string>;

} // namespace

TEST_F(AdviceWindowTest, OpensAtTheStartPageWithExitAndNoHistory)
{
    // Page 0 is shown without being recorded, so the history starts empty.
    EXPECT_EQ(app.mode, 0);
    EXPECT_EQ(window->GetCurrentPage(), 0);
    EXPECT_EQ(window->TitleField().Text(), "Welcome to Orvalis");
    EXPECT_EQ(window->PageNumber().Text(), "0");
    EXPECT_EQ(window->ExitPB().GetText(), "Exit");
    EXPECT_TRUE(window->History().empty());
    EXPECT_EQ(window->VersionField().Text(), "V 1.0");
    EXPECT_EQ(window->Title(), "Orvalis");
    EXPECT_EQ(window->LinkButtonArray().size(), 61u);
    EXPECT_EQ(window->BackButtonArray().size(), 20u);
}

TEST_F(AdviceWindowTest, StartPageValuesChooseAModeOrAPageOfTheLifeStoryMode)
{
    // In mode 0 the link's page value selects a mode, which opens at page 1.
    window->LinkButton_IsPushed(LinkTo("3"));
    EXPECT_EQ(app.mode, 3);
    EXPECT_EQ(window->GetCurrentPage(), 1);
    EXPECT_EQ(window->History(), History{"1"});
    EXPECT_EQ(window->ExitPB().GetText(), "Back");

    window->ExitPB_IsPushed(window->ExitPB());
    // Values from 100 up lead into mode 5 at the page left after taking off 100: 112 gives page
    // 12. The Exit button is pushed first because the values mean this on the start page alone.
    window->LinkButton_IsPushed(LinkTo("112"));
    EXPECT_EQ(app.mode, 5);
    EXPECT_EQ(window->GetCurrentPage(), 12);
    EXPECT_EQ(window->History(), History{"12"});

    window->ExitPB_IsPushed(window->ExitPB());
    // The lowest such value gives page 0, which is shown but not added to the history.
    window->LinkButton_IsPushed(LinkTo("100"));
    EXPECT_EQ(app.mode, 5);
    EXPECT_EQ(window->GetCurrentPage(), 0);
    EXPECT_TRUE(window->History().empty());
}

TEST_F(AdviceWindowTest, StartPageValuesNamingNoModeDoNothing)
{
    // 6 and 7 lie just past the last mode, 99 just below the range that starts at 100, and -1
    // below zero.
    for (const char* value : {"7", "99", "6", "-1"}) {
        window->LinkButton_IsPushed(LinkTo(value));
        EXPECT_EQ(app.mode, 0) << value;
        EXPECT_EQ(window->TitleField().Text(), "Welcome to Orvalis") << value;
    }
}

TEST_F(AdviceWindowTest, ExitGoesBackToTheStartPageAndThereEndsTheProgram)
{
    window->LinkButton_IsPushed(LinkTo("101"));
    ASSERT_EQ(app.mode, 5);
    // The position is noted while the button still reads Back, to compare it with where Exit
    // appears.
    const int backLeft = window->ExitPB().Left();
    window->ExitPB_IsPushed(window->ExitPB());
    EXPECT_EQ(app.mode, 0);
    EXPECT_EQ(window->TitleField().Text(), "Welcome to Orvalis");
    EXPECT_EQ(window->ExitPB().GetText(), "Exit");
    // A second click where Back was does not quit.
    EXPECT_GE(std::abs(window->ExitPB().Left() - backLeft), window->ExitPB().Width());
    EXPECT_FALSE(window->IsClosed());
    // The same handler now closes the window, because the mode is back to 0.
    window->ExitPB_IsPushed(window->ExitPB());
    EXPECT_TRUE(window->IsClosed());
}

TEST_F(AdviceWindowTest, AModeWhoseFilesFailStaysWhereItWas)
{
    // The document in use is kept to show that a failed switch leaves the very same object in
    // place, not a reloaded copy.
    const std::shared_ptr<Document> startPage = app.doc;
    app.ORVFileName[2] = "NoSuchAdvice.xml";
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    window->LinkButton_IsPushed(LinkTo("2"));
    ASSERT_EQ(responder.Asked().size(), 1u) << "one alert, giving the reason";
    EXPECT_NE(responder.LastAsked().mMessage.find("NoSuchAdvice.xml"), std::string::npos)
        << responder.LastAsked().mMessage;
    EXPECT_EQ(app.mode, 0);
    EXPECT_EQ(app.doc, startPage);
    EXPECT_EQ(window->GetCurrentPage(), 0);
    EXPECT_EQ(window->TitleField().Text(), "Welcome to Orvalis");
}

TEST_F(AdviceWindowTest, LinksLeavingThePageReachTheirTargetsAndLeaveThePageAlone)
{
    window->LinkButton_IsPushed(LinkTo("1"));
    window->ShowPage("2");
    // Type 1 leads to the glossary. Page 0 with type 0 opens free association in this mode, and
    // type 9 opens the named file.
    window->LinkButton_IsPushed(LinkTo("4", 1));
    window->LinkButton_IsPushed(LinkTo("0", 0));
    advice::TextButton& file = LinkTo("", 9);
    file.SetFilename("Pilot.obx");
    window->LinkButton_IsPushed(file);
    // Type 5 reaches no target, which is why three entries are expected after four pushes.
    window->LinkButton_IsPushed(LinkTo("3", 5));
    EXPECT_EQ(reached, (std::vector<std::string>{"glossary 4", "free association", "document Pilot.obx"}));
    EXPECT_EQ(window->History(), (History{"1", "2"}));
    EXPECT_EQ(window->GetCurrentPage(), 2);

    // Returning to the start page makes the next link value select mode 4, where page 0 is an
    // ordinary page. It is then shown, and not recorded, instead of opening free association.
    window->ExitPB_IsPushed(window->ExitPB());
    window->LinkButton_IsPushed(LinkTo("4"));
    advice::TextButton& pdf = LinkTo("", 9);
    pdf.SetFilename("Agreement.pdf");
    window->LinkButton_IsPushed(pdf);
    window->LinkButton_IsPushed(LinkTo("0", 0));
    EXPECT_EQ(reached.back(), "pdf Agreement.pdf");
    EXPECT_EQ(window->GetCurrentPage(), 0);
    EXPECT_EQ(window->History(), History{"1"});
}

TEST_F(AdviceWindowTest, TheHistoryKeepsEveryVisitAndBackCutsItToThePage)
{
    // Showing page 1 is the first visit, so the loop brings the history to 1, 2, 5, 2. Repeated
    // pages are kept.
    Show(TitledPages(), 1, "1");
    for (const char* page : {"2", "5", "2"})
        window->ShowPage(page);
    // With the second visit to page 2 on display, the bar offers the three visits before it, so
    // index 2 stands for page 5.
    advice::TextButton& toFive = *window->BackButtonArray()[2];
    ASSERT_EQ(toFive.GetPage(), "5");
    // Going back cuts the history after the chosen visit and does not add another one.
    window->BackButton_IsPushed(toFive);
    EXPECT_EQ(window->History(), (History{"1", "2", "5"}));
    // Showing the current page again does count as a visit, unlike going back to it.
    window->ShowPage("5");
    EXPECT_EQ(window->History(), (History{"1", "2", "5", "5"}));
    // The history is cut back to the given page; 9 was not visited, so nothing remains.
    window->ResetHistory("9");
    EXPECT_TRUE(window->History().empty());
}

TEST_F(AdviceWindowTest, TheBarShowsTheFirstPageAndTheTwoBeforeTheOneShown)
{
    // In the third row page 6 is shown, so the bar holds the first page, 2, and the two before 6,
    // which are 4 and 5. Page 3 is skipped, and the dots mark the gap. A single visit is listed
    // itself, and arriving at page 1 leaves the bar empty.
    const std::pair<History, Labels> bars[] = {
        {{"2", "3"}, {"P2 "}},
        {{"2", "3", "4", "5"}, {"P2 ", "> P3 ", "> P4 "}},
        {{"2", "3", "4", "5", "6"}, {"P2 ", "...> P4 ", "> P5 "}},
        {{"3"}, {"P3 "}},
        {{"2", "1"}, {}},
    };
    for (const auto& [visits, labels] : bars) {
        Show(TitledPages(), 2, visits.front());
        // Show has already recorded the first page, so the history is cleared before the visits
        // are replayed; otherwise that page would count twice.
        window->ResetHistory("");
        for (const std::string& page : visits)
            window->ShowPage(page);
        EXPECT_EQ(VisibleBackLabels(*window), labels) << visits.size() << " visits";
    }
    Show(TitledPages(), 2, "2");
    // Thirty more visits exceed the 20 back buttons, yet the bar must stay at three labels.
    for (int visit = 0; visit < 30; ++visit)
        window->ShowPage(visit % 2 ? "3" : "4");
    EXPECT_EQ(VisibleBackLabels(*window).size(), 3u);
    const advice::BackButton& first = *window->BackButtonArray()[0];
    const advice::BackButton& second = *window->BackButtonArray()[1];
    EXPECT_EQ(first.Left(), 20);
    EXPECT_EQ(first.Top(), 437);
    // The buttons are laid end to end, so each position depends on the width of the label before
    // it.
    EXPECT_EQ(second.Left(), 20 + first.Width());

    // The start page mode has no bar, even when a page other than 0 is shown.
    Show(TitledPages(), 0, "2");
    EXPECT_TRUE(VisibleBackLabels(*window).empty());
}

TEST_F(AdviceWindowTest, AnIdNamingNoPageDrawsAnEmptyPageWithTheBar)
{
    Show(TitledPages(), 3, "2");
    // The unknown ID is still shown as the page number, and the way back to page 2 remains.
    window->ShowPage("40");
    EXPECT_EQ(window->TitleField().Text(), "");
    EXPECT_EQ(window->PageNumber().Text(), "40");
    EXPECT_TRUE(CanvasWords().empty());
    EXPECT_EQ(VisibleBackLabels(*window), Labels{"P2 "});

    // With no document at all, drawing has to give an empty title rather than fail.
    Show(nullptr, 3, "2");
    EXPECT_EQ(window->TitleField().Text(), "");
}

TEST_F(AdviceWindowTest, EachDrawParksTheButtonsItDoesNotUseAndMakesNoControl)
{
    auto document = std::make_shared<Document>();
    document->AddPage("0", "Zero", "");
    document->AddPage("1", "One", "go there now");
    // In the page text, offset 0 with length 2 covers "go", and offset 3 with length 5 covers
    // "there".
    document->AddLink("1", "0", "2", "2", 0, 1);
    document->AddLink("1", "3", "5", "2", 0, 1);
    Show(document, 1, "1");
    // Confirms that a link button was in use, so finding them all parked later means something.
    ASSERT_TRUE(window->LinkButtonArray()[1]->Visible());
    // Counted after the first draw; 100 further draws must reuse the existing controls.
    const std::size_t controls = window->Controls().size();
    // The last draw has the odd index 99 and so shows page 0, which has neither text nor links.
    // Every link button must then be parked: hidden, disabled and one pixel in size.
    for (int draw = 0; draw < 100; ++draw)
        window->ShowPage(draw % 2 ? "0" : "1");
    EXPECT_EQ(window->Controls().size(), controls);
    for (const advice::LinkButton* link : window->LinkButtonArray()) {
        EXPECT_FALSE(link->Visible());
        EXPECT_FALSE(link->Enabled());
        EXPECT_EQ(link->Width(), 1);
        EXPECT_EQ(link->Height(), 1);
    }
}

TEST_F(AdviceWindowTest, TheTitleMovesByMode)
{
    // The order puts the lower position before the higher one, so a title that moved down and
    // stayed there would fail at mode 0.
    const std::pair<std::int32_t, int> tops[] = {{1, 14}, {3, 14}, {0, 4}, {4, 4}, {2, 4}};
    for (const auto& [mode, top] : tops) {
        Show(TitledPages(), mode, "2");
        EXPECT_EQ(window->TitleField().Top(), top) << "mode " << mode;
    }
}

namespace {

// The program's own start-up, then what the test does in the window before the loop would run.
class ScriptedApp : public App {
public:
    explicit ScriptedApp(std::function<void(advice::DisplayWindow&)> script) : mScript(std::move(script)) {}

protected:
    void Open() override
    {
        // The normal start-up has to come first, because the script works on the window it opens.
        App::Open();
        mScript(Window::Instance<advice::DisplayWindow>());
    }

private:
    std::function<void(advice::DisplayWindow&)> mScript;
};

int RunProgram(std::function<void(advice::DisplayWindow&)> script)
{
    ScriptedApp app(std::move(script));
    const int status = app.Run({});
    // Work still waiting in the shared loop is run off while the application object exists, before
    // the next start in this process.
    RunLoop::Instance().RunUntilIdle();
    return status;
}

} // namespace

TEST(AdviceProgramTest, ExitOnTheStartPageClosingTheWindowAndCtrlQEndTheProgramWithStatusZero)
{
    // Starts at -1, which is no mode, so a script that did not run cannot pass for a return to
    // mode 0.
    std::int32_t modeAfterFirstExit = -1;
    EXPECT_EQ(RunProgram([&](advice::DisplayWindow& window) {
                  advice::TextButton& link = *window.LinkButtonArray().back();
                  link.SetPage("103");
                  window.LinkButton_IsPushed(link);
                  // The value 103 opened page 3 of mode 5, so the first push returns to the start
                  // page and the second ends the program.
                  window.ExitPB_IsPushed(window.ExitPB());
                  modeAfterFirstExit = App::Current().mode;
                  window.ExitPB_IsPushed(window.ExitPB());
              }),
              0);
    EXPECT_EQ(modeAfterFirstExit, 0);

    EXPECT_EQ(RunProgram([](advice::DisplayWindow& window) { window.FrameWidget()->close(); }), 0);

    EXPECT_EQ(RunProgram([](advice::DisplayWindow& window) {
                  // Ctrl with Q, the 17th letter, yields the control character 0x11, so the event
                  // carries the text a real key press would.
                  QKeyEvent quit(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier, QString(QChar(0x11)));
                  QApplication::sendEvent(window.FrameWidget(), &quit);
              }),
              0);
}

// The second start finds this one listening in the test program's own runtime folder.
TEST(AdviceProgramTest, ASecondStartBringsTheRunningWindowForwardAndEndsWithStatusZero)
{
    // -1 means the second start was not judged at all and -2 that it did not end normally, so both
    // differ from any status that would pass.
    int secondStatus = -1;
    bool stayedOpen = false;
    EXPECT_EQ(RunProgram([&](advice::DisplayWindow& window) {
                  QProcess second;
                  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                  // The second copy gets the offscreen platform, so it needs no real display.
                  environment.insert("QT_QPA_PLATFORM", "offscreen");
                  second.setProcessEnvironment(environment);
                  second.start(QString::fromStdString(TestPaths::BuildFile("bin/orvalis")), {});
                  // This copy answers from its own loop, so the loop runs while the second one waits.
                  for (int pass = 0; pass < 6000 && !second.waitForFinished(10); ++pass)
                      RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, std::chrono::milliseconds(10));
                  // After 6,000 passes, each waiting up to 10 milliseconds for the process and
                  // again for events, the second copy is killed so that it cannot outlive the
                  // test. A killed process does not count as a normal exit, so the status becomes
                  // -2.
                  if (second.state() != QProcess::NotRunning) {
                      second.kill();
                      second.waitForFinished();
                  }
                  secondStatus = second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -2;
                  // Read before Quit, since afterwards the window's state would no longer show
                  // what the second start did to it.
                  stayedOpen = window.Visible() && !window.IsClosed();
                  // The script has to end the program itself, or Run would go on waiting for
                  // events.
                  App::Current().Quit();
              }),
              0);
    EXPECT_EQ(secondStatus, 0);
    EXPECT_TRUE(stayedOpen);
}
