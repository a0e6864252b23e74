// Keeps the program's own edits of a script's text out of its revisions: marking is off while the guard lives and
// on again after it, as it was before.
#pragma once

class OBScript;

class StSuspendRevisionMarking {
public:
    // The script must outlive the guard.
    explicit StSuspendRevisionMarking(OBScript& script);
    ~StSuspendRevisionMarking();
    StSuspendRevisionMarking(const StSuspendRevisionMarking&) = delete;
    StSuspendRevisionMarking& operator=(const StSuspendRevisionMarking&) = delete;

private:
    OBScript& mScript;
    bool mWasMarking = false;
};
