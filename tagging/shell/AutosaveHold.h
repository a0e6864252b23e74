// A dialog's own hold on autosave, from its opening to its closing: released once, however many of the
// window's close events run.
#pragma once

class AutoSaveTimer;

class AutosaveHold {
public:
    explicit AutosaveHold(AutoSaveTimer& timer);
    ~AutosaveHold() { Release(); }
    AutosaveHold(const AutosaveHold&) = delete;
    AutosaveHold& operator=(const AutosaveHold&) = delete;

    void Release();

private:
    AutoSaveTimer* mTimer;
};
