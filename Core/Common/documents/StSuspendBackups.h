// Turns backups off for its lifetime, so that a save made inside writes no copy.
#pragma once

// Nests: each guard puts back the value it found.
class StSuspendBackups {
public:
    StSuspendBackups();
    ~StSuspendBackups();
    StSuspendBackups(const StSuspendBackups&) = delete;
    StSuspendBackups& operator=(const StSuspendBackups&) = delete;

    // The user turned backups off meanwhile: the guard leaves them off.
    void KeepOff() { mWasActive = false; }

private:
    bool mWasActive;
};
