// Makes the scratch port current for one scope, so text can be measured while no window or
// printer port is current; the previous port is current again when the scope ends.
#pragma once

#include "platform/drawing/DrawingPort.h"

class StTempPort {
public:
    StTempPort() : mSaved(&Drawing::GetPort()) { Drawing::SetPort(&Drawing::ScratchPort()); }
    ~StTempPort() { Drawing::SetPort(mSaved); }
    StTempPort(const StTempPort&) = delete;
    StTempPort& operator=(const StTempPort&) = delete;

private:
    Drawing::Port* mSaved;
};
