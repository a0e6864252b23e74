// The event record that the framework and its attachments pass around, filled from Qt's input events.
#pragma once

#include "platform/toolbox/MacTypes.h"

using EventKind = UInt16;
using EventModifiers = UInt16;

struct Point {
    SInt16 v;
    SInt16 h;
};

struct EventRecord {
    EventKind what = 0;
    // Key events: the character in the low byte, the key code in the next one, the key's character without
    // modifiers in the third (0 when unknown).
    UInt32 message = 0;
    // Ticks of the application clock.
    UInt32 when = 0;
    Point where{0, 0};
    EventModifiers modifiers = 0;
};

constexpr EventKind nullEvent = 0;
constexpr EventKind mouseDown = 1;
constexpr EventKind mouseUp = 2;
constexpr EventKind keyDown = 3;
constexpr EventKind keyUp = 4;
constexpr EventKind autoKey = 5;
constexpr EventKind updateEvt = 6;
constexpr EventKind osEvt = 15;

constexpr UInt32 charCodeMask = 0x000000FF;
constexpr UInt32 keyCodeMask = 0x0000FF00;
constexpr UInt32 unmodifiedCharMask = 0x00FF0000;

// Ctrl plays the old Command key, Alt the Option key, Meta the Control key.
constexpr EventModifiers cmdKey = 1 << 8;
constexpr EventModifiers shiftKey = 1 << 9;
constexpr EventModifiers optionKey = 1 << 11;
constexpr EventModifiers controlKey = 1 << 12;

// The modifier keys held now.
EventModifiers GetCurrentKeyModifiers();

inline unsigned char GetEventCharacter(const EventRecord& event)
{
    return static_cast<unsigned char>(event.message & charCodeMask);
}

inline unsigned char GetEventUnmodifiedCharacter(const EventRecord& event)
{
    return static_cast<unsigned char>((event.message & unmodifiedCharMask) >> 16);
}

inline UInt16 GetEventKeyCode(const EventRecord& event)
{
    return static_cast<UInt16>((event.message & keyCodeMask) >> 8);
}

// Escape, or Command and period: the user asks to cancel.
inline bool IsUserCancelKey(const EventRecord& keyEvent)
{
    constexpr unsigned char kEscape = 27;
    constexpr UInt16 kEscapeKeyCode = 0x35;
    const unsigned char character = GetEventCharacter(keyEvent);
    return (character == kEscape && GetEventKeyCode(keyEvent) == kEscapeKeyCode) ||
           (character == '.' && (keyEvent.modifiers & cmdKey) != 0);
}
