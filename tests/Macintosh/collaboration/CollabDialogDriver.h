// Drives a modal dialog from inside its loop: one step a pass of the loop while the dialog shows. A step that ends
// the dialog's run ends the pass, so the next step runs in the dialog's next run.
#pragma once

#include "carbon-wrappers/OMCEvent.h"
#include "carbon-wrappers/OMCWindow.h"

#include <QApplication>
#include <QWidget>
#include <QKeyEvent>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CollabDialogDriver {
public:
    CollabDialogDriver(const OMCWindow& dialog, std::vector<std::function<void()>> steps)
        : mDialog(dialog), mSteps(std::move(steps))
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] { Tick(); });
        mTimer.start(0);
    }

    bool AllRan() const { return mNext == mSteps.size(); }

    static void Command(const OMCWindow& window, UInt32 command)
    {
        OMCCommandEvent event(command, kEventCommandProcess);
        SendEventToEventTarget(event.GetEventRef(), GetWindowEventTarget(window.GetWindowRef()));
    }

    // Real key presses, one a character, as the user types them into the control.
    static void Type(ControlRef control, const std::string& text)
    {
        for (const char character : text)
            Press(control, Qt::Key_unknown, Qt::NoModifier, QString(QChar(character)));
    }

    static void Press(ControlRef control, int key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(control, &press);
    }

private:
    void Tick()
    {
        if (mDialog.IsVisible() && !AllRan())
            mSteps[mNext++]();
    }

    const OMCWindow& mDialog;
    std::vector<std::function<void()>> mSteps;
    std::size_t mNext = 0;
    QTimer mTimer;
};
