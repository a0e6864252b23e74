/*
 * Rewrites a keypad digit's key-down event in place, so whatever handles the event next sees a
 * navigation key.
 */
#include "Macintosh/controls/OMNumLockKeyAttachment.h"

#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/base/OBKey.h"
#include "Core/Common/base/OBKeyMap.h"
#include "platform/toolbox/Events.h"

#include <array>

namespace {

constexpr std::int32_t kPageUp = 0x2000B;

// The navigation key of keypad 1 to 9.
constexpr std::array<std::int32_t, 9> kNavigationOfDigit = {
    OBKey::kEnd,        OBKey::kDownArrow, OBKey::kPageDown, OBKey::kLeftArrow, OBKey::kForwardDelete,
    OBKey::kRightArrow, OBKey::kHome,      OBKey::kUpArrow,  kPageUp};

} // namespace

void OMNumLockKeyAttachment::ExecuteSelf(MessageT /*message*/, void* parameter)
{
    auto& event = *static_cast<EventRecord*>(parameter);
    if (event.what != keyDown || OBAppPrefs::Instance().GetNumLock())
        return;
    const OBKeyMap& keys = OBKeyMap::Instance();
    // Keys other than keypad 1 to 9, keypad 0 included, fall outside the range and pass unchanged.
    // Keypad 7 gives 7, hence entry 6, Home.
    const std::int32_t digit = keys.Lookup(GetEventCharacter(event), GetEventKeyCode(event)) - OBKey::kNum0;
    if (digit < 1 || digit > 9)
        return;
    // The code holds the character in bits 0 to 7 and the key code in bits 16 to 23.
    const std::uint32_t code = keys.FindCode(kNavigationOfDigit[static_cast<std::size_t>(digit - 1)]);
    const UInt32 character = code & 0xFF;
    const UInt32 keyCode = (code >> 16) & 0xFF;
    // An event message has the key code in bits 8 to 15, so 0x730001 goes in as 0x7301; the other
    // bits are kept.
    event.message = (event.message & ~(charCodeMask | keyCodeMask)) | (keyCode << 8) | character;
}
