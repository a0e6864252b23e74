// Whether a print system is there to ask. Asking it anything loads the toolkit's printer support, and with it the
// print system's client and its network and encryption libraries; where nothing could answer, nothing need load.
#pragma once

#include <functional>
#include <string>

namespace Printing {

// The value of an environment variable, empty when it is not set.
using Environment = std::function<std::string(const char* name)>;

// A print system shows itself by a setting that names its server or a printer, by a client or printer-options
// file of the user's (in `home`) or of the machine's (under `root`), or by its scheduler's local socket. Without
// any of them the print system's client finds no server to ask and no default printer.
bool PrintSystemInReach(const std::string& root, const std::string& home, const Environment& environment);
// The same for this process: its environment and the machine's own files.
bool PrintSystemInReach();

} // namespace Printing
