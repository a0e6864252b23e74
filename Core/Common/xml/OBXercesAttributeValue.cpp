/*
 * Escapes an attribute value through the library's formatter or through OBXMLEscapedWriter, so a
 * change to one path needs its match in the other.
 */
#include "Core/Common/xml/OBXercesAttributeValue.h"

#include "Core/Common/xml/OBXMLEscapedWriter.h"

XERCES_CPP_NAMESPACE_USE

void OBXercesAttributeValue::Write(XMLFormatter& formatter, std::u16string_view value)
{
    formatter.formatBuf(value.data(), value.size(), XMLFormatter::AttrEscapes);
    formatter << XMLFormatter::NoEscapes;
}

std::string OBXercesAttributeValue::ToUTF8(std::u16string_view value)
{
    return OBXMLEscapedWriter::EscapedAttribute(value);
}
