// Parses untrusted XML, walks every node, writes the tree and reads the written bytes back.
#include "fuzz/OmbrelFuzz.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/xml/OBXML.h"
#include "Core/Common/xml/OBXMLFactory.h"

#include <cstdlib>
#include <string_view>

namespace {

void ReadNode(const OBXML& xml)
{
    static_cast<void>(xml.GetNodeName());
    static_cast<void>(xml.GetNodeValue());
    static_cast<void>(xml.GetText());
    static_cast<void>(xml.GetIntAttribute("Offset"));
}

void WalkChildren(OBXML& xml)
{
    if (!xml.MoveToFirstChild())
        return;
    do {
        ReadNode(xml);
        WalkChildren(xml);
    } while (xml.MoveToNextSibling());
    xml.MoveToParent();
}

} // namespace

bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    const auto xml = OBXMLFactory::Instance()->Create();
    if (!xml->Parse(std::string_view(reinterpret_cast<const char*>(data), size)))
        return false;
    WalkChildren(*xml);
    std::string written;
    try {
        written = xml->Serialise();
    } catch (const OBException&) {
        return false; // refusing to write is allowed; writing an unreadable file is not
    }
    const auto reread = OBXMLFactory::Instance()->Create();
    if (!reread->Parse(written))
        std::abort();
    return true;
}
