/*
 * Converts between Mac OS Roman bytes and the UTF-16 text of the parser library, with OBMacRoman
 * doing the mapping in both directions. UTF-8 output goes through the library's own transcoder
 * instead.
 */
#include "Core/Common/xml/OBXercesXMLText.h"

#include "Core/Common/strings/OBMacRoman.h"

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLChar.hpp>

#include <algorithm>

XERCES_CPP_NAMESPACE_USE

namespace OBXercesXMLText {

std::u16string ToDOM(std::string_view roman)
{
    return OBMacRoman::ToUTF16(roman);
}

std::u16string ToCleanDOM(std::string_view roman)
{
    std::u16string text = OBMacRoman::ToUTF16(roman);
    std::erase_if(text, [](char16_t unit) { return !XMLChar1_0::isXMLChar(unit); });
    return text;
}

std::string FromDOM(const XMLCh* text, std::size_t& replaced)
{
    return text == nullptr ? std::string() : FromDOM(std::u16string_view(text), replaced);
}

std::string FromDOM(std::u16string_view text, std::size_t& replaced)
{
    OBMacRoman::Conversion conversion = OBMacRoman::FromUTF16(text);
    // Added rather than assigned, so one counter can total the losses of several calls.
    replaced += conversion.replaced;
    return std::move(conversion.text);
}

std::string ToUTF8(const XMLCh* text)
{
    if (text == nullptr)
        return {};
    // The transcoder owns its buffer, so the bytes are copied into the result before it goes.
    TranscodeToStr utf8(text, "UTF-8");
    return reinterpret_cast<const char*>(utf8.str());
}

} // namespace OBXercesXMLText
