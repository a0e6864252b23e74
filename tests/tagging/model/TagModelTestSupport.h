// Bytes written as hex, and stored XML as a reader meets it after a save.
#pragma once

#include "tagging/xml/obXMLContainer.h"
#include "tagging/xml/obXMLElement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TagModelTest {

// "00 05 FF" as its bytes; blanks are skipped.
inline std::string Hex(std::string_view text)
{
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == ' ')
            continue;
        bytes += static_cast<char>(std::stoi(std::string(text.substr(at, 2)), nullptr, 16));
        ++at;
    }
    return bytes;
}

inline std::string Long(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
            static_cast<char>(bits)};
}

// The element written into a document under a parent, the document's text parsed again, and that parent.
inline obXMLElement::Ref Saved(const obXMLElement::Ref& element)
{
    obXMLContainer written;
    auto parent = std::make_shared<obXMLElement>("QuendarDocument");
    parent->AddObject(element);
    written.AddObject(parent);
    const obXMLContainer read(written.GetXMLString());
    return read.GetElement("QuendarDocument");
}

// The IDs of the elements, in order.
template <typename Elements>
std::vector<std::int32_t> ElementIDs(const Elements& elements)
{
    std::vector<std::int32_t> ids;
    for (const auto& element : elements)
        ids.push_back(element->ElementID());
    return ids;
}

inline obXMLElement::Ref Parsed(std::string_view text)
{
    const obXMLContainer read(text);
    return read.GetElement(1);
}

} // namespace TagModelTest
