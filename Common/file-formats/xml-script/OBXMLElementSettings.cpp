/*
 * Writes each element definition as font, paragraph and behavior parts, and leaves merging them
 * back to OBXMLElementNodeReader. The space before is held in lines but stored in points, so both
 * directions convert it with the element's own font.
 */
#include "Common/file-formats/xml-script/OBXMLElementSettings.h"

#include "Common/file-formats/xml-script/OBXMLElementNodeReader.h"
#include "Common/file-formats/xml-text/OBXMLFontSpecNode.h"
#include "Common/file-formats/xml-text/OBXMLParagraphAttributes.h"
#include "Common/file-formats/xml-text/OBXMLSpaceBefore.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"

namespace {

// The name of the first element that paginates as the element's own rules say, so that the file
// names an element the reader's list can resolve.
std::string PaginateAsName(const OBElementList& elements, const OBElement& element)
{
    // Goes from type code to list position to element. If that gives no element the name is empty,
    // and the reader then keeps the value it started from.
    const OBElement* paginateAs = elements.At(elements.IndexOfType(element.GetPaginateAsTypeCode()));
    return paginateAs ? paginateAs->GetDisplayName() : std::string();
}

void WriteParagraphSpec(OBXML& xml, const OBElement& element)
{
    const OBXMLNewNode node(xml, "ParagraphSpec");
    OBParagraphDesc desc = OBParagraphDescFromSpec(element.GetParagraphSpec());
    desc.SetSpaceBefore(OBXMLSpaceBefore::ToPoints(desc.GetSpaceBefore(), element.GetFontSpec()));
    OBXMLParagraphAttributes(xml).Write(desc);
}

void WriteBehavior(OBXML& xml, const OBElementList& elements, const OBElement& element)
{
    const OBXMLNewNode node(xml, "Behavior");
    xml.SetAttribute("PaginateAs", PaginateAsName(elements, element));
    // Written even when empty; the reader skips an empty value, and also a shortcut that some
    // element in its list already has.
    xml.SetAttribute("Shortcut", element.GetShortcut());
    xml.SetAttribute("ReturnKey", element.GetReturnKey());
}

} // namespace

void ReadElementSettings(OBXML& xml, OBElementList& elements)
{
    // Two settings for the same element build on each other: the second starts from what the first
    // left in the list.
    OBXMLElementNodeReader(xml, elements).ReadAll("ElementSettings");
}

void WriteElementSettings(const OBElementList& elements, OBXML& xml)
{
    for (const OBElement& element : elements.GetElements()) {
        const OBXMLNewNode node(xml, "ElementSettings");
        // The display name is written because the reader matches elements by type code and display
        // name together.
        xml.SetAttribute("Type", element.GetDisplayName());
        OBXMLFontSpecNode::Write(xml, element.GetFontSpec());
        WriteParagraphSpec(xml, element);
        WriteBehavior(xml, elements, element);
    }
}
