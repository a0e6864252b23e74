// Parses untrusted XML, walks every node, writes the tree and reads the written bytes back. The light
// reader must accept exactly what the DOM cursor accepts and, where it keeps the document, answer and
// write as the DOM cursor does.
#include "fuzz/OmbrelFuzz.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXMLFactory.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::string ReadNode(const OBXML& xml)
{
    return std::to_string(xml.GetNodeType()) + xml.GetNodeName() + "[" + xml.GetNodeValue() + "][" + xml.GetText() +
           "]" + std::to_string(xml.GetIntAttribute("Offset")) + "\n";
}

std::string WalkChildren(OBXML& xml)
{
    if (!xml.MoveToFirstChild())
        return {};
    std::string seen;
    do {
        seen += ReadNode(xml);
        seen += WalkChildren(xml);
    } while (xml.MoveToNextSibling());
    xml.MoveToParent();
    return seen + "^";
}

std::optional<std::string> Written(const OBXML& xml)
{
    try {
        return xml.Serialise();
    } catch (const OBException&) {
        return std::nullopt; // refusing to write is allowed; writing an unreadable file is not
    }
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto xml = OBXMLFactory::Instance()->Create();
    const bool parsed = xml->Parse(bytes);
    const auto light = OBXMLFactory::Instance()->CreateParsed(bytes);
    if (parsed != (light != nullptr))
        std::abort();
    if (!parsed)
        return false;
    const std::string walked = ReadNode(*xml) + WalkChildren(*xml);
    const std::optional<std::string> written = Written(*xml);
    if (walked != ReadNode(*light) + WalkChildren(*light) || written != Written(*light))
        std::abort();
    if (!written)
        return false;
    const auto reread = OBXMLFactory::Instance()->Create();
    if (!reread->Parse(*written))
        std::abort();
    return true;
}
