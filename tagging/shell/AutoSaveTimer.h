// The tagging program's autosave timer. Each open dialog holds it off; the holds nest, so a window that closes
// while another still holds releases only its own hold.
#pragma once

#include "platform/rbframework/Timer.h"

#include <functional>

class AutoSaveTimer : public Timer {
public:
    // Called when the timer fires with no hold on it.
    explicit AutoSaveTimer(std::function<void()> save) : mSave(std::move(save)) {}

    void Hold() { ++mHolds; }
    // Nothing when nothing holds it.
    void Release();
    bool InhibitAutosave() const { return mHolds > 0; }

protected:
    // Saves unless held, then brings a period below a minute up to one minute.
    void Action() override;

private:
    std::function<void()> mSave;
    int mHolds = 0;
};
