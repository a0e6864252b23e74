// The preferences window: what it shows, what Done stores, writes and applies, and that Cancel changes
// nothing, driven by clicks and keys.
#include "tests/tagging/mainwindow/MainWindowTestSupport.h"

#include "platform/toolbox/RunLoop.h"
#include "platform/toolbox/Scheduler.h"
#include "platform/rbframework/BinaryStream.h"
#include "platform/rbframework/CheckBox.h"
#include "platform/rbframework/EditField.h"
#include "platform/rbframework/PushButton.h"
#include "tagging/mainwindow/PreferencesWindow.h"
#include "tagging/mainwindow/myGroupBox.h"

#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pref = PreferencesWindow;

// Tests either open the window directly and inspect it, or go through the menu command and its
// modal loop. What was stored is checked in the application's preferences and in the bytes of the
// file.
class PreferencesWindowTest : public MainWindowTest {
protected:
    PreferencesWindowTest()
    {
        Start();
        // Gives the application the function its Preferences command calls; ChoosePreferences
        // depends on it.
        app.SetPreferencesWindow(&PreferencesWindow::ShowModalDialog);
    }

    // Made, shown and filled as the menu command does, but without waiting.
    PreferencesWindow& OpenPreferences()
    {
        auto& preferences = Window::Instance<PreferencesWindow>();
        preferences.Show();
        RunLoop::Instance().RunUntilIdle();
        return preferences;
    }
    // The Preferences command, with `steps` run inside its modal loop.
    void ChoosePreferences(std::function<void(PreferencesWindow&)> steps)
    {
        // The menu action does not return until the dialog is closed, so the steps are queued on a
        // timer first and run from inside the modal loop. They must end by closing the window, or
        // the action would wait for ever. Capturing by reference is sound because this function
        // outlives the loop.
        std::optional<Scheduler::TimerID> once;
        once = Scheduler::Instance().AddTimer(Scheduler::Time(0), Scheduler::Time(0), [&once, &steps] {
            // The timer goes before the steps run, since Click empties the same run loop and could
            // otherwise let the timer fire again in the middle of them.
            Scheduler::Instance().Remove(*std::exchange(once, std::nullopt));
            steps(Window::Instance<PreferencesWindow>());
        });
        app.GetMenu().Item("PreferenceMenu").Action();
    }
    // Clicks near the left edge, at half height, where a check box or radio button has its
    // indicator. The centre of a wide control may lie beyond its label, where Qt does not take the
    // click.
    static void Click(const Control& control)
    {
        QTest::mouseClick(control.Widget(), Qt::LeftButton, {}, QPoint(6, control.Height() / 2));
        RunLoop::Instance().RunUntilIdle();
    }
    // Selects and deletes the old text before typing, so an empty string really leaves the field
    // empty.
    static void TypeInterval(PreferencesWindow& window, const std::string& text)
    {
        QWidget* field = window.Named<EditField>("AutosaveIntervalField").Widget();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::fromStdString(text));
    }
    // Controls that share a name are told apart by index; -1 is for those that stand alone.
    static bool Checked(PreferencesWindow& window, const char* name, int index = -1)
    {
        return window.Named<CheckBox>(name, index).Value();
    }
    std::string PreferencesBytes() const { return TemporaryFolder::Read(app.PreferencesFile().Path()); }
};

TEST_F(PreferencesWindowTest, WithNoFileTheWindowShowsTheDefaults)
{
    // The values below count as defaults only if no stored file could have supplied them.
    ASSERT_FALSE(app.PreferencesFile().Exists());
    PreferencesWindow& window = OpenPreferences();
    EXPECT_EQ(window.Title(), "Preferences");
    EXPECT_EQ((std::vector<int>{window.Width(), window.Height()}), (std::vector<int>{617, 300}));
    EXPECT_FALSE(window.CloseBox());
    EXPECT_TRUE(window.Named<PushButton>("DonePB").Default());
    EXPECT_TRUE(Checked(window, "ConfirmPref", 0)) << "Do not confirm tagging each element.";
    EXPECT_FALSE(Checked(window, "ConfirmPref", 1));
    EXPECT_TRUE(Checked(window, "SearchPref", 0)) << "Apply to current scene only.";
    EXPECT_FALSE(Checked(window, "AutosaveCB"));
    EXPECT_TRUE(Checked(window, "SavePref", 0)) << "On scene change.";
    EXPECT_EQ(window.Named<EditField>("AutosaveIntervalField").Text(), "1");
    EXPECT_TRUE(Checked(window, "AutoTagCharsCB"));
    EXPECT_TRUE(Checked(window, "AutoTagInActionCB"));
    window.CancelPB_Action();
}

TEST_F(PreferencesWindowTest, TheIntervalIsBroughtWithinAnHourAndStoredInMilliseconds)
{
    struct Case {
        const char* typed;
        std::int32_t stored;
        const char* shownAfter;
    };
    // The field is in minutes, the preference in milliseconds. 90 is cut to 60, giving 3600000. 0,
    // nothing and "abc" become 1, giving 60000. 2.5 gives 150000. "1.5 min" is read by its leading
    // number as 90000 and its text is left as typed, since only a value that had to be changed is
    // rewritten.
    const Case cases[] = {{"90", 3600000, "60"}, {"0", 60000, "1"},        {"", 60000, "1"},
                          {"abc", 60000, "1"},   {"2.5", 150000, "2.5"}, {"1.5 min", 90000, "1.5 min"}};
    for (const Case& c : cases) {
        PreferencesWindow& window = OpenPreferences();
        TypeInterval(window, c.typed);
        auto& field = window.Named<EditField>("AutosaveIntervalField");
        // Called directly instead of through Done, so the window stays open and the field can be
        // read after storing.
        ASSERT_TRUE(window.StorePrefs()) << c.typed;
        EXPECT_EQ(field.Text(), c.shownAfter) << c.typed;
        EXPECT_EQ(app.Prefs().AutosaveInterval, c.stored) << c.typed;
        Click(window.Named<PushButton>("CancelPB"));
        RunLoop::Instance().RunUntilIdle();
    }
    // The way back, from milliseconds to the text shown: 90000 / 60000 is 1.5.
    app.Prefs().AutosaveInterval = 90000;
    PreferencesWindow& window = OpenPreferences();
    EXPECT_EQ(window.Named<EditField>("AutosaveIntervalField").Text(), "1.5");
    window.CancelPB_Action();
}

TEST_F(PreferencesWindowTest, ReturnPressesDoneWhichWritesTheWholeRecordAndAppliesTheTimer)
{
    // An older file, of the first group only: both choices on, the window's size and place.
    BinaryStream older;
    // Six 16-bit fields make the 12 bytes asserted below. The record that Done writes is 24 bytes,
    // so the file must grow even though only the autosave choices are touched.
    for (const std::int16_t field : {1, 1, 1100, 700, 0, 0})
        older.WriteShort(field);
    app.PreferencesFile().Write(older.Bytes());
    ASSERT_EQ(PreferencesBytes().size(), 12U);
    app.ReadPreferences();

    PreferencesWindow& window = OpenPreferences();
    Click(window.Named<CheckBox>("AutosaveCB"));
    Click(window.Named<CheckBox>("SavePref", 1));
    TypeInterval(window, "5");
    // The key goes to the edit field, not to the button: Done is the window's default button and
    // gets pressed from there.
    QTest::keyClick(window.Named<EditField>("AutosaveIntervalField").Widget(), Qt::Key_Return);
    // Ended by the loop's next pass.
    EXPECT_TRUE(window.IsClosed());
    RunLoop::Instance().RunUntilIdle();

    EXPECT_EQ(PreferencesBytes().size(), 24U);
    // Five minutes are 5 * 60000 = 300000 milliseconds, and the mode shows that the timer is
    // running and repeats.
    EXPECT_EQ(app.AutosaveTimer().GetPeriod(), 300000);
    EXPECT_EQ(app.AutosaveTimer().GetMode(), Timer::Mode::Multiple);
    // Read back into a separate object, so the values compared come from the file and not from the
    // application's memory. The first two, both 1, were carried over from the older file.
    PreferenceClass stored(App::kMainWindowMinWidth, App::kMainWindowMinHeight);
    BinaryStream bytes(PreferencesBytes());
    stored.Read(bytes);
    EXPECT_EQ((std::vector<std::int32_t>{stored.ConfirmPref, stored.SearchPref, stored.Autosave, stored.AutosaveType,
                                         stored.AutosaveInterval}),
              (std::vector<std::int32_t>{1, 1, 1, 1, 300000}));
    // Stopped here so that the repeating timer does not outlast the test's own checks.
    app.AutosaveTimer().SetMode(Timer::Mode::Off);
}

TEST_F(PreferencesWindowTest, TheAutoTagBoxesStayConsistentAndTheShownChoicesAreWhatDoneStores)
{
    // Set before the window opens, because it takes its shown choices from the preferences then.
    app.Prefs().ConfirmPref = 1;
    app.Prefs().SearchPref = 1;
    app.Prefs().AutosaveType = 1;
    PreferencesWindow& window = OpenPreferences();
    EXPECT_EQ(window.Named<myGroupBox>("ConfirmPrefGB").whichButton, window.Find<myRadioButton>("ConfirmPref", 1));

    // Tagging in action depends on tagging characters: clearing the first box clears both,
    // checking the second checks both, and clearing the second leaves the first alone. The pair
    // "in action without characters" therefore cannot be reached by clicking.
    Click(window.Named<CheckBox>("AutoTagCharsCB"));
    EXPECT_FALSE(Checked(window, "AutoTagCharsCB"));
    EXPECT_FALSE(Checked(window, "AutoTagInActionCB")) << "unchecked with it";
    Click(window.Named<CheckBox>("AutoTagInActionCB"));
    EXPECT_TRUE(Checked(window, "AutoTagInActionCB"));
    EXPECT_TRUE(Checked(window, "AutoTagCharsCB")) << "checked with it";
    Click(window.Named<CheckBox>("AutoTagInActionCB"));
    EXPECT_TRUE(Checked(window, "AutoTagCharsCB")) << "stays on alone";

    // Click is not used because it would run the loop before IsClosed is read, and the closed
    // window is ended in that pass.
    QTest::mouseClick(window.Named<PushButton>("DonePB").Widget(), Qt::LeftButton);
    EXPECT_TRUE(window.IsClosed());
    RunLoop::Instance().RunUntilIdle();
    const PreferenceClass& prefs = app.Prefs();
    EXPECT_EQ((std::vector<std::int32_t>{prefs.ConfirmPref, prefs.SearchPref, prefs.AutosaveType, prefs.AutoTagChars,
                                         prefs.AutoTagInAction}),
              (std::vector<std::int32_t>{1, 1, 1, 1, 0}));
}

TEST_F(PreferencesWindowTest, CancelFromTheMenuChangesNothingAndKeepsTheResizedWindowForTheNextStart)
{
    // WritePreferences returns a value only on failure, so an empty result means that the file now
    // exists to compare with.
    ASSERT_FALSE(app.WritePreferences().has_value());
    // Taken before the resize: the new size goes into the preferences in memory only, so the file
    // must still match these bytes after Cancel.
    const std::string before = PreferencesBytes();
    QWidget* frame = window->FrameWidget();
    frame->resize(1200, 800 + frame->height() - window->Height());
    RunLoop::Instance().RunUntilIdle();

    ChoosePreferences([](PreferencesWindow& preferences) {
        Click(preferences.Named<CheckBox>("ConfirmPref", 1));
        Click(preferences.Named<CheckBox>("AutosaveCB"));
        Click(preferences.Named<PushButton>("CancelPB"));
    });
    EXPECT_EQ(PreferencesBytes(), before);
    EXPECT_EQ(app.Prefs().ConfirmPref, 0);
    EXPECT_EQ(app.Prefs().Autosave, 0);

    // Closing the application writes the preferences, and with them the 1200 by 800 of the resize.
    // Cancel must not have put the older size back.
    app.Event_Close();
    PreferenceClass next(App::kMainWindowMinWidth, App::kMainWindowMinHeight);
    BinaryStream bytes(PreferencesBytes());
    next.Read(bytes);
    EXPECT_EQ(next.MainWindowWidth, 1200);
    EXPECT_EQ(next.MainWindowHeight, 800);
}

} // namespace
