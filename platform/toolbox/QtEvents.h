// Turns Qt's input events into event records: layout-independent key codes, Mac OS Roman characters.
#pragma once

#include "platform/toolbox/Events.h"

#include <optional>

class QEvent;
class QKeyEvent;

// A key press or release as an event record; nothing for a key that stands for no Mac key
// (a lone modifier, or a character that Mac OS Roman cannot hold).
std::optional<EventRecord> MakeKeyEventRecord(const QKeyEvent& event);
// A typed character that Mac OS Roman cannot hold: the key is refused with a beep rather than dropped unheard.
bool IsUnholdableCharacter(const QKeyEvent& event);
// The Qt key of a named key's Mac key code, for showing key equivalents.
std::optional<int> QtKeyForMacKeyCode(UInt16 keyCode);
// Any input event as an event record (keys, mouse buttons); nothing for other events.
std::optional<EventRecord> MakeEventRecord(const QEvent& event);
