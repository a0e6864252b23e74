// The check before printing: the front script is proofread as a whole, and a script with problems does not print
// but opens the format assistant.
#pragma once

#include <functional>

class OBTxeText;

// True when printing may go on. A cancelled check asks whether to print anyway. With problems, the caret goes to
// the start of the script and the panel is opened.
bool OBRunFormatAssistantCheck(OBTxeText& script, const std::function<void()>& openAssistantPanel);
