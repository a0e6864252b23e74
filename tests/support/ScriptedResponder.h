// Answers the questions put to the user from a script, in order, and keeps every question asked.
// A question beyond the script, or of another kind than scripted, fails the test; so does an
// answer left unused when the responder goes.
#pragma once

#include "Core/Common/questions/OBUserInteraction.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class ScriptedResponder : public OBUserInteraction {
public:
    // One action of the user in a dialog: a look at it, its controls set by pane ID as the user sets them, then a
    // message sent as a control sends it. OK (900) or Cancel (901) ends the dialog and answers the question.
    struct DialogStep {
        DialogStep& Look(std::function<void(const OBModalDialog&)> look)
        {
            mLook = std::move(look);
            return *this;
        }
        DialogStep& Value(std::int32_t paneID, std::int32_t value)
        {
            mValues.emplace_back(paneID, value);
            return *this;
        }
        DialogStep& Text(std::int32_t paneID, std::string text)
        {
            mTexts.emplace_back(paneID, std::move(text));
            return *this;
        }
        DialogStep& Send(std::int32_t message)
        {
            mMessage = message;
            return *this;
        }

        std::function<void(const OBModalDialog&)> mLook;
        std::vector<std::pair<std::int32_t, std::int32_t>> mValues;
        std::vector<std::pair<std::int32_t, std::string>> mTexts;
        std::int32_t mMessage = OBModalDialog::kOK;
    };

    ~ScriptedResponder() noexcept override
    {
        EXPECT_TRUE(mScript.empty()) << mScript.size() << " scripted answer(s) never asked for";
    }

    // The next question must be of this kind; it gets this answer.
    ScriptedResponder& Then(OBQuestion::Kind kind, OBAnswer answer)
    {
        mScript.push_back({kind, std::move(answer), {}});
        return *this;
    }
    ScriptedResponder& Then(OBQuestion::Kind kind, OBAnswer::Choice choice)
    {
        OBAnswer answer;
        answer.mChoice = choice;
        return Then(kind, std::move(answer));
    }

    // The next question must be a dialog; the steps are taken in it, in order.
    ScriptedResponder& ThenDialog(std::vector<DialogStep> steps)
    {
        mScript.push_back({OBQuestion::Kind::Dialog, {}, std::move(steps)});
        return *this;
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
        Scripted next = std::move(mScript.front());
        mScript.pop_front();
        EXPECT_EQ(next.mKind, question.mKind) << "question \"" << question.mMessage << "\" is of another kind";
        if (question.mKind == OBQuestion::Kind::Dialog && question.mDialog)
            return TakeSteps(*question.mDialog, next.mSteps);
        return next.mAnswer;
    }

    void Beep() override { ++mBeeps; }
    bool IsBusy() const override { return mBusy; }
    void SetBusy(bool busy) { mBusy = busy; }
    void ShowWatchCursor(bool watch) override { mWatchCursor = watch; }
    bool ShowsWatchCursor() const { return mWatchCursor; }

private:
    struct Scripted {
        OBQuestion::Kind mKind;
        OBAnswer mAnswer;
        std::vector<DialogStep> mSteps;
    };

    static OBAnswer TakeSteps(OBModalDialog& dialog, const std::vector<DialogStep>& steps)
    {
        OBAnswer answer;
        for (const DialogStep& step : steps) {
            if (step.mLook)
                step.mLook(dialog);
            for (const auto& [paneID, value] : step.mValues)
                EXPECT_TRUE(dialog.SetValue(paneID, value)) << "no control " << paneID << " takes a value";
            for (const auto& [paneID, text] : step.mTexts)
                EXPECT_TRUE(dialog.SetText(paneID, text)) << "no control " << paneID << " takes \"" << text << "\"";
            dialog.Send(step.mMessage);
            if (step.mMessage == OBModalDialog::kOK || step.mMessage == OBModalDialog::kCancel) {
                answer.mChoice = step.mMessage == OBModalDialog::kOK ? OBAnswer::kOK : OBAnswer::kCancel;
                return answer;
            }
        }
        ADD_FAILURE() << "the dialog's steps end without OK or Cancel";
        return answer;
    }

    std::deque<Scripted> mScript;
    std::vector<OBQuestion> mAsked;
    int mBeeps = 0;
    bool mBusy = false;
    bool mWatchCursor = false;
};
