// Lets a modal loop run one pass of the application's own event processing.
#pragma once

#include "platform/framework/LApplication.h"

class OMEventLoopRunner {
public:
    // The running application, if any.
    OMEventLoopRunner();
    virtual ~OMEventLoopRunner() = default;

    // One pass; any failure in it is dropped, since a modal loop has no one to tell. The program
    // state after the pass; quitting without an application.
    virtual LApplication::ProgramState RunOnce();

private:
    LApplication* mApplication;
};
