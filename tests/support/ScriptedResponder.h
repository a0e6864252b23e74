// Answers the questions put to the user from a script, in order, and keeps every question asked.
// A question beyond the script, or of another kind than scripted, fails the test; so does an
// answer left unused when the responder goes.
#pragma once

#include "Core/Common/questions/OBUserInteraction.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

class ScriptedResponder : public OBUserInteraction {
public:
    ~ScriptedResponder() noexcept override
    {
        EXPECT_TRUE(mScript.empty()) << mScript.size() << " scripted answer(s) never asked for";
    }

    // The next question must be of this kind; it gets this answer.
    ScriptedResponder& Then(OBQuestion::Kind kind, OBAnswer answer)
    {
        mScript.emplace_back(kind, std::move(answer));
        return *this;
    }
    ScriptedResponder& Then(OBQuestion::Kind kind, OBAnswer::Choice choice)
    {
        OBAnswer answer;
        answer.mChoice = choice;
        return Then(kind, std::move(answer));
    }

    const std::vector<OBQuestion>& Asked() const { return mAsked; }
    const OBQuestion& LastAsked() const { return mAsked.back(); }
    int Beeps() const { return mBeeps; }

    OBAnswer Ask(const OBQuestion& question) override
    {
        mAsked.push_back(question);
        if (mScript.empty()) {
            ADD_FAILURE() << "unscripted question: \"" << question.mMessage << "\"";
            return {};
        }
        auto [kind, answer] = std::move(mScript.front());
        mScript.pop_front();
        EXPECT_EQ(kind, question.mKind) << "question \"" << question.mMessage << "\" is of another kind";
        return answer;
    }

    void Beep() override { ++mBeeps; }
    bool IsBusy() const override { return mBusy; }
    void SetBusy(bool busy) { mBusy = busy; }
    void ShowWatchCursor(bool watch) override { mWatchCursor = watch; }
    bool ShowsWatchCursor() const { return mWatchCursor; }

private:
    std::deque<std::pair<OBQuestion::Kind, OBAnswer>> mScript;
    std::vector<OBQuestion> mAsked;
    int mBeeps = 0;
    bool mBusy = false;
    bool mWatchCursor = false;
};
