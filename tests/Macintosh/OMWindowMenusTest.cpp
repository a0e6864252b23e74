/*
 * Runs the application with real Qt windows and checks its menus, window titles and keyboard
 * focus. The fixture starts it up, so each test begins with the launch's untitled document open.
 * Helpers find a window by its title, then choose from that window's own menu bar or send it a
 * key. Closing and showing may finish later, so tests mostly let the run loop go idle before
 * looking again. A second fixture adds another untitled window and checks which one gets the keys
 * after a modal window.
 */
#include "Core/Common/OBCommandNumbers.h"
#include "Macintosh/OMOmbrelApp.h"
#include "platform/MacWindows.h"
#include "platform/QtUserInteraction.h"
#include "platform/RunLoop.h"
#include "platform/Scheduler.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/TestDocument.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

class MenusApp : public OMOmbrelApp {
public:
    using OMOmbrelApp::Initialize;
    using OMOmbrelApp::MakeMenuBar;
};

// An application started as the program starts it: its menus, the start window, and the untitled
// document of the launch.
class OMWindowMenusTest : public ::testing::Test {
protected:
    OMWindowMenusTest()
    {
        mApp.MakeMenuBar();
        mApp.Initialize();
        mApp.RunUntilIdle();
    }
    ~OMWindowMenusTest() override
    {
        // This body runs before mApp is destroyed, so work still queued finds the application
        // alive and already marked as quitting.
        mApp.SetState(LApplication::ProgramState::Quitting);
        RunLoop::Instance().RunUntilIdle();
    }

    // The one shown window of the program with that title, or null.
    static QWidget* ShownWindow(const QString& title)
    {
        QWidget* found = nullptr;
        // Goes through every window even after a match, so that a second one with the same title
        // fails the test. Widgets with no platform window behind them are passed over.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && GetWindowFromWidget(widget) && widget->windowTitle() == title) {
                EXPECT_EQ(found, nullptr) << "two windows titled " << title.toStdString();
                found = widget;
            }
        return found;
    }

    // The item of the window's own menu bar, its menu's status asked as when the menu opens.
    static QAction* Item(QWidget* window, const QString& menuTitle, const QString& itemText)
    {
        // A null window gives a null item, which Choose reports by its text.
        const auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
        if (!bar)
            return nullptr;
        for (QAction* menuAction : bar->actions()) {
            QMenu* menu = menuAction->menu();
            if (!menu || menu->title() != menuTitle)
                continue;
            // Items are enabled or disabled as the menu is about to open; without the signal,
            // isEnabled could give an older state.
            emit menu->aboutToShow();
            for (QAction* item : menu->actions())
                if (item->text() == itemText)
                    return item;
        }
        return nullptr;
    }

    static void Choose(QWidget* window, const QString& menuTitle, const QString& itemText)
    {
        QAction* item = Item(window, menuTitle, itemText);
        // A failed assertion leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(item) << itemText.toStdString();
        ASSERT_TRUE(item->isEnabled()) << itemText.toStdString();
        item->trigger();
    }

    static void Type(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(window->windowHandle(), &press);
    }

    // Owned by the application's commander chain; closing deletes it.
    TestDocument* ModifiedDocument(const std::string& text)
    {
        auto* document = new TestDocument(&mApp);
        EXPECT_TRUE(document->Open({}, true));
        // Typing makes the document modified, so closing it brings up the save question.
        document->Type(text);
        return document;
    }

    MenusApp mApp;
};

TEST_F(OMWindowMenusTest, EachDocumentWindowHasTheMenuBarAndItsCloseClosesThatWindow)
{
    TestDocument* first = ModifiedDocument("FADE IN:");
    TestDocument* second = ModifiedDocument("INT. HOUSE");
    QWidget* secondWindow = GetWindowWidget(second->GetOMWindow()->GetMacWindow());
    QStringList titles;
    for (const QAction* menu : secondWindow->findChild<QMenuBar*>()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({"Ombrel", "File", "Font", "Size", "Format"}));

    // The first window is in front; the second window's own menu still acts on the second.
    first->GetOMWindow()->Select();
    // Copied now, because the document is deleted once it closes.
    const std::string secondName = second->GetName();
    ScriptedResponder responder;
    // The first answer stops the close and leaves the window up; the second lets the next try go
    // through.
    responder.Then(OBQuestion::Kind::SaveChanges, OBAnswer::kCancel).Then(OBQuestion::Kind::SaveChanges, OBAnswer::kOther);
    Choose(secondWindow, "File", "Close");
    ASSERT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(responder.LastAsked().mText, secondName);
    EXPECT_TRUE(responder.LastAsked().mClosing);
    EXPECT_TRUE(secondWindow->isVisible());
    Choose(secondWindow, "File", "Close");
    mApp.RunUntilIdle();
    EXPECT_FALSE(ShownWindow(QString::fromStdString(secondName)));
    EXPECT_TRUE(first->GetOMWindow()->IsVisible());
}

TEST_F(OMWindowMenusTest, WithTheLastDocumentClosedTheStartWindowHoldsTheMenusAndClosingItQuits)
{
    QWidget* untitled = ShownWindow("Untitled");
    ASSERT_TRUE(untitled);
    // The start window stays hidden while a document is open.
    EXPECT_FALSE(ShownWindow("Ombrel"));
    Choose(untitled, "File", "Close");
    mApp.RunUntilIdle();
    EXPECT_FALSE(ShownWindow("Untitled"));
    QWidget* start = ShownWindow("Ombrel");
    ASSERT_TRUE(start);
    EXPECT_TRUE(Item(start, "File", "Open…")->isEnabled());
    EXPECT_TRUE(Item(start, "Ombrel", "Quit Ombrel")->isEnabled());

    Choose(start, "File", "New");
    mApp.RunUntilIdle();
    ASSERT_TRUE(ShownWindow("Untitled"));
    EXPECT_FALSE(ShownWindow("Ombrel"));

    // The close box closes as Close does.
    ShownWindow("Untitled")->close();
    mApp.RunUntilIdle();
    ASSERT_TRUE(ShownWindow("Ombrel"));
    const ScriptedResponder noQuestion;
    ShownWindow("Ombrel")->close();
    // Checked with no idle pass, so the quit must be under way when close() returns.
    EXPECT_TRUE(mApp.IsQuitting());
}

TEST_F(OMWindowMenusTest, NewWindowsAreNumberedAndCascadeOnTheScreen)
{
    mApp.ObeyCommand(kCmdNew, nullptr);
    mApp.ObeyCommand(kCmdNew, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A set keeps equal corners once, so two windows at the same spot would leave 2 places, not 3.
    std::set<std::pair<int, int>> places;
    for (const char* title : {"Untitled", "Untitled 2", "Untitled 3"}) {
        const QWidget* window = ShownWindow(title);
        ASSERT_TRUE(window) << title;
        places.insert({window->geometry().x(), window->geometry().y()});
        EXPECT_TRUE(screen.contains(window->geometry().topLeft())) << title;
    }
    EXPECT_EQ(places.size(), 3u);

    // A closed window's number is free for the next.
    Choose(ShownWindow("Untitled 2"), "File", "Close");
    // No idle pass comes between, so the number has to be free as soon as Close returns.
    mApp.ObeyCommand(kCmdNew, nullptr);
    EXPECT_TRUE(ShownWindow("Untitled 2"));
}

// What a user does after a modal window: the window in front before takes its keys again.
class OMModalFocusTest : public OMWindowMenusTest {
protected:
    OMModalFocusTest()
    {
        mUntitled = ShownWindow("Untitled");
        mApp.ObeyCommand(kCmdNew, nullptr);
        // The older window is brought back in front of the newer, so keys that went to the latest
        // window by mistake would be noticed.
        SelectWindow(GetWindowFromWidget(mUntitled));
        mApp.RunUntilIdle();
    }

    // The Close key reaches the window in front: the first untitled one, not the newer one.
    void ExpectCloseKeyClosesTheFirstWindow()
    {
        mApp.RunUntilIdle();
        EXPECT_EQ(QApplication::activeWindow(), mUntitled);
        // W is the 23rd letter, so with Control its text is character 0x17, which is 23.
        Type(mUntitled, Qt::Key_W, Qt::ControlModifier, "\x17");
        mApp.RunUntilIdle();
        EXPECT_FALSE(ShownWindow("Untitled"));
        EXPECT_TRUE(ShownWindow("Untitled 2"));
    }

    QWidget* mUntitled = nullptr;
};

TEST_F(OMModalFocusTest, TheAboutBoxClosesWithReturnOrEscapeAndGivesTheKeysBack)
{
    for (const auto& [key, text] : {std::pair{Qt::Key_Escape, "\x1b"}, std::pair{Qt::Key_Return, "\r"}}) {
        int shown = 0;
        // Set before the command, which does not return until the box has closed, so the key must
        // come from within the box's own loop. The bindings are copied by name because C++17
        // lambdas cannot capture structured bindings directly.
        const auto timer = Scheduler::Instance().AddTimer(Scheduler::Time{0}, Scheduler::Time{0}, [&, key = key, text = text] {
            if (QWidget* about = ShownWindow("Ombrel"); about && about != mUntitled) {
                ++shown;
                Type(about, key, Qt::NoModifier, text);
            }
        });
        EXPECT_TRUE(mApp.ObeyCommand(kCmdAbout, nullptr));
        Scheduler::Instance().Remove(timer);
        // 0 would mean the box was never seen, and more than 1 that the first key did not close
        // it.
        EXPECT_EQ(shown, 1) << text;
        mApp.RunUntilIdle();
        EXPECT_FALSE(ShownWindow("Ombrel")) << text;
    }
    ExpectCloseKeyClosesTheFirstWindow();
}

TEST_F(OMModalFocusTest, AnAlertGivesTheKeysBackWhenItCloses)
{
    QtUserInteraction service;
    // Queued ahead of the call that raises the alert, and run by the alert's own event loop. The
    // accept ends that loop; without it OpenDocumentSpec would not return.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), "Ombrel");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        box->accept();
    });
    // No file exists at this path, so the open fails and raises the critical alert.
    mApp.OpenDocumentSpec(OBFileSpec("/nowhere/Gone.obx"));
    ExpectCloseKeyClosesTheFirstWindow();
}

} // namespace
