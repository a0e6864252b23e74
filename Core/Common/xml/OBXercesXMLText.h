// Text between the system's Mac OS Roman strings and the parser library's UTF-16 strings.
#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace OBXercesXMLText {

std::u16string ToDOM(std::string_view roman);
// The text with every unit XML 1.0 does not allow dropped.
std::u16string ToCleanDOM(std::string_view roman);
// Adds to `replaced` the characters Mac OS Roman cannot hold; a null text reads as empty.
std::string FromDOM(const XMLCh* text, std::size_t& replaced);
std::string FromDOM(std::u16string_view text, std::size_t& replaced);
// For the standard output, which reads UTF-8.
std::string ToUTF8(const XMLCh* text);

} // namespace OBXercesXMLText
