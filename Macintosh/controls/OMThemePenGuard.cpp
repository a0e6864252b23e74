#include "Macintosh/controls/OMThemePenGuard.h"

OMThemePenGuard::OMThemePenGuard(Drawing::Port& port, ThemeBrush brush) : mPort(port), mSaved(port.GetState())
{
    SetThemePen(port, brush);
    port.SetPenMode(Drawing::TransferMode::Copy);
}

OMThemePenGuard::~OMThemePenGuard()
{
    // Only the pen and its colours: whatever else was drawn inside may have moved the origin or clip on purpose.
    Drawing::PortState state = mPort.GetState();
    state.pen = mSaved.pen;
    state.fore = mSaved.fore;
    state.back = mSaved.back;
    mPort.SetState(state);
}
