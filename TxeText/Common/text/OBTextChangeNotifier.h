// Gathers a text's change flags per window and hands them to the text's listener: at once when asked or when the
// text scrolled, else by the end of the current event, so that no edit stays unreported.
#pragma once

#include "Core/Common/base/OBTimeHandler.h"

#include <cstdint>

class OBTextListener;

class OBTextChangeNotifier : private OBTimeHandler {
public:
    // Flags that go out at once even when they may wait.
    static constexpr std::uint32_t kScrolled = 8;

    // Enabled; a null listener hears nothing.
    explicit OBTextChangeNotifier(OBTextListener* listener) : mListener(listener) {}
    OBTextChangeNotifier(const OBTextChangeNotifier&) = delete;
    OBTextChangeNotifier& operator=(const OBTextChangeNotifier&) = delete;

    // Either way forgets what is pending.
    void SetEnabled(bool enabled);
    // Null hears nothing.
    void SetListener(OBTextListener* listener) { mListener = listener; }
    OBTextListener* GetListener() const { return mListener; }
    // Flags gathered while the text showed one window go out alone once a change comes from another.
    void Notify(std::uint32_t flags, bool immediate, const void* window);
    // Delivers what is pending, if anything.
    void Flush();

private:
    void TimeFired() override { Flush(); }

    OBTextListener* mListener;
    bool mEnabled = true;
    std::uint32_t mPending = 0;
    const void* mPendingWindow = nullptr;
};
