// The about box and the progress window, and autosave held off while they or the confirm-exit question show.
#include "tests/tagging/shell/ShellTestSupport.h"

#include "Core/Common/base/OBClock.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/toolbox/Scheduler.h"
#include "platform/rbframework/ProgressBar.h"
#include "platform/rbframework/RBEventFilter.h"
#include "platform/rbframework/StaticText.h"
#include "tagging/shell/AboutWindow.h"
#include "tagging/shell/FileOpenWindow.h"

#include <QEvent>
#include <QTest>
#include <QWidget>

#include <chrono>

namespace {

using Kind = OBQuestion::Kind;
using std::chrono::milliseconds;

// Puts the application on a clock moved by hand, with the autosave timer repeating at a period of
// one second.
class ShellWindowsTest : public ShellTest {
protected:
    ShellWindowsTest()
    {
        // The clock substitute is already in place here, since members are built before this body,
        // so the activity is noted in hand-clock time.
        Scheduler::Instance().NoteUserActivity();
        RunLoop::Instance().RunUntilIdle();
        app.Event_Open();
        app.AutosaveTimer().SetPeriod(1000);
        app.AutosaveTimer().SetMode(Timer::Mode::Multiple);
    }
    ~ShellWindowsTest() override { app.AutosaveTimer().SetMode(Timer::Mode::Off); }

    // How many autosaves a period of the timer brings to a modified script.
    std::size_t SavesInAPeriod()
    {
        // The document is marked again each time because a successful fake save clears the mark,
        // and old calls are dropped so that the count covers this stretch alone.
        app.Doc().SetDirty(true);
        mainWindow.calls.clear();
        clock.Advance(milliseconds(60000));
        RunLoop::Instance().RunUntilIdle();
        // This counts whatever the window was asked, so a result of 1 also rules out other calls.
        return mainWindow.calls.size();
    }

    // Declared before the substitute that refers to it, and so destroyed after it.
    OBHandClock clock;
    StClockSubstitute substitute{clock};
};

TEST_F(ShellWindowsTest, TheProgressBarKeepsItsValueAcrossScalesAndPastItsMaximum)
{
    app.Progress().Show("Saving OBX File...", "Saving File", 7);
    auto& window = Window::Instance<FileOpenWindow>();
    EXPECT_EQ(window.Title(), "Saving File");
    EXPECT_EQ(window.StaticText1().Text(), "Saving OBX File...");
    app.Progress().Update(5);
    // The maximum falls below the value of 5 for a moment. Cutting the value to 3 would lose
    // progress that the later maximum of 20 has room for.
    window.SetMax(3);
    window.SetMax(20);
    EXPECT_EQ(window.ProgressBar1().Value(), 5);
    EXPECT_EQ(window.ProgressBar1().Maximum(), 20);
    // The argument is added to the value: 5 and 30 give 35, which is kept although the maximum is
    // 20.
    window.update(30);
    EXPECT_EQ(window.ProgressBar1().Value(), 35);
    app.Progress().Close();

    // Closing ends the earlier window, so it is asked for anew and starts with its own title, no
    // text and a value of 0.
    auto& fresh = Window::Instance<FileOpenWindow>();
    EXPECT_EQ(fresh.Title(), "Opening File");
    EXPECT_EQ(fresh.StaticText1().Text(), "");
    EXPECT_EQ(fresh.ProgressBar1().Value(), 0);
    fresh.Close();
}

TEST_F(ShellWindowsTest, TheBarIsDrawnAsTheWorkGoesThoughTheWorkGivesTheLoopNoPass)
{
    app.Progress().Show("Searching Scenes...", "", 400);
    QWidget& bar = *Window::Instance<FileOpenWindow>().ProgressBar1().Widget();
    int paints = 0;
    // Returning false lets the event go on to the widget, so counting does not stop the painting.
    RBEventFilter::Install(&bar, [&paints](QEvent* event) {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    });
    // No pass of the loop is given here, so the paints counted must come from within Update. With
    // 400 steps a hundredth is 4 steps, hence at least 100 paints.
    for (int step = 0; step < 400; ++step)
        app.Progress().Update(1);
    EXPECT_GE(paints, 100) << "once a hundredth at least";
    EXPECT_LE(paints, 200) << "not at every step";
    app.Progress().Close();
}

TEST_F(ShellWindowsTest, NoAutosaveRunsWhileTheProgressWindowShows)
{
    // The save before and the one after show that the timer works, so the 0 between them is due to
    // the progress window.
    EXPECT_EQ(SavesInAPeriod(), 1U);
    app.Progress().Show("Searching Scenes...", "", 10);
    EXPECT_EQ(SavesInAPeriod(), 0U);
    app.Progress().Close();
    EXPECT_EQ(SavesInAPeriod(), 1U);
}

TEST_F(ShellWindowsTest, TheAboutBoxShowsTheVersionAndHoldsAutosaveUntilAKey)
{
    app.GetMenu().Item("AppleAbout").Action();
    auto& about = Window::Instance<AboutWindow>();
    EXPECT_TRUE(about.Visible());
    EXPECT_EQ(about.VersionText().Text(), "2.5 Build 7");
    EXPECT_EQ(SavesInAPeriod(), 0U);
    // The test stops here without a frame widget, since the key is sent straight to it.
    ASSERT_TRUE(about.FrameWidget());
    QTest::keyClick(about.FrameWidget(), Qt::Key_A);
    EXPECT_TRUE(about.IsClosed());
    EXPECT_EQ(SavesInAPeriod(), 1U);
}

TEST_F(ShellWindowsTest, ASaveFromTheQuestionReleasesOnlyItsOwnHold)
{
    app.Doc().SetDirty(true);
    bool heldAfterSave = false;
    // This runs inside Event_CancelClose, while the question's own hold is in force. Showing and
    // closing the progress window adds a hold and releases it, and autosave must still be held
    // afterwards. A plain on-off flag would fail here.
    mainWindow.onSave = [&] {
        app.Progress().Show("Saving OBX File...", "Saving File", 7);
        app.Progress().Close();
        heldAfterSave = app.AutosaveTimer().InhibitAutosave();
    };
    user.Then(Kind::SaveChanges, OBAnswer::kOK);
    // False means that quitting may go on, and the question's hold has ended by the time the call
    // returns.
    EXPECT_FALSE(app.Event_CancelClose());
    EXPECT_TRUE(heldAfterSave);
    EXPECT_FALSE(app.AutosaveTimer().InhibitAutosave());
}

} // namespace
