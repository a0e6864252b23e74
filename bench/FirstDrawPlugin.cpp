// Ends the program it is loaded into once a window of the given title has been drawn for the first time, so that a
// benchmark can time a start from the command line up to what the user first sees. Qt loads it when the program
// starts with QT_QPA_GENERIC_PLUGINS=ombrelfirstdraw:TITLE[:end] and the plugin's folder on QT_PLUGIN_PATH.
// With "end" it then presses Ctrl+End in that window and, once the window has been drawn again, writes the
// nanoseconds from the key to that drawing on the standard output before ending. Any other window shown meanwhile
// (a progress window, say; not a floating palette) is named on the error output. When OMBREL_FIRSTDRAW_PEAK names a
// file, the most the process held resident, in kilobytes, is written there as it ends: its parent cannot learn it
// from the kernel, whose account of a spawned child's peak includes the parent's own.
#include "tests/support/ShownTitle.h"

#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

class FirstDraw : public QObject {
public:
    FirstDraw(QString title, bool scrollToEnd) : mTitle(std::move(title)), mScrollToEnd(scrollToEnd)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Show && widget && widget->isWindow() && !IsPopupOrPalette(*widget) &&
            ShownTitle(*widget) != mTitle)
            std::fprintf(stderr, "other window shown: \"%s\"\n", qPrintable(ShownTitle(*widget)));
        if (event->type() == QEvent::Paint && widget && widget->isWindow() && ShownTitle(*widget) == mTitle)
            // After this drawing is done; drawings asked for before the key was pressed do not answer it.
            QMetaObject::invokeMethod(
                this, [this, window = QPointer<QWidget>(widget), afterKey = mKeyPressed] { Drawn(window, afterKey); },
                Qt::QueuedConnection);
        return false;
    }

private:
    // Floating palettes open with the program beside its first window; they are no detour on the way to it.
    static bool IsPopupOrPalette(const QWidget& widget)
    {
        return widget.windowType() == Qt::Popup || widget.windowType() == Qt::ToolTip ||
               widget.windowType() == Qt::Tool;
    }

    void Drawn(QWidget* window, bool afterKey)
    {
        if (!mScrollToEnd || !window)
            End();
        if (afterKey) {
            std::printf("%lld\n", static_cast<long long>((Clock::now() - mKeyTime).count()));
            End();
        }
        if (mKeyPressed)
            return;
        mKeyPressed = true;
        mKeyTime = Clock::now();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_End, Qt::ControlModifier);
            QApplication::sendEvent(window, &key);
        }
    }

    [[noreturn]] static void End()
    {
        std::fflush(stdout);
        WritePeak();
        std::_Exit(0);
    }

    static void WritePeak()
    {
        const char* file = std::getenv("OMBREL_FIRSTDRAW_PEAK");
        if (file == nullptr)
            return;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                std::ofstream(file) << std::stol(line.substr(6)) << '\n';
    }

    QString mTitle;
    bool mScrollToEnd;
    bool mKeyPressed = false;
    Clock::time_point mKeyTime;
};

} // namespace

class FirstDrawPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstDrawPlugin.json")

public:
    QObject* create(const QString& key, const QString& argument) override
    {
        if (key.compare("ombrelfirstdraw", Qt::CaseInsensitive) != 0)
            return nullptr;
        return new FirstDraw(argument.section(':', 0, 0), argument.section(':', 1) == "end");
    }
};

#include "FirstDrawPlugin.moc"
