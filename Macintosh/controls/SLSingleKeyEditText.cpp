/*
 * Replaces the field's whole text with a key's name instead of inserting characters, and selects
 * it after each key it keeps.
 */
#include "Macintosh/controls/SLSingleKeyEditText.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBKey.h"

#include <cctype>

namespace {

constexpr unsigned char kTab = 9;
constexpr unsigned char kEnter = 3;
constexpr unsigned char kReturn = 13;
constexpr unsigned char kEscape = 27;
constexpr UInt16 kEscapeKeyCode = 0x35;

bool GoesToTheDialog(unsigned char character, UInt16 keyCode)
{
    // Character 27 alone does not prove Escape, since the keypad's Clear key sends it too; the key
    // code tells them apart.
    return character == kTab || character == kEnter || character == kReturn ||
           (character == kEscape && keyCode == kEscapeKeyCode);
}

} // namespace

bool SLSingleKeyEditText::HandleKeyPress(const EventRecord& keyEvent)
{
    const unsigned char character = GetEventCharacter(keyEvent);
    const UInt16 keyCode = GetEventKeyCode(keyEvent);
    const OBKey key(character, keyCode);
    // Function keys are tested first, so their character codes cannot send them to the dialog.
    if (key.IsFunctionKey() || std::isalnum(character))
        SetDescriptor(key.GetName());
    else if (GoesToTheDialog(character, keyCode))
        return LCommander::HandleKeyPress(keyEvent);
    else
        SetDescriptor({});
    SelectAll();
    return true;
}

bool SLSingleKeyEditText::ObeyCommand(CommandT command, void* parameter)
{
    return command == kCmdTabSelectionQuery && LEditText::ObeyCommand(command, parameter);
}
