// The companion programs' message boxes, asked through the interaction service.
#pragma once

#include <string>
#include <string_view>

// A message with an OK button.
void MsgBox(std::string_view message);
// A message with an OK button, and below it what the message is about.
void MsgBox(std::string_view message, std::string_view explanation);

// Button texts; an empty one shows no button.
struct MsgBoxButtons {
    std::string mDefault;
    std::string mCancel;
    std::string mAlternate;
};
enum class MsgBoxChoice { Default, Cancel, Alternate };

// A message with named buttons; answers which the user pressed.
MsgBoxChoice MsgBox(std::string_view message, const MsgBoxButtons& buttons);
