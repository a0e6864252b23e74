/*
 * Passes or blocks single keys for edit-text controls. Each constructor wraps its class's static
 * Filter in a procedure that the base class disposes of, and the filters keep no state between
 * keys.
 */
#include "carbon-wrappers/OMCControlKeyFilter.h"

namespace {

constexpr SInt16 kEscapeCharacter = 27;
constexpr SInt16 kEscapeKeyCode = 0x3500;

} // namespace

OMCEscapeKeyFilterUPP::OMCEscapeKeyFilterUPP() : OMCControlKeyFilter(NewControlKeyFilterUPP(&Filter)) {}

ControlKeyFilterResult OMCEscapeKeyFilterUPP::Filter(ControlRef, SInt16* keyCode, SInt16* charCode, EventModifiers*)
{
    // Older callers pass the key code shifted into the high byte.
    const bool escape = *charCode == kEscapeCharacter || *keyCode == kEscapeKeyCode || *keyCode == (kEscapeKeyCode >> 8);
    return escape ? kControlKeyFilterBlockKey : kControlKeyFilterPassKey;
}

OMCNumericKeyFilterUPP::OMCNumericKeyFilterUPP() : OMCControlKeyFilter(NewControlKeyFilterUPP(&Filter)) {}

ControlKeyFilterResult OMCNumericKeyFilterUPP::Filter(ControlRef, SInt16*, SInt16* charCode, EventModifiers*)
{
    // Bytes from 0x80 up turn negative here and fail every test below: 0xE9 becomes -23 and is
    // blocked, while 0x39 ('9') passes.
    const auto character = static_cast<signed char>(*charCode & 0xFF);
    const bool passes = character == 8 || (character >= 28 && character <= 31) || (character >= '0' && character <= '9')
        || character == 127;
    return passes ? kControlKeyFilterPassKey : kControlKeyFilterBlockKey;
}
