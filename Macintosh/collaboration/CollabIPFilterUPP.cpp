/*
 * Decides for each typed character whether it reaches the field, by comparing its code with a
 * short list.
 */
#include "Macintosh/collaboration/CollabIPFilterUPP.h"

CollabIPFilterUPP::CollabIPFilterUPP() : OMCControlKeyFilter(NewControlKeyFilterUPP(&Filter)) {}

ControlKeyFilterResult CollabIPFilterUPP::Filter(ControlRef, SInt16*, SInt16* charCode, EventModifiers*)
{
    const auto character = static_cast<signed char>(*charCode & 0xFF);
    // Besides digits and the period, 8 is backspace, 28 to 31 are the arrow keys and 127 is
    // forward delete.
    const bool passes = character == '.' || character == 8 || (character >= 28 && character <= 31)
        || (character >= '0' && character <= '9') || character == 127;
    return passes ? kControlKeyFilterPassKey : kControlKeyFilterBlockKey;
}
