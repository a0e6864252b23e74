// Redraws a script's page decorations a moment after edits moved text across pages: a burst of edits arms it once,
// and its one firing handles the earliest places the layout recorded.
#pragma once

#include "Core/Common/base/OBTimeHandler.h"

#include <cstdint>

class OBSPText;

class OBHeaderFooterTimeHandler : public OBTimeHandler {
public:
    // How long after the first edit of a burst the decorations are redrawn: 25 ticks of the application clock.
    static const Time kDelay;

    // Unarmed; the text owns the handler.
    explicit OBHeaderFooterTimeHandler(OBSPText& text) : mText(text) {}
    OBHeaderFooterTimeHandler(const OBHeaderFooterTimeHandler&) = delete;
    OBHeaderFooterTimeHandler& operator=(const OBHeaderFooterTimeHandler&) = delete;

    // Change flags holding 1 or 4 schedule one firing, unless one is pending.
    void Arm(std::uint32_t flags);
    bool IsArmed() const { return mArmed; }
    // Always disarms. An inactive text is left alone and keeps its recorded places for the firing the next change
    // arms, so the handler is never armed with nothing scheduled.
    void TimeFired() override;

private:
    OBSPText& mText;
    bool mArmed = false;
};
