// A list box that can set its four edge locks aside and put them back, around code that moves it.
#pragma once

#include "platform/rbframework/Listbox.h"

#include <array>

class AutoLockListBox : public Listbox {
public:
    // The locks, top, bottom, left and right, into the saved state.
    void StoreState();
    // The locks from the saved state; all off before anything was stored.
    void RestoreState();
    // Stores the locks, then switches them off.
    void UnlockAll();
    void RelockAll() { RestoreState(); }

private:
    std::array<bool, 4> lockstate{};
};
