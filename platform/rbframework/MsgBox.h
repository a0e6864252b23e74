// The companion programs' message boxes, asked through the interaction service.
#pragma once

#include <string>
#include <string_view>

// A message with an OK button.
void MsgBox(std::string_view message);

// Button texts; an empty one shows no button.
struct MsgBoxButtons {
    std::string mDefault;
    std::string mCancel;
    std::string mAlternate;
};
enum class MsgBoxChoice { Default, Cancel, Alternate };

// A message with named buttons; answers which the user pressed.
MsgBoxChoice MsgBox(std::string_view message, const MsgBoxButtons& buttons);
