/*
 * Starts drags through the toolbox and reads from a drag its Option key state and whether it is
 * inside the sender's window. The two queries use only the drag reference, none of the manager's
 * state.
 */
#include "Core/Macintosh/base/OMDragMgr.h"

namespace {

[[maybe_unused]] const auto* sInstalledDragMgr = new OMDragMgr;

} // namespace

OSErr OMDragMgr::TrackDrag(DragRef drag, const EventRecord& mouseDown)
{
    // Without the leading colons the method would call itself.
    return ::TrackDrag(drag, mouseDown);
}

bool OMDragMgr::IsOptionDown(DragRef drag, Phase phase)
{
    SInt16 current = 0;
    SInt16 down = 0;
    SInt16 up = 0;
    GetDragModifiers(drag, &current, &down, &up);
    const auto held = [](SInt16 modifiers) { return (static_cast<UInt16>(modifiers) & optionKey) != 0; };
    switch (phase) {
    case Phase::Now:
        return held(current);
    case Phase::MouseDown:
        return held(down);
    case Phase::MouseUp:
        return held(up);
    case Phase::Either:
        break;
    }
    // Option held only between press and release does not count.
    return held(down) || held(up);
}

bool OMDragMgr::IsInsideSenderWindow(DragRef drag)
{
    DragAttributes attributes = 0;
    GetDragAttributes(drag, &attributes);
    return (attributes & kDragInsideSenderWindow) != 0;
}
