// For its lifetime, the port's pen is the theme brush's colour in copy mode; the pen and colours it found come
// back when it ends.
#pragma once

#include "platform/toolbox/Appearance.h"
#include "platform/drawing/DrawingPort.h"

class OMThemePenGuard {
public:
    OMThemePenGuard(Drawing::Port& port, ThemeBrush brush);
    ~OMThemePenGuard();
    OMThemePenGuard(const OMThemePenGuard&) = delete;
    OMThemePenGuard& operator=(const OMThemePenGuard&) = delete;

private:
    Drawing::Port& mPort;
    Drawing::PortState mSaved;
};
