// What a pane of the setup program leaves for its Install step: one piece of work, described before it is done.
// Header only, so that a pane's plug-in links no library of the program.
#pragma once

#include <QString>

class InstallerPlan {
public:
    struct Result {
        bool succeeded = false;
        // A sentence for the user: what was done, or what failed and why.
        QString message;
    };

    virtual ~InstallerPlan() = default;
    // One sentence: what Install will do.
    virtual QString Summary() const = 0;
    // Does it, off the window's thread; never throws.
    virtual Result CarryOut() = 0;
    // Asked from the window's thread while CarryOut runs: stop as soon as may be, CarryOut then answering a failure.
    virtual void Cancel() {}
};
