// A scripted responder that runs a probe while each question is up, to see the program's state as the user would.
#pragma once

#include "tests/support/ScriptedResponder.h"

#include <functional>

class ProbingResponder : public ScriptedResponder {
public:
    OBAnswer Ask(const OBQuestion& question) override
    {
        if (mWhileAsking)
            mWhileAsking();
        return ScriptedResponder::Ask(question);
    }

    std::function<void()> mWhileAsking;
};
