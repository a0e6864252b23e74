// The characters that XML 1.0 forbids, taken out of a Mac OS Roman text: the control characters but tab,
// line feed and carriage return (every other Mac OS Roman character is one that XML allows).
#pragma once

#include <string>
#include <string_view>

std::string FilterTextForXML(std::string_view text);
