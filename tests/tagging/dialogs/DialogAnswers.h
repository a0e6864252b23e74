// Answers the modal dialogs a test's action opens, in order: each step runs on a pass of the loop once a
// window with its title shows, and acts on it with real clicks and keys. A step may open the next dialog.
#pragma once

#include "platform/toolbox/Scheduler.h"

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class DialogAnswers {
public:
    DialogAnswers()
    {
        using namespace std::chrono_literals;
        mTimer = Scheduler::Instance().AddTimer(1ms, 1ms, [this] { Step(); });
    }
    ~DialogAnswers() { Scheduler::Instance().Remove(mTimer); }
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    void Then(const std::string& title, std::function<void()> act) { mSteps.push_back({title, std::move(act)}); }
    std::size_t Pending() const { return mSteps.size(); }
    // The titles of the dialogs answered, in order.
    const std::vector<std::string>& Answered() const { return mAnswered; }

    static QWidget* Showing(const std::string& title)
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->windowTitle().toStdString() == title)
                return widget;
        return nullptr;
    }

private:
    struct Answer {
        std::string title;
        std::function<void()> act;
    };

    void Step()
    {
        if (mSteps.empty() || !Showing(mSteps.front().title))
            return;
        Answer answer = std::move(mSteps.front());
        mSteps.pop_front();
        mAnswered.push_back(answer.title);
        answer.act();
    }

    Scheduler::TimerID mTimer;
    std::deque<Answer> mSteps;
    std::vector<std::string> mAnswered;
};
