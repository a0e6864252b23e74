// Plays a user's keys and clicks into the program it is loaded into, from a file of steps, through the window
// system's own input path, as an input device would. Qt loads it when the program starts with
// QT_QPA_GENERIC_PLUGINS=ombreluser:STEPS-FILE and the plugin's folder on QT_PLUGIN_PATH; the program knows nothing
// of it. A step that cannot be done in time ends the program with status 3 and says which.
//
// Steps, one a line ("#" starts a comment):
//   window TITLE          wait until the active window has this title (activating it as a click would)
//   modal                 wait until a modal window is in front
//   unmodified            wait until the active window shows no unsaved changes
//   type TEXT             type the characters, one a tick; \r is Return, \t Tab, \\ a backslash
//   key NAME [ctrl] [shift] [alt]   press and release one key, as "key S ctrl" or "key Return"
//   click X Y             click the left button at this point of the active window's content: below its menu bar
//                         and toolbar, when it shows them
//   double X Y            double-click the left button at this point (as for click)
//   drag X1 Y1 X2 Y2      press the left button at the first point, move it to the second in a few ticks, and
//                         release it there (points as for click)
//   menu TITLE ITEM       click the menu bar's menu, then its item
//   shot NAME             keep the active window's image as NAME.png in SHOTS-FOLDER, and what its buttons and then
//                         its labels read as NAME.txt, a line each
//   idle                  let the program handle what it was given (a few passes of its event loop)
//   button TEXT           wait until a button of the active window reads TEXT
// The shots folder is the second part of the plugin argument: ombreluser:STEPS-FILE:SHOTS-FOLDER.
#include "tests/support/ShownTitle.h"

#include <QAbstractButton>
#include <QLabel>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QFile>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Each step is tried on every tick until it can be done; a step waits this many ticks at most.
constexpr int kTickMilliseconds = 20;
constexpr int kMostTicksPerStep = 1500;
constexpr int kIdleTicks = 5;

QString Unescaped(const QString& text)
{
    QString result;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar letter = text[index];
        if (letter != '\\' || index + 1 == text.size()) {
            result += letter;
            continue;
        }
        const QChar next = text[++index];
        result += next == 'r' ? QChar('\r') : next == 't' ? QChar('\t') : next;
    }
    return result;
}

QWidget* ActiveWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

class UserEvents : public QObject {
public:
    UserEvents(const QString& stepsFile, QString shotsFolder) : mShots(std::move(shotsFolder))
    {
        QFile file(stepsFile);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            Fail("cannot read the steps " + stepsFile);
        QTextStream lines(&file);
        while (!lines.atEnd()) {
            const QString line = lines.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            // One character a tick, as a quick typist gives them, so that the program runs its idle work between.
            if (Verb(line) == "type") {
                for (const QChar letter : Unescaped(Rest(line)))
                    mSteps.append("type " + QString(letter));
            } else if (Verb(line) == "drag") {
                mSteps.append(DragSteps(Rest(line)));
            } else {
                mSteps.append(line);
            }
        }
        connect(&mTimer, &QTimer::timeout, this, &UserEvents::Tick);
        mTimer.start(kTickMilliseconds);
    }

private:
    // A drag is a press, moves a tick apart (a drop target reads where the pointer goes on its way) and a release.
    static QStringList DragSteps(const QString& points)
    {
        constexpr int kMoves = 6;
        const QStringList numbers = points.split(' ', Qt::SkipEmptyParts);
        if (numbers.size() != 4)
            Fail("a drag names two points: " + points);
        const QPoint from(numbers[0].toInt(), numbers[1].toInt());
        const QPoint to(numbers[2].toInt(), numbers[3].toInt());
        QStringList steps{QString("press %1 %2").arg(from.x()).arg(from.y())};
        for (int move = 1; move <= kMoves; ++move) {
            const QPoint at = from + (to - from) * move / kMoves;
            steps.append(QString("move %1 %2").arg(at.x()).arg(at.y()));
        }
        steps.append(QString("release %1 %2").arg(to.x()).arg(to.y()));
        return steps;
    }

    [[noreturn]] static void Fail(const QString& why)
    {
        std::fprintf(stderr, "user events: %s\n", why.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(3);
    }

    void Tick()
    {
        if (ReleaseButton())
            return;
        if (mNext >= mSteps.size()) {
            mTimer.stop();
            return;
        }
        const QString step = mSteps[mNext];
        if (!IsReady(step)) {
            if (++mTicks > kMostTicksPerStep)
                Fail("gave up on step " + QString::number(mNext + 1) + ": " + step + WhatIsShown());
            return;
        }
        ++mNext;
        mTicks = 0;
        mMenuClicked = false;
        std::fprintf(stderr, "user events: %s\n", step.toLocal8Bit().constData());
        Post([this, step] { Do(step); });
    }

    // Input is handed over from the event loop, never from a tick: what it starts may run a modal loop or follow the
    // mouse until its button is up, and the ticks must go on meanwhile to give the next steps.
    void Post(std::function<void()> work) { QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection); }

    // The button goes up on the next tick, as a separate event.
    void Click(QWindow* window, QPoint point)
    {
        // The pointer goes to the point first, as a mouse's does: a press held reads where the pointer is.
        Post([window = QPointer<QWindow>(window), point] {
            if (!window)
                return;
            QCursor::setPos(window->mapToGlobal(point));
            QTest::mousePress(window, Qt::LeftButton, {}, point);
        });
        mRelease = window;
        mReleasePoint = point;
    }

    // Both clicks in one go: clicks a tick apart are too slow for a double click to the test's mouse.
    void DoubleClick(QWindow* window, QPoint point)
    {
        Post([window = QPointer<QWindow>(window), point] {
            if (!window)
                return;
            QCursor::setPos(window->mapToGlobal(point));
            QTest::mouseDClick(window, Qt::LeftButton, {}, point);
        });
    }

    // The drag's points are of the window it started in, which keeps the pointer while the button is down.
    void Drag(QWidget* window, const QString& verb, QPoint point)
    {
        if (verb == "press") {
            mDragWindow = window->windowHandle();
            mDragTop = ContentTop(*window);
            mDragged.reset();
            if (QGuiApplication::platformName() == "offscreen")
                qApp->installEventFilter(this);
        }
        const QPointer<QWindow> target = mDragWindow;
        if (!target)
            Fail("the window a drag started in went");
        point.ry() += mDragTop;
        QCursor::setPos(target->mapToGlobal(point));
        if (verb == "press") {
            QTest::mousePress(target, Qt::LeftButton, {}, point);
        } else if (verb == "move") {
            QTest::mouseMove(target, point);
        } else {
            QTest::mouseRelease(target, Qt::LeftButton, {}, point);
            qApp->removeEventFilter(this);
            DropOffscreen(*target, point);
        }
    }

    // The offscreen platform ends every drag at once, dropping nothing, and lets the drag go: what it carried is
    // kept as it goes, and dropped on release as a window system delivers a drop, entering, moving over and dropping
    // on the window, which hands each to the control under the point.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::DeferredDelete && !mDragged)
            if (auto* drag = qobject_cast<QDrag*>(object); drag && drag->mimeData()) {
                mDragged = std::make_unique<QMimeData>();
                for (const QString& format : drag->mimeData()->formats())
                    mDragged->setData(format, drag->mimeData()->data(format));
            }
        return false;
    }

    void DropOffscreen(QWindow& window, QPoint point)
    {
        if (!mDragged)
            return;
        const std::unique_ptr<QMimeData> data = std::move(mDragged);
        QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(&window, &enter);
        QDragMoveEvent move(point, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(&window, &move);
        QDropEvent drop(QPointF(point), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(&window, &drop);
    }

    bool ReleaseButton()
    {
        if (!mRelease)
            return false;
        Post([window = std::exchange(mRelease, {}), point = mReleasePoint] {
            if (window)
                QTest::mouseRelease(window, Qt::LeftButton, {}, point);
        });
        return true;
    }

    static QString WhatIsShown()
    {
        QWidget* window = ActiveWindow();
        return window ? " (in front: \"" + ShownTitle(*window) + "\", " + window->metaObject()->className() + ")"
                      : QString(" (no window in front)");
    }

    static QString Verb(const QString& step) { return step.section(' ', 0, 0); }
    static QString Rest(const QString& step) { return step.section(' ', 1); }

    bool IsReady(const QString& step)
    {
        const QString verb = Verb(step);
        // A click is done once its release has reached the program: keys typed before it would land in its drag.
        if (QGuiApplication::mouseButtons() != Qt::NoButton && verb != "move" && verb != "release")
            return false;
        if (verb == "window")
            return IsWindowActive(Rest(step));
        if (verb == "modal")
            return QApplication::activeModalWidget() != nullptr;
        if (verb == "idle")
            return mTicks++ >= kIdleTicks;
        if (verb == "unmodified")
            return QApplication::activeWindow() && !QApplication::activeWindow()->isWindowModified();
        if (verb == "button")
            return ShowsButton(Rest(step));
        QWidget* window = ActiveWindow();
        if (!window || !window->windowHandle())
            return false;
        if (verb == "menu")
            return IsMenuItemShown(window, Rest(step).section(' ', 0, 0), Rest(step).section(' ', 1));
        return true;
    }

    bool KeepTexts(const QWidget& window, const QString& name) const
    {
        QFile file(mShots + "/" + name + ".txt");
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            return false;
        QTextStream texts(&file);
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (button->isVisible())
                texts << button->text() << "\n";
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text() << "\n";
        return true;
    }

    static bool ShowsButton(const QString& text)
    {
        QWidget* window = QApplication::activeWindow();
        if (!window)
            return false;
        const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
        return std::any_of(buttons.begin(), buttons.end(),
                           [&text](const QAbstractButton* button) { return button->isVisible() && button->text() == text; });
    }

    // Without a window manager nothing activates a window when a modal one in front of it closes; the step does
    // what the user's click on it would, once the window has stayed inactive a while.
    bool IsWindowActive(const QString& title)
    {
        if (QApplication::activeWindow() && ShownTitle(*QApplication::activeWindow()) == title)
            return true;
        if (mTicks < kIdleTicks || QApplication::activeModalWidget() || QApplication::activePopupWidget())
            return false;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && ShownTitle(*window) == title && window->windowHandle())
                window->windowHandle()->requestActivate();
        return false;
    }

    void Do(const QString& step)
    {
        const QString verb = Verb(step);
        const QString rest = Rest(step);
        if (verb == "window" || verb == "modal" || verb == "idle" || verb == "unmodified" || verb == "button")
            return;
        // What was in front when the step became ready may have gone since.
        QWidget* window = ActiveWindow();
        if (!window || !window->windowHandle())
            Fail("no window in front for step: " + step);
        if (verb == "type") {
            Type(window, step.mid(5));
        } else if (verb == "key") {
            Key(window, rest.split(' ', Qt::SkipEmptyParts));
        } else if (verb == "click") {
            Click(window->windowHandle(),
                  QPoint(rest.section(' ', 0, 0).toInt(), ContentTop(*window) + rest.section(' ', 1, 1).toInt()));
        } else if (verb == "double") {
            DoubleClick(window->windowHandle(),
                        QPoint(rest.section(' ', 0, 0).toInt(), ContentTop(*window) + rest.section(' ', 1, 1).toInt()));
        } else if (verb == "press" || verb == "move" || verb == "release") {
            Drag(window, verb, QPoint(rest.section(' ', 0, 0).toInt(), rest.section(' ', 1, 1).toInt()));
        } else if (verb == "menu") {
            auto* menu = qobject_cast<QMenu*>(window);
            QAction* item = menu ? ItemOf(menu, rest.section(' ', 1)) : nullptr;
            if (!item)
                Fail("the menu item went before it was clicked: " + step);
            Click(menu->windowHandle(), menu->actionGeometry(item).center());
        } else if (verb == "shot") {
            if (!window->grab().save(mShots + "/" + rest + ".png") || !KeepTexts(*window, rest))
                Fail("cannot keep the image " + rest);
        } else {
            Fail("no such step: " + step);
        }
    }

    static void Type(QWidget* window, const QString& text)
    {
        for (const QChar letter : text) {
            if (letter == '\r')
                QTest::keyClick(window->windowHandle(), Qt::Key_Return);
            else if (letter == '\t')
                QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
            else
                QTest::keyClick(window->windowHandle(), letter.toLatin1());
        }
    }

    static void Key(QWidget* window, const QStringList& words)
    {
        if (words.isEmpty())
            Fail("a key step names no key");
        Qt::KeyboardModifiers modifiers;
        for (const QString& word : words.mid(1))
            modifiers |= word == "ctrl" ? Qt::ControlModifier : word == "shift" ? Qt::ShiftModifier : Qt::AltModifier;
        const QKeySequence sequence(words.front());
        if (sequence.isEmpty())
            Fail("no such key: " + words.front());
        QTest::keyClick(window->windowHandle(), sequence[0].key(), modifiers);
    }

    // Where the window's content starts: below the bars it shows across its top, so that a step's point stays on
    // the same text whatever bars the window has.
    static int ContentTop(const QWidget& window)
    {
        int top = 0;
        for (const QWidget* bar : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if ((qobject_cast<const QMenuBar*>(bar) || qobject_cast<const QToolBar*>(bar)) && bar->isVisible())
                top = std::max(top, bar->geometry().bottom() + 1);
        return top;
    }

    static QAction* ItemOf(QMenu* menu, const QString& item)
    {
        // A caption may show its key after a tab.
        for (QAction* action : menu->actions())
            if (action->text().section('\t', 0, 0) == item && action->isEnabled())
                return action;
        return nullptr;
    }

    // Clicks the menu's title once, and is ready when its menu shows the item enabled.
    bool IsMenuItemShown(QWidget* window, const QString& title, const QString& item)
    {
        if (auto* menu = qobject_cast<QMenu*>(window))
            return menu->title().remove('&') == title && ItemOf(menu, item) != nullptr;
        auto* bar = window->findChild<QMenuBar*>();
        if (!bar || mMenuClicked)
            return false;
        for (QAction* action : bar->actions()) {
            if (action->text().remove('&') == title) {
                mMenuClicked = true;
                Click(window->windowHandle(), bar->mapTo(window, bar->actionGeometry(action).center()));
            }
        }
        return false;
    }

    QStringList mSteps;
    QString mShots;
    QTimer mTimer;
    qsizetype mNext = 0;
    int mTicks = 0;
    bool mMenuClicked = false;
    QPointer<QWindow> mRelease;
    QPoint mReleasePoint;
    QPointer<QWindow> mDragWindow;
    int mDragTop = 0;
    std::unique_ptr<QMimeData> mDragged;
};

} // namespace

class UserEventsPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "UserEventsPlugin.json")

public:
    QObject* create(const QString& key, const QString& argument) override
    {
        if (key.compare("ombreluser", Qt::CaseInsensitive) != 0)
            return nullptr;
        return new UserEvents(argument.section(':', 0, 0), argument.section(':', 1));
    }
};

#include "UserEventsPlugin.moc"
