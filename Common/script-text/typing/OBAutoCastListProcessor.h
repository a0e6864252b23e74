// The idle-time keeper of a script's cast list. This one keeps nothing: it only remembers whether it was switched
// on, until the cast list is built.
#pragma once

class OBAutoCastListProcessor {
public:
    void SetActive(bool active) { mActive = active; }
    bool IsActive() const { return mActive; }

private:
    bool mActive = false;
};
