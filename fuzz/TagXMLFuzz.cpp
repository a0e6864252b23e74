// Parses untrusted bytes with the tagging program's XML toolkit. An accepted input must write back its own
// bytes, and, written anew from its values with every node marked changed, read back to an equal tree.
#include "fuzz/OmbrelFuzz.h"

#include "platform/rbframework/RBString.h"
#include "tagging/xml/obXMLContainer.h"
#include "tagging/xml/obXMLParsingException.h"

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace {

void MarkEveryNodeChanged(obXMLElement& element)
{
    element.MarkChanged();
    for (int position = 1; position <= element.ContentCount(); ++position) {
        const obXMLObjectRef node = element.GetContent(position);
        node->MarkChanged();
        if (const auto child = std::dynamic_pointer_cast<obXMLElement>(node))
            MarkEveryNodeChanged(*child);
    }
}

bool SameNode(const obXMLObject& a, const obXMLObject& b)
{
    return typeid(a) == typeid(b) && RBString::Equal(a.GetName(), b.GetName()) && a.GetData() == b.GetData();
}

bool SameTree(const obXMLElement& a, const obXMLElement& b)
{
    if (!SameNode(a, b) || a.ContentCount() != b.ContentCount() || a.AttributeCount() != b.AttributeCount())
        return false;
    for (int position = 1; position <= a.AttributeCount(); ++position) {
        if (!SameNode(*a.GetAttribute(position), *b.GetAttribute(position)))
            return false;
    }
    for (int position = 1; position <= a.ContentCount(); ++position) {
        const obXMLObjectRef x = a.GetContent(position);
        const obXMLObjectRef y = b.GetContent(position);
        const auto elementX = std::dynamic_pointer_cast<obXMLElement>(x);
        const auto elementY = std::dynamic_pointer_cast<obXMLElement>(y);
        if (elementX && elementY ? !SameTree(*elementX, *elementY) : !SameNode(*x, *y))
            return false;
    }
    return true;
}

// False when the bytes are refused in that syntax. A written tree that does not read back throws out of here.
bool RoundTrips(std::string_view bytes, obXMLSyntax syntax)
{
    std::unique_ptr<obXMLContainer> document;
    try {
        document = std::make_unique<obXMLContainer>(bytes, syntax);
    } catch (const obXMLParsingException&) {
        return false;
    }
    if (document->GetXMLString() != bytes)
        std::abort();
    obXMLContainer changed(bytes, syntax);
    MarkEveryNodeChanged(changed);
    const obXMLContainer reread(changed.GetXMLString(), syntax);
    if (!SameTree(*document, reread))
        std::abort();
    return true;
}

} // namespace

// Accepted means accepted as XML; the relaxed reading of pages must keep its bytes all the same.
bool OmbrelFuzzRead(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    static_cast<void>(RoundTrips(bytes, obXMLSyntax::Relaxed));
    return RoundTrips(bytes, obXMLSyntax::Strict);
}
