// Which program the desktop hands documents and links to.
#pragma once

#include <string>

// The desktop entry (without ".desktop") that opens links of the scheme, "" when none is set.
// Asked of xdg-mime with an argument vector.
std::string CopyDefaultHandlerForURLScheme(const std::string& scheme);
