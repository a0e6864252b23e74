/*
 * Moves a window's placement to and from a stream and applies it through the virtual setters that
 * a concrete window supplies.
 */
#include "Core/Common/base/OBWindow.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

void OBWindow::Read(OBIStream& stream)
{
    // Starts with kUnusedMode, so SetWindowState ignores a state that stays unfilled.
    OBWindowState state;
    stream.ReadObject(state);
    SetWindowState(state);
}

void OBWindow::Write(OBOStream& stream) const
{
    stream.WriteObject(GetWindowState());
}

void OBWindow::SetWindowState(const OBWindowState& state)
{
    if (!state.IsApplicable())
        return;
    SetContentBounds(OBKeepOnScreen(state.mBounds, GetScreenBounds()));
    if (state.mVisible)
        Show();
    else
        Hide();
    SetMode(state.mMode);
}
